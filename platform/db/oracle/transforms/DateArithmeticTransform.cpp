#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <utility>

namespace platform::db::oracle {

// Neither engine counts days the way Oracle does on its own (the server's timestamp minus
// timestamp is an interval, SQLite's dates are text); the analysis has already refused every
// other operator with a date:
//   d + 1.5, 1.5 + d -> ora_date_add(T.D, 1.5);  d - 1 -> ora_date_subtract(T.D, 1)
//   d - e            -> ora_days_between(T.D, T.E)
void Transforms::dateArithmetic(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Arithmetic)
            return;
        std::vector<ExprPtr> &args = expr->args;
        const bool firstIsDate = args[0]->type == DataType::Date;
        const bool secondIsDate = args[1]->type == DataType::Date;
        if (!firstIsDate && !secondIsDate)
            return;
        const char *function = runtime::DateAdd;
        if (expr->op == Operator::Subtract)
            function = secondIsDate ? runtime::DaysBetween : runtime::DateSubtract;
        else if (secondIsDate)
            std::swap(args[0], args[1]); // n + d is d + n
        const int offset = expr->offset;
        const DataType type = expr->type;
        expr = Expr::call(function, std::move(args), type);
        expr->offset = offset;
    });
}

} // namespace platform::db::oracle
