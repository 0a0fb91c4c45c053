#pragma once

#include "platform/db/oracle/syntax/Statement.h"

#include <functional>

namespace platform::db::oracle {

// Generic walks over a statement's tree, so that each transform states only its own rewrite.
class TreeWalk
{
public:
    using ExprVisitor = std::function<void(ExprPtr &)>;
    using QueryVisitor = std::function<void(Query &)>;
    using BlockVisitor = std::function<void(QueryBlock &)>;

    // Every expression slot, children before their parent and subqueries before the
    // expression that holds them, so that visit may replace the node it is given.
    static void expressions(Statement &statement, const ExprVisitor &visit);
    // The same within one expression, its subqueries included.
    static void expressions(ExprPtr &expr, const ExprVisitor &visit);
    // Every query (subqueries and derived tables included), inner ones first.
    static void queries(Statement &statement, const QueryVisitor &visit);
    // Every query block, inner ones first.
    static void blocks(Statement &statement, const BlockVisitor &visit);
    // The index-th select item of every branch of a query (a compound one has several).
    static void columnOfEveryBranch(Query &query, std::size_t index, const ExprVisitor &visit);

private:
    struct Visitors
    {
        const ExprVisitor *expr = nullptr;
        const QueryVisitor *query = nullptr;
        const BlockVisitor *block = nullptr;
    };
    static void walk(Statement &statement, const Visitors &visitors);
    static void walk(Query &query, const Visitors &visitors);
    static void walk(QueryBlock &block, const Visitors &visitors);
    static void walk(ExprPtr &expr, const Visitors &visitors);
};

} // namespace platform::db::oracle
