#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

// EXTRACT(field FROM d), parsed as EXTRACT(d, 'field'): a DATE has no time zone, and its
// time of day is no field of it for Oracle.
void checkExtract(const Expr &call)
{
    const DataType source = call.args[0]->type;
    if (source != DataType::Date && source != DataType::Unknown)
        throw OracleError(3001, "unimplemented feature: EXTRACT from a value that is no DATE");
    const std::string &field = call.args[1]->text;
    if (field != "YEAR" && field != "MONTH" && field != "DAY")
        throw OracleError(30076, "invalid extract field for extract source");
}

} // namespace

// Built-ins become the engine's runtime functions, or SQLite's own where they agree; TO_CHAR,
// TRUNC and ROUND pick theirs by the argument's type:
//   UPPER(v), SUBSTR(v, 2), LENGTH(v), SUM(n) -> ora_upper(T.V), ora_substr(T.V, 2), ...
//   TO_CHAR(n, '09') -> ora_number_to_char(T.N, '09');  TO_CHAR(d) -> ora_date_to_char(T.D)
//   TRUNC(d, 'MM') -> ora_trunc_date(T.D, 'MM');  ROUND(n, 2) -> ora_round(T.N, 2)
//   EXTRACT(YEAR FROM d) -> ora_extract(T.D, 'YEAR')
//   COUNT(*), MAX(n), ABS(n) -> count(*), max(T.N), abs(T.N)
//   GREATEST(n, '2') -> ora_greatest(T.N, ora_to_number('2'));  GREATEST(n) -> T.N
// DECODE, NVL and COALESCE are left to their own transforms.
void Transforms::builtins(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Function || !expr->builtin)
            return;
        const BuiltinDef &def = *expr->builtin;
        const DataType argumentType = expr->args.empty() ? DataType::Unknown : expr->args[0]->type;
        switch (def.id) {
        case Builtin::Decode:
        case Builtin::Nvl:
        case Builtin::Coalesce:
            return; // transforms of their own
        case Builtin::ToChar:
            if (argumentType == DataType::Date) {
                expr->text = runtime::DateToChar;
            } else if (argumentType == DataType::Number) {
                expr->text = runtime::NumberToChar;
            } else if (expr->args.size() == 1) {
                expr = std::move(expr->args[0]); // TO_CHAR of text is the text
                return;
            } else {
                Conversion::convert(expr->args[0], DataType::Number);
                expr->text = runtime::NumberToChar;
            }
            break;
        case Builtin::Greatest:
        case Builtin::Least:
            if (expr->args.size() == 1) {
                expr = std::move(expr->args[0]); // of one value, that value
                return;
            }
            expr->text = def.sqliteName;
            break;
        case Builtin::Trunc:
        case Builtin::Round:
            if (argumentType == DataType::Date) {
                expr->text = def.id == Builtin::Trunc ? runtime::TruncDate : runtime::RoundDate;
            } else {
                expr->text = def.sqliteName;
            }
            break;
        case Builtin::Extract:
            checkExtract(*expr);
            expr->text = def.sqliteName;
            break;
        default:
            expr->text = def.sqliteName;
            break;
        }
        expr->builtin = nullptr;
        expr->setDepthFromArgs();
    });
}

} // namespace platform::db::oracle
