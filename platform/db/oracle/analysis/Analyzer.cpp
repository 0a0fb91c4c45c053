#include "platform/db/oracle/analysis/Analyzer.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/analysis/SameExpr.h"
#include "platform/db/oracle/analysis/TypeRules.h"
#include "platform/db/oracle/syntax/SourcePosition.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

// WITH name (a, b) AS (query): the query's result columns take the names listed.
void renameResultColumns(Query &query, const std::vector<std::string> &names)
{
    if (names.size() != query.columns.size())
        throw OracleError(32038,
                          "number of WITH clause column names does not match number of "
                          "elements in select list");
    for (std::size_t i = 0; i < names.size(); ++i)
        query.columns[i].name = names[i];
    const Query::Term &first = query.terms.front();
    if (first.nested) {
        renameResultColumns(*first.nested, names);
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        first.block->items[i].name = names[i];
}

} // namespace

std::string quotedName(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "\"" : ".\"") + part + "\"";
    return text;
}

std::string dottedName(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ".") + part;
    return text;
}

Analyzer::Analyzer(std::string_view sql, const Catalog &catalog, const BindTypes &bindTypes)
    : m_sql(sql)
    , m_catalog(catalog)
    , m_bindTypes(bindTypes)
{
}

void Analyzer::analyze(Statement &statement)
{
    switch (statement.kind) {
    case Statement::Kind::Select:
        analyzeQuery(*statement.query, nullptr);
        return;
    case Statement::Kind::Insert:
        analyzeInsert(statement);
        return;
    case Statement::Kind::Update:
        analyzeUpdate(statement);
        return;
    case Statement::Kind::Delete:
        analyzeDelete(statement);
        return;
    case Statement::Kind::Block:
        analyzeBlock(statement);
        return;
    case Statement::Kind::Commit:
    case Statement::Kind::Rollback:
        return;
    }
}

void Analyzer::failPls(int offset, const std::string &message) const
{
    throw OracleError(6550, sourcePosition(m_sql, offset) + ": " + message);
}

// ---------------------------------------------------------------------------------------------
// FROM items

ExprPtr Analyzer::columnReference(FromItem &item, int index)
{
    auto column = Expr::make(ExprKind::Column, item.offset);
    column->name = { item.alias, item.columns[static_cast<std::size_t>(index)].name };
    column->source = &item;
    column->columnIndex = index;
    column->type = item.columns[static_cast<std::size_t>(index)].type;
    item.referenced = true;
    return column;
}

void Analyzer::resolveFromItem(FromItem &item, const Scope *outer)
{
    if (item.kind == FromItem::Kind::Derived) {
        analyzeQuery(*item.derived, outer);
        if (!item.derivedColumnNames.empty())
            renameResultColumns(*item.derived, item.derivedColumnNames);
        item.columns = item.derived->columns;
        if (!item.aliasWritten)
            item.alias = "_" + std::to_string(++m_derivedCount);
        return;
    }
    const std::vector<std::string> &name = item.tableName;
    if (name.back() == "DUAL" && (name.size() == 1 || name.front() == "SYS")) {
        item.kind = FromItem::Kind::Dual;
        item.columns = { ExposedColumn { "DUMMY", DataType::Varchar2 } };
        item.sqlName = "DUAL";
        if (!item.aliasWritten)
            item.alias = "DUAL";
        return;
    }
    const std::string schema = name.size() == 2 ? name.front() : std::string();
    const TableDef *table = m_catalog.findTable(schema, name.back());
    if (!table || table->name != name.back() || (!schema.empty() && table->schema != schema))
        throw OracleError(942, "table or view does not exist");
    item.table = table;
    item.columns.clear();
    for (const ColumnDef &column : table->columns)
        item.columns.push_back(ExposedColumn { column.name, column.type });
    item.sqlName = dottedName(name);
    if (!item.aliasWritten)
        item.alias = table->name;
}

void Analyzer::resolveTarget(FromItem &target)
{
    resolveFromItem(target, nullptr);
    if (target.kind != FromItem::Kind::Table)
        throw OracleError(942, "table or view does not exist");
    if (target.table->view)
        throw OracleError(1732, "data manipulation operation not legal on this view");
}

bool Analyzer::matchesQualifier(const FromItem &item, const std::vector<std::string> &qualifier)
{
    if (item.aliasWritten)
        return qualifier.size() == 1 && qualifier.front() == item.alias;
    switch (item.kind) {
    case FromItem::Kind::Table:
        if (qualifier.size() == 1)
            return qualifier.front() == item.table->name;
        return qualifier.size() == 2 && qualifier.front() == item.table->schema
            && qualifier.back() == item.table->name;
    case FromItem::Kind::Dual:
        return qualifier.size() == 1 && qualifier.front() == "DUAL";
    case FromItem::Kind::Derived:
        return false; // an unnamed subquery cannot be named
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Queries

void Analyzer::analyzeQuery(Query &query, const Scope *outer)
{
    for (const std::unique_ptr<Query> &named : query.namedQueries)
        analyzeQuery(*named, outer);
    Scope single { outer, {}, nullptr };
    for (Query::Term &term : query.terms) {
        if (term.nested) {
            analyzeQuery(*term.nested, outer);
            continue;
        }
        if (query.compound()) {
            Scope scope { outer, {}, term.block.get() };
            analyzeQueryBlock(*term.block, scope);
        } else {
            single.block = term.block.get();
            analyzeQueryBlock(*term.block, single);
        }
    }
    mergeResultColumns(query);
    analyzeOrderBy(query, single.block ? &single : nullptr);
    for (Query::Term &term : query.terms)
        if (term.block)
            checkGrouping(*term.block, query, single);
}

void Analyzer::analyzeQueryBlock(QueryBlock &block, Scope &scope)
{
    std::size_t chainStart = 0;
    for (std::size_t i = 0; i < block.from.size(); ++i) {
        resolveFromItem(*block.from[i], scope.parent);
        scope.items.push_back(block.from[i].get());
        if (block.from[i]->join == FromItem::Join::Comma)
            chainStart = i;
        else
            analyzeJoin(block, chainStart, i, scope);
    }
    expandStars(block, scope);
    for (SelectItem &item : block.items) {
        if (!item.name.empty())
            continue; // expanded from a star
        analyzeExpr(item.expr, Context { &scope, Clause::Select });
        if (!item.alias.empty())
            item.name = item.alias;
        else if (item.expr->kind == ExprKind::Column)
            item.name
                = item.expr->source->columns[static_cast<std::size_t>(item.expr->columnIndex)].name;
        else
            item.name = item.sourceText;
    }
    if (block.where)
        analyzeExpr(block.where, Context { &scope, Clause::Where });
    for (ExprPtr &expr : block.groupBy) {
        analyzeExpr(expr, Context { &scope, Clause::GroupBy });
        TypeRules::requireComparable(expr->type);
    }
    if (block.distinct)
        for (const SelectItem &item : block.items)
            TypeRules::requireComparable(item.expr->type);
    if (block.having)
        analyzeExpr(block.having, Context { &scope, Clause::Having });
}

// An ANSI join: its ON sees the items joined since the last comma (and enclosing queries),
// and an outer join makes its optional side's columns nullable.
void Analyzer::analyzeJoin(QueryBlock &block, std::size_t chainStart, std::size_t index,
                           const Scope &scope)
{
    FromItem &item = *block.from[index];
    if (item.join == FromItem::Join::Left || item.join == FromItem::Join::Full)
        item.outerJoined = true;
    if (item.join == FromItem::Join::Right || item.join == FromItem::Join::Full)
        for (std::size_t i = chainStart; i < index; ++i)
            block.from[i]->outerJoined = true;
    if (item.natural)
        item.usingColumns = commonColumns(block, chainStart, index);
    if (!item.usingColumns.empty()) {
        joinUsing(block, chainStart, index);
        return;
    }
    if (!item.on)
        return;
    Scope joined { scope.parent, {}, &block };
    for (std::size_t i = chainStart; i <= index; ++i)
        joined.items.push_back(block.from[i].get());
    analyzeExpr(item.on, Context { &joined, Clause::On });
}

void Analyzer::expandStars(QueryBlock &block, const Scope &scope)
{
    if (std::none_of(block.items.begin(), block.items.end(),
                     [](const SelectItem &item) { return item.star; }))
        return;
    std::vector<SelectItem> items;
    for (SelectItem &item : block.items) {
        if (!item.star) {
            items.push_back(std::move(item));
            continue;
        }
        // The USING join's merged columns come first among the columns of the join.
        std::vector<SelectItem> merged;
        const FromItem *mergedBefore = nullptr; // the first item of the USING join's chain
        if (item.starQualifier.empty() && !block.usingColumns.empty()) {
            std::size_t joins = 0;
            std::size_t usingJoin = 0;
            for (std::size_t i = 0; i < block.from.size(); ++i)
                if (!block.from[i]->usingColumns.empty()) {
                    ++joins;
                    usingJoin = i;
                }
            if (joins > 1)
                throw OracleError(3001, "unimplemented feature: * over several USING joins");
            merged = usingColumnItems(block, usingJoin);
            std::size_t chainStart = usingJoin;
            while (block.from[chainStart]->join != FromItem::Join::Comma)
                --chainStart;
            mergedBefore = block.from[chainStart].get();
        }
        std::vector<FromItem *> sources;
        for (FromItem *from : scope.items)
            if (item.starQualifier.empty() || matchesQualifier(*from, item.starQualifier))
                sources.push_back(from);
        if (sources.empty())
            throw OracleError(904, quotedName(item.starQualifier) + ": invalid identifier");
        if (!item.starQualifier.empty() && sources.size() > 1)
            throw OracleError(918, "column ambiguously defined");
        for (FromItem *from : sources) {
            if (from == mergedBefore)
                for (SelectItem &column : merged) {
                    column.offset = item.offset;
                    items.push_back(std::move(column));
                }
            // A subquery whose columns share a name cannot be expanded unambiguously.
            for (std::size_t i = 0; i < from->columns.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (from->columns[i].name == from->columns[j].name)
                        throw OracleError(918, "column ambiguously defined");
            for (std::size_t i = 0; i < from->columns.size(); ++i) {
                if (mergedBy(&block, *from, from->columns[i].name)) {
                    if (!item.starQualifier.empty())
                        throw OracleError(3001,
                                          "unimplemented feature: t.* of an item joined "
                                          "with USING");
                    continue;
                }
                SelectItem column;
                column.offset = item.offset;
                column.expr = columnReference(*from, static_cast<int>(i));
                column.name = from->columns[i].name;
                column.sourceText = column.name;
                items.push_back(std::move(column));
            }
        }
    }
    block.items = std::move(items);
}

void Analyzer::mergeResultColumns(Query &query)
{
    auto termColumns = [](const Query::Term &term) {
        if (term.nested)
            return term.nested->columns;
        std::vector<ExposedColumn> columns;
        for (const SelectItem &item : term.block->items)
            columns.push_back(ExposedColumn { item.name, item.expr->type });
        return columns;
    };
    query.columns = termColumns(query.terms.front());
    for (std::size_t t = 1; t < query.terms.size(); ++t) {
        const std::vector<ExposedColumn> columns = termColumns(query.terms[t]);
        if (columns.size() != query.columns.size())
            throw OracleError(1789, "query block has incorrect number of result columns");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            DataType &merged = query.columns[i].type;
            if (merged == DataType::Unknown)
                merged = columns[i].type;
            else if (columns[i].type != DataType::Unknown && columns[i].type != merged)
                throw OracleError(1790,
                                  "expression must have same datatype as corresponding expression");
        }
    }
    // Every set operator but UNION ALL makes its rows distinct.
    if (std::any_of(query.operators.begin(), query.operators.end(),
                    [](SetOperator op) { return op != SetOperator::UnionAll; }))
        for (const ExposedColumn &column : query.columns)
            TypeRules::requireComparable(column.type);
}

// ORDER BY names a result column by position or by name (as the select list names it), or
// gives an expression over the FROM items of a simple query.
void Analyzer::analyzeOrderBy(Query &query, Scope *blockScope)
{
    for (OrderItem &item : query.orderBy) {
        const Expr &expr = *item.expr;
        if (expr.kind == ExprKind::Number
            && expr.text.find_first_not_of("0123456789") == std::string::npos) {
            const std::size_t position = expr.text.size() > 9 ? 0 : std::stoul(expr.text);
            if (position < 1 || position > query.columns.size())
                throw OracleError(1785,
                                  "ORDER BY item must be the number of a SELECT-list expression");
            item.position = static_cast<int>(position);
            item.expr.reset();
            TypeRules::requireComparable(query.columns[position - 1].type);
            continue;
        }
        if (expr.kind == ExprKind::Column && expr.name.size() == 1 && !expr.outerJoin) {
            int matches = 0;
            for (std::size_t i = 0; i < query.columns.size(); ++i) {
                if (query.columns[i].name == expr.name.front()) {
                    ++matches;
                    item.position = static_cast<int>(i) + 1;
                }
            }
            if (matches > 1)
                throw OracleError(960, "ambiguous column naming in select list");
            if (matches == 1) {
                item.expr.reset();
                TypeRules::requireComparable(query.columns[item.position - 1].type);
                continue;
            }
        }
        if (!blockScope) {
            if (expr.kind == ExprKind::Column)
                throw OracleError(904, quotedName(expr.name) + ": invalid identifier");
            throw OracleError(1785, "ORDER BY item must be the number of a SELECT-list expression");
        }
        analyzeExpr(item.expr, Context { blockScope, Clause::OrderBy });
        TypeRules::requireComparable(item.expr->type);
        const QueryBlock &block = *blockScope->block;
        if (block.distinct
            && std::none_of(block.items.begin(), block.items.end(), [&](const SelectItem &select) {
                   return sameExpr(*select.expr, *item.expr);
               }))
            throw OracleError(1791, "not a SELECTed expression");
    }
}

// In a query block with GROUP BY or a group function, every column of the block's own FROM
// items must sit inside a group function or a GROUP BY expression.
void Analyzer::checkGrouping(QueryBlock &block, const Query &query, const Scope &scope)
{
    if (!block.aggregate && block.groupBy.empty())
        return;
    block.aggregate = true;
    for (const SelectItem &item : block.items)
        checkGrouped(*item.expr, block);
    if (block.having)
        checkGrouped(*block.having, block);
    if (scope.block == &block)
        for (const OrderItem &item : query.orderBy)
            if (item.expr)
                checkGrouped(*item.expr, block);
}

void Analyzer::checkGrouped(const Expr &expr, const QueryBlock &block)
{
    for (const ExprPtr &group : block.groupBy)
        if (sameExpr(expr, *group))
            return;
    switch (expr.kind) {
    case ExprKind::Function:
        if (expr.builtin && expr.builtin->aggregate)
            return;
        break;
    case ExprKind::Over:
        // The window's function reads the block's groups: its arguments are grouped values.
        for (const ExprPtr &arg : expr.args[0]->args)
            checkGrouped(*arg, block);
        for (std::size_t i = 1; i < expr.args.size(); ++i)
            checkGrouped(*expr.args[i], block);
        return;
    case ExprKind::Column:
    case ExprKind::Pseudo:
        if ((expr.source && block.owns(expr.source)) || expr.text == "ROWNUM") {
            if (block.groupBy.empty())
                throw OracleError(937, "not a single-group group function");
            throw OracleError(979, "not a GROUP BY expression");
        }
        return;
    case ExprKind::Subquery:
    case ExprKind::Exists:
        return;
    default:
        break;
    }
    for (const ExprPtr &arg : expr.args)
        checkGrouped(*arg, block);
}

// ---------------------------------------------------------------------------------------------
// DML and blocks

void Analyzer::analyzeInsert(Statement &statement)
{
    FromItem &target = *statement.target;
    resolveTarget(target);
    if (!statement.columnsWritten) {
        for (const ExposedColumn &column : target.columns)
            statement.columns.push_back(column.name);
    } else {
        for (std::size_t i = 0; i < statement.columns.size(); ++i) {
            const std::string &name = statement.columns[i];
            if (std::none_of(target.columns.begin(), target.columns.end(),
                             [&](const ExposedColumn &column) { return column.name == name; }))
                throw OracleError(904, quotedName({ name }) + ": invalid identifier");
            for (std::size_t j = 0; j < i; ++j)
                if (statement.columns[j] == name)
                    throw OracleError(957, "duplicate column name");
        }
    }
    std::size_t count = statement.values.size();
    if (statement.query) {
        analyzeQuery(*statement.query, nullptr);
        count = statement.query->columns.size();
    } else {
        const Scope none {};
        for (ExprPtr &value : statement.values)
            analyzeExpr(value, Context { &none, Clause::Values });
    }
    if (count < statement.columns.size())
        throw OracleError(947, "not enough values");
    if (count > statement.columns.size())
        throw OracleError(913, "too many values");
}

void Analyzer::analyzeUpdate(Statement &statement)
{
    FromItem &target = *statement.target;
    resolveTarget(target);
    const Scope scope { nullptr, { &target }, nullptr };
    for (std::size_t i = 0; i < statement.assignments.size(); ++i) {
        Assignment &assignment = statement.assignments[i];
        const std::vector<std::string> qualifier(assignment.column.begin(),
                                                 assignment.column.end() - 1);
        const std::string &name = assignment.column.back();
        const bool known = std::any_of(target.columns.begin(), target.columns.end(),
                                       [&](const ExposedColumn &c) { return c.name == name; });
        if (!known || (!qualifier.empty() && !matchesQualifier(target, qualifier)))
            throw OracleError(904, quotedName(assignment.column) + ": invalid identifier");
        for (std::size_t j = 0; j < i; ++j)
            if (statement.assignments[j].columnName == name)
                throw OracleError(957, "duplicate column name");
        assignment.columnName = name;
        analyzeExpr(assignment.value, Context { &scope, Clause::Set });
    }
    if (statement.where)
        analyzeExpr(statement.where, Context { &scope, Clause::Where });
}

void Analyzer::analyzeDelete(Statement &statement)
{
    FromItem &target = *statement.target;
    resolveTarget(target);
    const Scope scope { nullptr, { &target }, nullptr };
    if (statement.where)
        analyzeExpr(statement.where, Context { &scope, Clause::Where });
}

void Analyzer::analyzeBlock(Statement &statement)
{
    for (BlockItem &step : statement.steps) {
        if (step.statement) {
            analyze(*step.statement);
            continue;
        }
        const RoutineDef *routine = findRoutine(step.name);
        if (!routine)
            failPls(step.offset,
                    "PLS-00201: identifier '" + dottedName(step.name) + "' must be declared");
        if (!routine->procedure)
            failPls(step.offset,
                    "PLS-00221: '" + routine->name + "' is not a procedure or is undefined");
        const auto count = static_cast<int>(step.args.size());
        if (count < routine->requiredArguments
            || count > static_cast<int>(routine->argumentTypes.size()))
            failPls(step.offset,
                    "PLS-00306: wrong number or types of arguments in call to '" + routine->name
                        + "'");
        step.routine = routine;
        const Scope none {};
        for (ExprPtr &arg : step.args)
            analyzeExpr(arg, Context { &none, Clause::Arguments });
    }
}

} // namespace platform::db::oracle
