#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

constexpr std::size_t MaxArguments = 100;

} // namespace

// || reads NULL as empty text and makes numbers and dates text as TO_CHAR would; a chain
// becomes one call, or calls nested in groups where it is longer than a function may take
// arguments (SQLite takes 127 by default, the server 100).
//   SELECT '(' || to_char(n, '09') || ') ' || v FROM t
//   -> SELECT ora_concat('(', TO_CHAR(T.N, '09'), ') ', T.V) FROM t
//   SELECT codigo || ' - ' || descricao  ->  ora_concat(ora_number_to_char(codigo), ' - ', ...)
void Transforms::concat(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Concat)
            return;
        std::vector<ExprPtr> parts;
        for (ExprPtr &arg : expr->args) {
            // Children were rewritten first: a nested chain is already one call, taken apart
            // while the parts fit in one.
            if (arg->kind == ExprKind::Function && arg->text == runtime::Concat
                && parts.size() + arg->args.size() + expr->args.size() - 1 <= MaxArguments) {
                for (ExprPtr &part : arg->args)
                    parts.push_back(std::move(part));
                continue;
            }
            Conversion::convert(arg, DataType::Varchar2);
            parts.push_back(std::move(arg));
        }
        const int offset = expr->offset;
        expr = Expr::call(runtime::Concat, std::move(parts), DataType::Varchar2);
        expr->offset = offset;
    });
}

} // namespace platform::db::oracle
