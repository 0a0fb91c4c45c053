#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

// A block with group functions and no GROUP BY gives exactly one row.
bool givesOneRow(const Query &query)
{
    if (query.compound() || !query.terms.front().block)
        return false;
    const QueryBlock &block = *query.terms.front().block;
    return block.aggregate && block.groupBy.empty();
}

// SELECT ora_single_row(_single.NAME) FROM (query) _single: the query's one column, through
// an aggregate that refuses a second row.
std::unique_ptr<Query> singleRowOf(std::unique_ptr<Query> query, int offset)
{
    auto source = std::make_unique<FromItem>();
    source->kind = FromItem::Kind::Derived;
    source->alias = "_SINGLE";
    source->aliasWritten = true;
    source->offset = offset;
    source->columns = query->columns;
    source->referenced = true;
    const ExposedColumn column = query->columns.front();
    source->derived = std::move(query);

    auto value = Expr::make(ExprKind::Column, offset);
    value->name = { source->alias, column.name };
    value->source = source.get();
    value->columnIndex = 0;
    value->type = column.type;

    auto block = std::make_unique<QueryBlock>();
    block->aggregate = true;
    SelectItem &item = block->items.emplace_back();
    item.expr = Expr::call(runtime::SingleRow, {}, column.type);
    item.expr->args.push_back(std::move(value));
    item.expr->setDepthFromArgs();
    item.name = column.name;
    item.sourceText = column.name;
    item.offset = offset;
    block->from.push_back(std::move(source));

    auto single = std::make_unique<Query>();
    single->terms.emplace_back().block = std::move(block);
    single->columns = { column };
    return single;
}

} // namespace

// A scalar subquery is one value: Oracle refuses a second row (ORA-01427), where SQLite would
// take the first. The server refuses it by itself.
//   (SELECT e.razao_social FROM talmo_fis.empresa e WHERE ...)
//   -> (SELECT ora_single_row(_SINGLE.RAZAO_SOCIAL) FROM (SELECT E.RAZAO_SOCIAL ...) _SINGLE)
void Transforms::singleRows(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Subquery || givesOneRow(*expr->query))
            return;
        expr->query = singleRowOf(std::move(expr->query), expr->offset);
    });
}

} // namespace platform::db::oracle
