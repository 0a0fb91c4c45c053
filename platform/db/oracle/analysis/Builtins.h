#pragma once

#include <string_view>

namespace platform::db::oracle {

enum class Builtin {
    Upper,
    Lower,
    Substr,
    Length,
    ToChar,
    ToNumber,
    ToDate,
    Trunc,
    Round,
    Nvl,
    Decode,
    Coalesce,
    Abs,
    Count,
    Sum,
    Min,
    Max,
    Avg,
    AddMonths,
    LastDay,
    MonthsBetween,
    NextDay,
    Extract,
    Mod,
    Power,
    Sign,
    Ceil,
    Floor,
    Greatest,
    Least,
    Nvl2,
    Instr,
    Lpad,
    Rpad,
    Ltrim,
    Rtrim,
    Trim,
    Replace,
    Translate,
    Concat,
    Initcap,
    Cast,
    Listagg,
};

// How a built-in's result type follows from its arguments.
enum class ReturnRule {
    Number,
    Varchar2,
    Date,
    DateOrNumber, // TRUNC, ROUND: DATE for a date argument, else NUMBER
    FirstArgument, // NVL, MIN, MAX: the first typed argument's type
    AgreeingArguments, // COALESCE: the first typed argument's type, which every other has too
    FirstResult, // DECODE: its first result's type, VARCHAR2 when that is NULL
    FirstTypedResult, // NVL2: its second argument's type, else its third's
    FirstArgumentDecides, // GREATEST, LEAST: the first argument's type, VARCHAR2 for NULL
    CastTarget, // CAST: the type its second argument names
};

// One Oracle built-in function the translator knows.
struct BuiltinDef
{
    std::string_view name; // Oracle's name
    Builtin id;
    int minArguments;
    int maxArguments; // Oracle's own limit (ORA-00909 beyond it)
    int maxSupported; // what the engine implements (ORA-03001 beyond it)
    ReturnRule returns;
    // The type each argument is converted to, one letter per argument, the last letter
    // repeating: T text, N number, D date, A any (left alone), X number unless it is a date,
    // F a date format after a date and a number of places after a number (TRUNC, ROUND),
    // S the first argument's type (GREATEST, LEAST).
    std::string_view argumentTypes;
    bool aggregate;
    std::string_view sqliteName; // the SQLite function it becomes (chosen by type for some)

    static const BuiltinDef *find(std::string_view name);
    // Oracle functions this engine does not implement (they raise ORA-03001, not ORA-00904).
    static bool isUnsupported(std::string_view name);
    char argumentType(std::size_t index) const;
};

} // namespace platform::db::oracle
