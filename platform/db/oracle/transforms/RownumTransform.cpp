#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/transforms/Conjuncts.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform::db::oracle {

namespace {

// Past this many rows a limit keeps them all.
constexpr long double ManyRows = 1e18L;

bool isRownum(const Expr &expr)
{
    return expr.kind == ExprKind::Pseudo && expr.text == "ROWNUM";
}

// ROWNUM of this block, outside the subqueries (which number their own rows).
bool readsRownum(const Expr &expr)
{
    return isRownum(expr)
        || std::any_of(expr.args.begin(), expr.args.end(),
                       [](const ExprPtr &arg) { return readsRownum(*arg); });
}

std::optional<long double> numberLiteral(const Expr &expr)
{
    // strtold gives HUGE_VAL past its range, where the limit keeps every row anyway.
    if (expr.kind == ExprKind::Number)
        return std::strtold(expr.text.c_str(), nullptr);
    if (expr.kind == ExprKind::Negate && expr.args[0]->kind == ExprKind::Number)
        return -std::strtold(expr.args[0]->text.c_str(), nullptr);
    return std::nullopt;
}

Operator mirrored(Operator op)
{
    switch (op) {
    case Operator::Less:
        return Operator::Greater;
    case Operator::LessEqual:
        return Operator::GreaterEqual;
    case Operator::Greater:
        return Operator::Less;
    case Operator::GreaterEqual:
        return Operator::LessEqual;
    default:
        return op;
    }
}

// Oracle numbers a row once it passes the rest of WHERE, and a row the condition on ROWNUM
// rejects is not numbered: the rows kept are those before the first number rejected
// (ROWNUM > 1 rejects the first row, and so every row). Null: no number is rejected.
std::optional<long long> rowsKept(const Expr &condition)
{
    const auto refuse
        = [] { return OracleError(3001, "unimplemented feature: this condition on ROWNUM"); };
    if (condition.kind != ExprKind::Compare || condition.op == Operator::Is)
        throw refuse();
    const bool rownumFirst = isRownum(*condition.args[0]);
    const std::optional<long double> bound = numberLiteral(*condition.args[rownumFirst ? 1 : 0]);
    if (!bound || !isRownum(*condition.args[rownumFirst ? 0 : 1]))
        throw refuse();
    const long double n = *bound;
    // The first number the condition rejects; beyond ManyRows, none.
    long double rejected = 0;
    switch (rownumFirst ? condition.op : mirrored(condition.op)) {
    case Operator::LessEqual:
        rejected = std::max(1.0L, std::floor(n) + 1);
        break;
    case Operator::Less:
        rejected = std::max(1.0L, std::ceil(n));
        break;
    case Operator::Equal:
        rejected = n == 1 ? 2 : 1;
        break;
    case Operator::GreaterEqual:
        rejected = n <= 1 ? ManyRows : 1;
        break;
    case Operator::Greater:
        rejected = n < 1 ? ManyRows : 1;
        break;
    case Operator::NotEqual:
        rejected = n >= 1 && n == std::floor(n) ? n : ManyRows;
        break;
    default:
        throw refuse();
    }
    if (rejected >= ManyRows)
        return std::nullopt;
    return static_cast<long long>(rejected) - 1;
}

ExprPtr columnOf(FromItem &item, int index)
{
    const ExposedColumn &column = item.columns[static_cast<std::size_t>(index)];
    auto reference = Expr::make(ExprKind::Column, item.offset);
    reference->name = { item.alias, column.name };
    reference->source = &item;
    reference->columnIndex = index;
    reference->type = column.type;
    return reference;
}

// The rows of a block numbered in a subquery of its own (its FROM and WHERE), whose columns
// the block reads instead of its former FROM items'.
class NumberedRows
{
public:
    NumberedRows(QueryBlock &block, std::string alias)
    {
        auto inner = std::make_unique<QueryBlock>();
        inner->from = std::move(block.from);
        m_inner = inner.get();
        auto query = std::make_unique<Query>();
        query->terms.emplace_back().block = std::move(inner);
        m_item = std::make_unique<FromItem>();
        m_item->kind = FromItem::Kind::Derived;
        m_item->derived = std::move(query);
        m_item->alias = std::move(alias);
        m_item->aliasWritten = true;
        m_item->referenced = true;
        // ROWNUM itself: the row's number in the order the rows come.
        auto number = Expr::make(ExprKind::Over);
        number->args.push_back(Expr::call("row_number", {}, DataType::Number));
        number->type = DataType::Number;
        number->setDepthFromArgs();
        m_rownum = add(std::move(number));
    }

    QueryBlock &inner() { return *m_inner; }

    // The replacement of a column of the former FROM items or of ROWNUM, or null.
    ExprPtr replacement(const Expr &expr)
    {
        if (isRownum(expr))
            return columnOf(*m_item, m_rownum);
        if (!expr.source || !m_inner->owns(expr.source))
            return nullptr;
        if (expr.kind == ExprKind::Pseudo)
            throw OracleError(3001, "unimplemented feature: ROWID beside ROWNUM");
        const auto key = std::make_pair(expr.source, expr.columnIndex);
        auto found = m_columns.find(key);
        if (found == m_columns.end())
            found = m_columns.emplace(key, add(expr.clone())).first;
        return columnOf(*m_item, found->second);
    }

    std::unique_ptr<FromItem> take() { return std::move(m_item); }

private:
    int add(ExprPtr expr)
    {
        const int index = static_cast<int>(m_inner->items.size());
        SelectItem &item = m_inner->items.emplace_back();
        item.name = "_C" + std::to_string(index + 1);
        item.sourceText = item.name;
        const ExposedColumn column { item.name, expr->type };
        item.expr = std::move(expr);
        m_item->derived->columns.push_back(column);
        m_item->columns.push_back(column);
        return index;
    }

    QueryBlock *m_inner = nullptr;
    std::unique_ptr<FromItem> m_item;
    int m_rownum = -1;
    std::map<std::pair<const FromItem *, int>, int> m_columns;
};

void numberRows(Query &query, QueryBlock &block, int &count)
{
    std::optional<long long> limit;
    std::vector<ExprPtr> remaining;
    if (block.where) {
        for (ExprPtr &part : splitAnd(std::move(block.where))) {
            if (!readsRownum(*part)) {
                remaining.push_back(std::move(part));
                continue;
            }
            const std::optional<long long> kept = rowsKept(*part);
            if (kept && (!limit || *kept < *limit))
                limit = kept;
        }
    }
    NumberedRows rows(block, "_ROWS" + std::to_string(++count));
    rows.inner().where = joinAnd(std::move(remaining));
    rows.inner().rowLimit = limit.value_or(-1);

    const auto rewire = [&](ExprPtr &slot) {
        TreeWalk::expressions(slot, [&](ExprPtr &expr) {
            if (ExprPtr replacement = rows.replacement(*expr))
                expr = std::move(replacement);
        });
    };
    for (SelectItem &item : block.items)
        rewire(item.expr);
    for (ExprPtr &expr : block.groupBy)
        rewire(expr);
    if (block.having)
        rewire(block.having);
    if (!query.compound())
        for (OrderItem &item : query.orderBy)
            if (item.expr)
                rewire(item.expr);
    block.from.clear();
    block.from.push_back(rows.take());
}

} // namespace

// Oracle numbers the rows WHERE lets through, before GROUP BY, DISTINCT and ORDER BY of the
// same block. Such a block reads its rows from a subquery that numbers them, and stops after
// the last one a condition on ROWNUM keeps:
//   SELECT ROWNUM, nome FROM pessoa WHERE valor > 0 AND ROWNUM <= 3 ORDER BY nome
//   -> SELECT _ROWS1._C1, _ROWS1._C2 FROM (SELECT row_number() OVER () AS _C1, P.NOME AS _C2
//      FROM pessoa P WHERE P.VALOR > 0 LIMIT 3) _ROWS1 ORDER BY _ROWS1._C2
void Transforms::rownum(Statement &statement)
{
    int count = 0;
    TreeWalk::queries(statement, [&](Query &query) {
        for (Query::Term &term : query.terms)
            if (term.block && term.block->readsRownum)
                numberRows(query, *term.block, count);
    });
}

} // namespace platform::db::oracle
