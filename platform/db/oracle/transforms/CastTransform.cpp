#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

ExprPtr withCheck(ExprPtr value, const char *function, ExprPtr size, ExprPtr detail, DataType type)
{
    std::vector<ExprPtr> args;
    args.push_back(std::move(value));
    args.push_back(std::move(size));
    args.push_back(std::move(detail));
    return Expr::call(function, std::move(args), type);
}

} // namespace

// CAST converts as TO_NUMBER, TO_DATE and TO_CHAR do under the session's NLS settings; a
// precision, scale or length adds the rounding and the check Oracle makes:
//   CAST('12' AS NUMBER)          -> ora_to_number('12')
//   CAST(n AS NUMBER(5, 2))       -> ora_cast_number(T.N, 5, 2)
//   CAST(d AS VARCHAR2(10 CHAR))  -> ora_cast_varchar2(ora_date_to_char(T.D), 10, 'CHAR')
void Transforms::casts(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Function || !expr->builtin
            || expr->builtin->id != Builtin::Cast)
            return;
        Expr &cast = *expr;
        ExprPtr value = std::move(cast.args[0]);
        Conversion::convert(value, cast.type);
        const std::string target = cast.args[1]->text;
        if (value->kind == ExprKind::Null) {
            value->type = cast.type;
        } else if (target == "NUMBER" && cast.args.size() == 4) {
            value = withCheck(std::move(value), runtime::CastNumber, std::move(cast.args[2]),
                              std::move(cast.args[3]), cast.type);
        } else if (target != "NUMBER" && target != "DATE") {
            auto semantics = Expr::make(ExprKind::String, cast.offset);
            semantics->text = target == "VARCHAR2 CHAR" ? "CHAR" : "BYTE";
            value = withCheck(std::move(value), runtime::CastVarchar2, std::move(cast.args[2]),
                              std::move(semantics), cast.type);
        }
        value->offset = cast.offset;
        expr = std::move(value);
    });
}

} // namespace platform::db::oracle
