#include "platform/db/oracle/analysis/Builtins.h"

#include "platform/db/oracle/RuntimeFunctions.h"

#include <algorithm>
#include <iterator>

namespace platform::db::oracle {

namespace {

constexpr int Many = 255;

// The built-ins, sorted by name. DECODE, NVL, NVL2 and COALESCE have transforms of their own
// (no SQLite name here); TRUNC, ROUND and TO_CHAR choose theirs by argument type. TRIM's
// arguments are the ones its syntax names (the parser writes them): text, character, side;
// CAST's are the value and its target type (Parser::parseCast).
const BuiltinDef Table[] = {
    { "ABS", Builtin::Abs, 1, 1, 1, ReturnRule::Number, "N", false, "abs" },
    { "ADD_MONTHS", Builtin::AddMonths, 2, 2, 2, ReturnRule::Date, "DN", false,
      runtime::AddMonths },
    { "AVG", Builtin::Avg, 1, 1, 1, ReturnRule::Number, "N", true, "avg" },
    { "CAST", Builtin::Cast, 2, 4, 4, ReturnRule::CastTarget, "A", false, "" },
    { "CEIL", Builtin::Ceil, 1, 1, 1, ReturnRule::Number, "N", false, runtime::Ceil },
    { "COALESCE", Builtin::Coalesce, 2, Many, Many, ReturnRule::AgreeingArguments, "A", false, "" },
    { "CONCAT", Builtin::Concat, 2, 2, 2, ReturnRule::Varchar2, "T", false, runtime::Concat },
    { "COUNT", Builtin::Count, 1, 1, 1, ReturnRule::Number, "A", true, "count" },
    { "DECODE", Builtin::Decode, 3, Many, Many, ReturnRule::FirstResult, "A", false, "" },
    // EXTRACT(field FROM source) is parsed as EXTRACT(source, 'field').
    { "EXTRACT", Builtin::Extract, 2, 2, 2, ReturnRule::Number, "A", false, runtime::Extract },
    { "FLOOR", Builtin::Floor, 1, 1, 1, ReturnRule::Number, "N", false, runtime::Floor },
    { "GREATEST", Builtin::Greatest, 1, Many, Many, ReturnRule::FirstArgumentDecides, "S", false,
      runtime::Greatest },
    { "INITCAP", Builtin::Initcap, 1, 1, 1, ReturnRule::Varchar2, "T", false, runtime::Initcap },
    { "INSTR", Builtin::Instr, 2, 4, 4, ReturnRule::Number, "TTN", false, runtime::Instr },
    { "LAST_DAY", Builtin::LastDay, 1, 1, 1, ReturnRule::Date, "D", false, runtime::LastDay },
    { "LEAST", Builtin::Least, 1, Many, Many, ReturnRule::FirstArgumentDecides, "S", false,
      runtime::Least },
    { "LENGTH", Builtin::Length, 1, 1, 1, ReturnRule::Number, "T", false, runtime::Length },
    // The delimiter after the text, then the keys of WITHIN GROUP (ORDER BY ...).
    { "LISTAGG", Builtin::Listagg, 1, 2, 2, ReturnRule::Varchar2, "TTA", true, runtime::Listagg },
    { "LOWER", Builtin::Lower, 1, 1, 1, ReturnRule::Varchar2, "T", false, runtime::Lower },
    { "LPAD", Builtin::Lpad, 2, 3, 3, ReturnRule::Varchar2, "TNT", false, runtime::Lpad },
    { "LTRIM", Builtin::Ltrim, 1, 2, 2, ReturnRule::Varchar2, "T", false, runtime::Ltrim },
    { "MAX", Builtin::Max, 1, 1, 1, ReturnRule::FirstArgument, "A", true, "max" },
    { "MIN", Builtin::Min, 1, 1, 1, ReturnRule::FirstArgument, "A", true, "min" },
    { "MOD", Builtin::Mod, 2, 2, 2, ReturnRule::Number, "N", false, runtime::Mod },
    { "MONTHS_BETWEEN", Builtin::MonthsBetween, 2, 2, 2, ReturnRule::Number, "D", false,
      runtime::MonthsBetween },
    { "NEXT_DAY", Builtin::NextDay, 2, 2, 2, ReturnRule::Date, "DT", false, runtime::NextDay },
    { "NVL", Builtin::Nvl, 2, 2, 2, ReturnRule::FirstArgument, "A", false, "" },
    { "NVL2", Builtin::Nvl2, 3, 3, 3, ReturnRule::FirstTypedResult, "A", false, "" },
    { "POWER", Builtin::Power, 2, 2, 2, ReturnRule::Number, "N", false, runtime::Power },
    { "REPLACE", Builtin::Replace, 2, 3, 3, ReturnRule::Varchar2, "T", false, runtime::Replace },
    { "ROUND", Builtin::Round, 1, 2, 2, ReturnRule::DateOrNumber, "XF", false, runtime::Round },
    { "RPAD", Builtin::Rpad, 2, 3, 3, ReturnRule::Varchar2, "TNT", false, runtime::Rpad },
    { "RTRIM", Builtin::Rtrim, 1, 2, 2, ReturnRule::Varchar2, "T", false, runtime::Rtrim },
    { "SIGN", Builtin::Sign, 1, 1, 1, ReturnRule::Number, "N", false, "sign" },
    { "SUBSTR", Builtin::Substr, 2, 3, 3, ReturnRule::Varchar2, "TN", false, runtime::Substr },
    { "SUM", Builtin::Sum, 1, 1, 1, ReturnRule::Number, "N", true, runtime::Sum },
    { "TO_CHAR", Builtin::ToChar, 1, 3, 2, ReturnRule::Varchar2, "AT", false,
      runtime::NumberToChar },
    { "TO_DATE", Builtin::ToDate, 1, 3, 2, ReturnRule::Date, "AT", false, runtime::ToDate },
    { "TO_NUMBER", Builtin::ToNumber, 1, 3, 2, ReturnRule::Number, "AT", false, runtime::ToNumber },
    { "TRANSLATE", Builtin::Translate, 3, 3, 3, ReturnRule::Varchar2, "T", false,
      runtime::Translate },
    { "TRIM", Builtin::Trim, 3, 3, 3, ReturnRule::Varchar2, "T", false, runtime::Trim },
    { "TRUNC", Builtin::Trunc, 1, 2, 2, ReturnRule::DateOrNumber, "XF", false, runtime::Trunc },
    { "UPPER", Builtin::Upper, 1, 1, 1, ReturnRule::Varchar2, "T", false, runtime::Upper },
};

// Oracle functions that exist but are not implemented here, sorted.
constexpr std::string_view Unsupported[] = {
    "ASCII",
    "BITAND",
    "CHR",
    "CORR",
    "COVAR_POP",
    "CUME_DIST",
    "DENSE_RANK",
    "DUMP",
    "EXP",
    "FIRST_VALUE",
    "HEXTORAW",
    "LAG",
    "LAST_VALUE",
    "LEAD",
    "LN",
    "LNNVL",
    "LOG",
    "MEDIAN",
    "NULLIF",
    "NUMTODSINTERVAL",
    "RANK",
    "RATIO_TO_REPORT",
    "RAWTOHEX",
    "REGEXP_COUNT",
    "REGEXP_INSTR",
    "REGEXP_REPLACE",
    "REGEXP_SUBSTR",
    "REMAINDER",
    "REVERSE",
    "ROWIDTOCHAR",
    "ROW_NUMBER",
    "SOUNDEX",
    "SQRT",
    "STDDEV",
    "SYS_CONTEXT",
    "SYS_GUID",
    "TO_CLOB",
    "TO_TIMESTAMP",
    "USERENV",
    "VARIANCE",
    "VSIZE",
};

} // namespace

const BuiltinDef *BuiltinDef::find(std::string_view name)
{
    const auto found = std::lower_bound(
        std::begin(Table), std::end(Table), name,
        [](const BuiltinDef &def, std::string_view key) { return def.name < key; });
    return found != std::end(Table) && found->name == name ? &*found : nullptr;
}

bool BuiltinDef::isUnsupported(std::string_view name)
{
    return std::binary_search(std::begin(Unsupported), std::end(Unsupported), name);
}

char BuiltinDef::argumentType(std::size_t index) const
{
    return index < argumentTypes.size() ? argumentTypes[index] : argumentTypes.back();
}

} // namespace platform::db::oracle
