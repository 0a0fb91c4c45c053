#include "platform/db/oracle/analysis/Builtins.h"

#include "platform/db/oracle/RuntimeFunctions.h"

#include <algorithm>
#include <iterator>

namespace platform::db::oracle {

namespace {

constexpr int Many = 255;

// The built-ins, sorted by name. DECODE, NVL and COALESCE have transforms of their own
// (no SQLite name here); TRUNC, ROUND and TO_CHAR choose theirs by argument type.
const BuiltinDef Table[] = {
    { "ABS", Builtin::Abs, 1, 1, 1, ReturnRule::Number, "N", false, "abs" },
    { "AVG", Builtin::Avg, 1, 1, 1, ReturnRule::Number, "N", true, "avg" },
    { "COALESCE", Builtin::Coalesce, 2, Many, Many, ReturnRule::AgreeingArguments, "A", false,
      "" },
    { "COUNT", Builtin::Count, 1, 1, 1, ReturnRule::Number, "A", true, "count" },
    { "DECODE", Builtin::Decode, 3, Many, Many, ReturnRule::FirstResult, "A", false, "" },
    { "LENGTH", Builtin::Length, 1, 1, 1, ReturnRule::Number, "T", false, runtime::Length },
    // The delimiter after the text, then the keys of WITHIN GROUP (ORDER BY ...).
    { "LISTAGG", Builtin::Listagg, 1, 2, 2, ReturnRule::Varchar2, "TTA", true, runtime::Listagg },
    { "LOWER", Builtin::Lower, 1, 1, 1, ReturnRule::Varchar2, "T", false, runtime::Lower },
    { "MAX", Builtin::Max, 1, 1, 1, ReturnRule::FirstArgument, "A", true, "max" },
    { "MIN", Builtin::Min, 1, 1, 1, ReturnRule::FirstArgument, "A", true, "min" },
    { "NVL", Builtin::Nvl, 2, 2, 2, ReturnRule::FirstArgument, "A", false, "" },
    { "ROUND", Builtin::Round, 1, 2, 2, ReturnRule::DateOrNumber, "XF", false, runtime::Round },
    { "SUBSTR", Builtin::Substr, 2, 3, 3, ReturnRule::Varchar2, "TN", false, runtime::Substr },
    { "SUM", Builtin::Sum, 1, 1, 1, ReturnRule::Number, "N", true, runtime::Sum },
    { "TO_CHAR", Builtin::ToChar, 1, 3, 2, ReturnRule::Varchar2, "AT", false,
      runtime::NumberToChar },
    { "TO_DATE", Builtin::ToDate, 1, 3, 2, ReturnRule::Date, "AT", false, runtime::ToDate },
    { "TO_NUMBER", Builtin::ToNumber, 1, 3, 2, ReturnRule::Number, "AT", false, runtime::ToNumber },
    { "TRUNC", Builtin::Trunc, 1, 2, 2, ReturnRule::DateOrNumber, "XF", false, runtime::Trunc },
    { "UPPER", Builtin::Upper, 1, 1, 1, ReturnRule::Varchar2, "T", false, runtime::Upper },
};

// Oracle functions that exist but are not implemented here, sorted.
constexpr std::string_view Unsupported[] = {
    "ADD_MONTHS",
    "ASCII",
    "BITAND",
    "CEIL",
    "CHR",
    "CONCAT",
    "CORR",
    "COVAR_POP",
    "CUME_DIST",
    "DENSE_RANK",
    "DUMP",
    "EXP",
    "FIRST_VALUE",
    "FLOOR",
    "GREATEST",
    "HEXTORAW",
    "INITCAP",
    "INSTR",
    "LAG",
    "LAST_DAY",
    "LAST_VALUE",
    "LEAD",
    "LEAST",
    "LN",
    "LNNVL",
    "LOG",
    "LPAD",
    "LTRIM",
    "MEDIAN",
    "MOD",
    "MONTHS_BETWEEN",
    "NEXT_DAY",
    "NULLIF",
    "NUMTODSINTERVAL",
    "NVL2",
    "POWER",
    "RANK",
    "RATIO_TO_REPORT",
    "RAWTOHEX",
    "REGEXP_COUNT",
    "REGEXP_INSTR",
    "REGEXP_REPLACE",
    "REGEXP_SUBSTR",
    "REMAINDER",
    "REPLACE",
    "REVERSE",
    "ROWIDTOCHAR",
    "ROW_NUMBER",
    "RPAD",
    "RTRIM",
    "SIGN",
    "SOUNDEX",
    "SQRT",
    "STDDEV",
    "SYS_CONTEXT",
    "SYS_GUID",
    "TO_CLOB",
    "TO_TIMESTAMP",
    "TRANSLATE",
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
