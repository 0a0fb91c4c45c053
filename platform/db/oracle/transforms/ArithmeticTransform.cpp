#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

const char *runtimeFunction(Operator op)
{
    switch (op) {
    case Operator::Add:
        return runtime::Add;
    case Operator::Subtract:
        return runtime::Subtract;
    case Operator::Multiply:
        return runtime::Multiply;
    default:
        return runtime::Divide;
    }
}

} // namespace

// Oracle's NUMBER arithmetic is decimal and refuses a zero divisor; SQLite's is binary
// (0.1 + 0.2 <> 0.3), divides integers as integers and answers NULL for a zero divisor.
// Arithmetic on dates is not NUMBER arithmetic and stays as it is.
//   SELECT (C.valor * 100) / T.valor FROM ...  ->  SELECT ora_div(ora_mul(C.valor, 100), T.valor)
void Transforms::arithmetic(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Arithmetic || expr->args[0]->type == DataType::Date
            || expr->args[1]->type == DataType::Date)
            return;
        const int offset = expr->offset;
        expr = Expr::call(runtimeFunction(expr->op), std::move(expr->args), DataType::Number);
        expr->offset = offset;
    });
}

} // namespace platform::db::oracle
