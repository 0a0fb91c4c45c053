#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <algorithm>

namespace platform::db::oracle {

// Oracle's text literals are CHAR values, and two CHAR values compare blank-padded: the
// shorter is padded with blanks to the longer's length first. Padding the shorter literal in
// place gives that answer under plain comparison on either engine; a literal compared with
// anything else (a VARCHAR2 column, a bind, an expression) keeps non-padded semantics.
//   WHERE 'a' = 'a  '  ->  WHERE 'a  ' = 'a  '
void Transforms::blankPaddedComparisons(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Compare)
            return;
        Expr &left = *expr->args[0];
        Expr &right = *expr->args[1];
        // '' is NULL, never a CHAR value.
        if (left.kind != ExprKind::String || right.kind != ExprKind::String || left.text.empty()
            || right.text.empty())
            return;
        Expr &shorter = left.text.size() < right.text.size() ? left : right;
        const std::size_t length = std::max(left.text.size(), right.text.size());
        shorter.text.resize(length, ' ');
    });
}

} // namespace platform::db::oracle
