#include "platform/db/oracle/analysis/Nullability.h"

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/analysis/Builtins.h"

#include <algorithm>

namespace platform::db::oracle {

bool Nullability::mayBeNull(const Expr &expr)
{
    switch (expr.kind) {
    case ExprKind::Number:
    case ExprKind::DateLiteral:
        return false;
    case ExprKind::String:
        return expr.text.empty();
    case ExprKind::Column:
        return !expr.source || expr.columnIndex < 0
            || columnMayBeNull(*expr.source, expr.columnIndex);
    case ExprKind::Pseudo:
        return expr.source && expr.source->outerJoined;
    case ExprKind::Function:
        return !(expr.builtin && expr.builtin->id == Builtin::Count) && expr.text != "count";
    case ExprKind::Negate:
    case ExprKind::Arithmetic:
        return std::any_of(expr.args.begin(), expr.args.end(),
                           [](const ExprPtr &arg) { return mayBeNull(*arg); });
    default:
        return true;
    }
}

bool Nullability::columnMayBeNull(const FromItem &item, int index)
{
    if (item.outerJoined)
        return true;
    switch (item.kind) {
    case FromItem::Kind::Table:
        return item.table->columns.at(static_cast<std::size_t>(index)).nullable;
    case FromItem::Kind::Dual:
        return false;
    case FromItem::Kind::Derived:
        return resultMayBeNull(*item.derived, static_cast<std::size_t>(index));
    }
    return true;
}

bool Nullability::resultMayBeNull(const Query &query, std::size_t index)
{
    return std::any_of(query.terms.begin(), query.terms.end(), [index](const Query::Term &term) {
        return term.block ? mayBeNull(*term.block->items.at(index).expr)
                          : resultMayBeNull(*term.nested, index);
    });
}

} // namespace platform::db::oracle
