#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

void TreeWalk::expressions(Statement &statement, const ExprVisitor &visit)
{
    walk(statement, Visitors { &visit, nullptr, nullptr });
}

void TreeWalk::expressions(ExprPtr &expr, const ExprVisitor &visit)
{
    walk(expr, Visitors { &visit, nullptr, nullptr });
}

void TreeWalk::queries(Statement &statement, const QueryVisitor &visit)
{
    walk(statement, Visitors { nullptr, &visit, nullptr });
}

void TreeWalk::blocks(Statement &statement, const BlockVisitor &visit)
{
    walk(statement, Visitors { nullptr, nullptr, &visit });
}

void TreeWalk::columnOfEveryBranch(Query &query, std::size_t index, const ExprVisitor &visit)
{
    for (Query::Term &term : query.terms) {
        if (term.block)
            visit(term.block->items.at(index).expr);
        else
            columnOfEveryBranch(*term.nested, index, visit);
    }
}

void TreeWalk::walk(Statement &statement, const Visitors &visitors)
{
    if (statement.query)
        walk(*statement.query, visitors);
    for (ExprPtr &value : statement.values)
        walk(value, visitors);
    for (Assignment &assignment : statement.assignments)
        walk(assignment.value, visitors);
    if (statement.where)
        walk(statement.where, visitors);
    for (BlockItem &step : statement.steps) {
        for (ExprPtr &arg : step.args)
            walk(arg, visitors);
        if (step.statement)
            walk(*step.statement, visitors);
    }
}

void TreeWalk::walk(Query &query, const Visitors &visitors)
{
    for (Query::Term &term : query.terms) {
        if (term.block)
            walk(*term.block, visitors);
        else
            walk(*term.nested, visitors);
    }
    for (OrderItem &item : query.orderBy)
        if (item.expr)
            walk(item.expr, visitors);
    if (visitors.query)
        (*visitors.query)(query);
}

void TreeWalk::walk(QueryBlock &block, const Visitors &visitors)
{
    for (const std::unique_ptr<FromItem> &item : block.from) {
        if (item->derived)
            walk(*item->derived, visitors);
        if (item->on)
            walk(item->on, visitors);
    }
    for (SelectItem &item : block.items)
        walk(item.expr, visitors);
    if (block.where)
        walk(block.where, visitors);
    for (ExprPtr &expr : block.groupBy)
        walk(expr, visitors);
    if (block.having)
        walk(block.having, visitors);
    if (visitors.block)
        (*visitors.block)(block);
}

void TreeWalk::walk(ExprPtr &expr, const Visitors &visitors)
{
    for (ExprPtr &arg : expr->args)
        walk(arg, visitors);
    if (expr->query)
        walk(*expr->query, visitors);
    if (visitors.expr)
        (*visitors.expr)(expr);
}

} // namespace platform::db::oracle
