#include "platform/db/oracle/analysis/Analyzer.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/analysis/Builtins.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

int columnIndex(const FromItem &item, const std::string &name)
{
    for (std::size_t i = 0; i < item.columns.size(); ++i)
        if (item.columns[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The merged column's value: the side whose rows the join keeps, both sides for FULL JOIN.
ExprPtr mergedValue(FromItem::Join join, ExprPtr left, ExprPtr right)
{
    if (join == FromItem::Join::Right)
        return right;
    if (join != FromItem::Join::Full)
        return left;
    auto coalesce = Expr::make(ExprKind::Function, left->offset);
    coalesce->name = { "COALESCE" };
    coalesce->text = "COALESCE";
    coalesce->builtin = BuiltinDef::find("COALESCE");
    coalesce->type = left->type;
    coalesce->args.push_back(std::move(left));
    coalesce->args.push_back(std::move(right));
    coalesce->setDepthFromArgs();
    return coalesce;
}

} // namespace

const UsingColumn *Analyzer::mergedBy(const QueryBlock *block, const FromItem &item,
                                      const std::string &name)
{
    if (!block)
        return nullptr;
    for (const UsingColumn &column : block->usingColumns)
        if (column.name == name
            && std::find(column.merged.begin(), column.merged.end(), &item) != column.merged.end())
            return &column;
    return nullptr;
}

// a JOIN b USING (c): the join's condition is a.c = b.c, and c becomes one column of the
// items joined so far, named without qualifier. On its left, c is the one item's column of
// that name (or what an earlier USING merged), among the items joined since the last comma.
void Analyzer::joinUsing(QueryBlock &block, std::size_t chainStart, std::size_t index)
{
    FromItem &right = *block.from[index];
    std::vector<ExprPtr> conditions;
    for (std::size_t n = 0; n < right.usingColumns.size(); ++n) {
        const std::string &name = right.usingColumns[n];
        if (std::count(right.usingColumns.begin(),
                       right.usingColumns.begin() + static_cast<std::ptrdiff_t>(n), name)
            > 0)
            throw OracleError(3001, "unimplemented feature: a column named twice in USING");
        const int rightIndex = columnIndex(right, name);
        if (rightIndex < 0)
            throw OracleError(904, quotedName({ right.alias, name }) + ": invalid identifier");
        ExprPtr rightValue = columnReference(right, rightIndex);

        const auto inChain = [&](const FromItem *item) {
            for (std::size_t i = chainStart; i < index; ++i)
                if (block.from[i].get() == item)
                    return true;
            return false;
        };
        const auto earlier = std::find_if(
            block.usingColumns.begin(), block.usingColumns.end(), [&](const UsingColumn &column) {
                return column.name == name && inChain(column.merged.front());
            });
        ExprPtr leftValue;
        FromItem *leftItem = nullptr;
        if (earlier != block.usingColumns.end()) {
            leftValue = earlier->value->clone();
        } else {
            int leftIndex = -1;
            for (std::size_t i = chainStart; i < index; ++i) {
                const int found = columnIndex(*block.from[i], name);
                if (found < 0)
                    continue;
                if (leftItem)
                    throw OracleError(918, "column ambiguously defined");
                leftItem = block.from[i].get();
                leftIndex = found;
            }
            if (!leftItem)
                throw OracleError(904, quotedName({ name }) + ": invalid identifier");
            leftValue = columnReference(*leftItem, leftIndex);
        }
        if (leftValue->type != DataType::Unknown && rightValue->type != DataType::Unknown
            && leftValue->type != rightValue->type)
            throw OracleError(3001, "unimplemented feature: USING columns of different types");

        auto condition = Expr::make(ExprKind::Compare, right.offset);
        condition->op = Operator::Equal;
        condition->args.push_back(leftValue->clone());
        condition->args.push_back(rightValue->clone());
        condition->setDepthFromArgs();
        conditions.push_back(std::move(condition));

        ExprPtr value = mergedValue(right.join, std::move(leftValue), std::move(rightValue));
        if (earlier != block.usingColumns.end()) {
            earlier->value = std::move(value);
            earlier->merged.push_back(&right);
        } else {
            block.usingColumns.push_back(
                UsingColumn { name, std::move(value), { leftItem, &right }, right.natural });
        }
    }
    if (conditions.size() == 1) {
        right.on = std::move(conditions.front());
        return;
    }
    right.on = Expr::make(ExprKind::And, right.offset);
    right.on->args = std::move(conditions);
    right.on->setDepthFromArgs();
}

// NATURAL JOIN: the right item's columns that the items joined before it also have, in the
// order those have them.
std::vector<std::string> Analyzer::commonColumns(const QueryBlock &block, std::size_t chainStart,
                                                 std::size_t index)
{
    const FromItem &right = *block.from[index];
    std::vector<std::string> names;
    for (std::size_t i = chainStart; i < index; ++i)
        for (const ExposedColumn &column : block.from[i]->columns)
            if (columnIndex(right, column.name) >= 0
                && std::find(names.begin(), names.end(), column.name) == names.end())
                names.push_back(column.name);
    if (names.empty())
        throw OracleError(3001, "unimplemented feature: NATURAL JOIN without a common column");
    return names;
}

// SELECT * of a USING join: its merged columns, in the order USING lists them.
std::vector<SelectItem> Analyzer::usingColumnItems(QueryBlock &block, std::size_t index)
{
    std::vector<SelectItem> items;
    for (const std::string &name : block.from[index]->usingColumns) {
        for (const UsingColumn &column : block.usingColumns) {
            if (column.name != name
                || std::find(column.merged.begin(), column.merged.end(), block.from[index].get())
                    == column.merged.end())
                continue;
            SelectItem item;
            item.expr = column.value->clone();
            item.name = name;
            item.sourceText = name;
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace platform::db::oracle
