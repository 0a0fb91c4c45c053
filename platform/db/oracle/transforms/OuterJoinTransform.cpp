#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/transforms/Conjuncts.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

struct Conjunct
{
    ExprPtr expr;
    FromItem *optional = nullptr; // the table its (+) marks name
    std::vector<FromItem *> needs; // the block's other tables it reads
};

// Finds the conjunct's (+) marks (clearing them) and the block's tables it reads. Subqueries
// are their own blocks and are not entered.
void inspect(Expr &expr, const QueryBlock &block, bool underOrOrIn, Conjunct &conjunct,
             bool &hasSubquery)
{
    if (expr.query)
        hasSubquery = true;
    if (expr.kind == ExprKind::Column && expr.source && block.owns(expr.source)) {
        if (expr.outerJoin) {
            if (underOrOrIn)
                throw OracleError(1719,
                                  "outer join operator (+) not allowed in operand of OR or IN");
            if (conjunct.optional && conjunct.optional != expr.source)
                throw OracleError(1468, "a predicate may reference only one outer-joined table");
            conjunct.optional = expr.source;
            expr.outerJoin = false;
        } else if (std::find(conjunct.needs.begin(), conjunct.needs.end(), expr.source)
                   == conjunct.needs.end()) {
            conjunct.needs.push_back(expr.source);
        }
    }
    const bool under = underOrOrIn || expr.kind == ExprKind::Or || expr.kind == ExprKind::InList
        || expr.kind == ExprKind::InQuery;
    for (ExprPtr &arg : expr.args)
        inspect(*arg, block, under, conjunct, hasSubquery);
}

bool hasMarks(const Expr &expr)
{
    return (expr.kind == ExprKind::Column && expr.outerJoin)
        || std::any_of(expr.args.begin(), expr.args.end(),
                       [](const ExprPtr &arg) { return hasMarks(*arg); });
}

// Oracle's (+) for one query block. Worked example (the bill branch of the report query):
//   FROM pagamento_fatura P, custo C, especie E, titulo T
//   WHERE T.seq(+) = P.seq AND C.seq(+) = P.seq AND E.seq = T.seq_especie AND T.empresa = :e
// 1. Split WHERE at its ANDs; a conjunct with marks belongs to the one table they name (T for
//    the first, C for the second) and needs the other tables it reads (P for both).
// 2. Tables without marks (P, E) stay a comma list, in FROM order, for SQLite's planner.
// 3. Each marked table follows as a LEFT JOIN whose ON holds its conjuncts, once the tables
//    it needs are placed, in the order its first conjunct appears (T, then C).
// 4. The other conjuncts stay in WHERE and filter after the joins, as in Oracle:
//   FROM P, E LEFT JOIN T ON T.seq = P.seq LEFT JOIN C ON C.seq = P.seq
//   WHERE E.seq = T.seq_especie AND T.empresa = :e
void joinBlock(QueryBlock &block)
{
    if (!block.where || !hasMarks(*block.where))
        return;
    if (std::any_of(block.from.begin(), block.from.end(),
                    [](const std::unique_ptr<FromItem> &item) {
                        return item->join != FromItem::Join::Comma;
                    }))
        throw OracleError(25156, "old style outer join (+) cannot be used with ANSI joins");
    std::vector<Conjunct> conjuncts;
    for (ExprPtr &part : splitAnd(std::move(block.where)))
        conjuncts.push_back(Conjunct { std::move(part), nullptr, {} });
    std::vector<FromItem *> optional; // in order of their first conjunct
    for (Conjunct &conjunct : conjuncts) {
        bool hasSubquery = false;
        inspect(*conjunct.expr, block, false, conjunct, hasSubquery);
        if (!conjunct.optional)
            continue;
        if (hasSubquery)
            throw OracleError(1799, "a column may not be outer-joined to a subquery");
        conjunct.needs.erase(
            std::remove(conjunct.needs.begin(), conjunct.needs.end(), conjunct.optional),
            conjunct.needs.end());
        if (std::find(optional.begin(), optional.end(), conjunct.optional) == optional.end())
            optional.push_back(conjunct.optional);
    }

    std::vector<FromItem *> placed;
    for (const std::unique_ptr<FromItem> &item : block.from)
        if (std::find(optional.begin(), optional.end(), item.get()) == optional.end())
            placed.push_back(item.get());
    auto needsOf = [&](const FromItem *item) {
        std::vector<FromItem *> needs;
        for (const Conjunct &conjunct : conjuncts)
            if (conjunct.optional == item)
                needs.insert(needs.end(), conjunct.needs.begin(), conjunct.needs.end());
        return needs;
    };
    // A lone table with marks has nothing to be joined to: the marks change nothing.
    if (placed.empty() && std::all_of(optional.begin(), optional.end(), [&](FromItem *item) {
            return needsOf(item).empty();
        })) {
        std::vector<ExprPtr> parts;
        for (Conjunct &conjunct : conjuncts)
            parts.push_back(std::move(conjunct.expr));
        block.where = joinAnd(std::move(parts));
        return;
    }
    const std::size_t commaCount = placed.size();
    std::vector<FromItem *> pending = optional;
    while (!pending.empty()) {
        const auto ready = std::find_if(pending.begin(), pending.end(), [&](FromItem *item) {
            const std::vector<FromItem *> needs = needsOf(item);
            return std::all_of(needs.begin(), needs.end(), [&](FromItem *need) {
                return std::find(placed.begin(), placed.end(), need) != placed.end();
            });
        });
        if (ready == pending.end())
            throw OracleError(1416, "two tables cannot be outer-joined to each other");
        placed.push_back(*ready);
        pending.erase(ready);
    }

    std::vector<ExprPtr> remaining;
    for (Conjunct &conjunct : conjuncts)
        if (!conjunct.optional)
            remaining.push_back(std::move(conjunct.expr));
    std::vector<std::unique_ptr<FromItem>> from;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        FromItem *item = placed[i];
        const auto owner = std::find_if(
            block.from.begin(), block.from.end(),
            [item](const std::unique_ptr<FromItem> &own) { return own.get() == item; });
        from.push_back(std::move(*owner));
        if (i < commaCount)
            continue;
        std::vector<ExprPtr> on;
        for (Conjunct &conjunct : conjuncts)
            if (conjunct.optional == item)
                on.push_back(std::move(conjunct.expr));
        item->join = FromItem::Join::Left;
        item->on = joinAnd(std::move(on));
        item->outerJoined = true;
    }
    block.from = std::move(from);
    block.where = joinAnd(std::move(remaining));
}

} // namespace

// Old-style outer joins (+) become ANSI LEFT JOINs with Oracle's meaning, one query block at
// a time (joinBlock above has the worked example). No-op for a block without marks.
void Transforms::outerJoins(Statement &statement)
{
    TreeWalk::blocks(statement, joinBlock);
}

} // namespace platform::db::oracle
