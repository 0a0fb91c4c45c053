#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

// Oracle's empty string is NULL, and a DATE literal is the canonical date text the engine
// stores.
//   SELECT 'a' FROM t WHERE v = '' AND d > DATE '2024-01-31'
//   -> SELECT 'a' FROM t WHERE v = NULL AND d > '2024-01-31 00:00:00'
void Transforms::literals(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind == ExprKind::String && expr->text.empty())
            expr->kind = ExprKind::Null; // keeps its VARCHAR2 type
        else if (expr->kind == ExprKind::DateLiteral)
            expr->kind = ExprKind::String; // text holds the canonical date; type stays DATE
    });
}

} // namespace platform::db::oracle
