#include "platform/db/oracle/analysis/Correlation.h"

#include <algorithm>
#include <vector>

namespace platform::db::oracle {

namespace {

// The FROM items a query owns at any depth, and every column that reads one.
struct Reach
{
    std::vector<const FromItem *> owned;
    std::vector<const FromItem *> read;

    void query(const Query &query)
    {
        for (const Query::Term &term : query.terms) {
            if (term.block)
                block(*term.block);
            else
                this->query(*term.nested);
        }
        for (const OrderItem &item : query.orderBy)
            expr(item.expr.get());
    }

    void block(const QueryBlock &block)
    {
        for (const auto &item : block.from) {
            owned.push_back(item.get());
            if (item->derived)
                query(*item->derived);
            expr(item->on.get());
        }
        for (const SelectItem &item : block.items)
            expr(item.expr.get());
        expr(block.where.get());
        for (const ExprPtr &group : block.groupBy)
            expr(group.get());
        expr(block.having.get());
    }

    void expr(const Expr *e)
    {
        if (!e)
            return;
        if (e->source)
            read.push_back(e->source);
        for (const ExprPtr &arg : e->args)
            expr(arg.get());
        if (e->query)
            query(*e->query);
    }
};

} // namespace

bool readsEnclosingQuery(const Query &query)
{
    Reach reach;
    reach.query(query);
    return std::any_of(reach.read.begin(), reach.read.end(), [&](const FromItem *item) {
        return std::find(reach.owned.begin(), reach.owned.end(), item) == reach.owned.end();
    });
}

} // namespace platform::db::oracle
