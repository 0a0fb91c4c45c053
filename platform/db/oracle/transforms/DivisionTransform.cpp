#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

// Oracle divides exactly and refuses a zero divisor; SQLite divides integers as integers and
// answers NULL for a zero divisor.
//   SELECT (C.valor * 100) / T.valor FROM ...  ->  SELECT ora_div(C.valor * 100, T.valor) ...
void Transforms::division(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Arithmetic || expr->op != Operator::Divide)
            return;
        const int offset = expr->offset;
        expr = Expr::call(runtime::Divide, std::move(expr->args), DataType::Number);
        expr->offset = offset;
    });
}

} // namespace platform::db::oracle
