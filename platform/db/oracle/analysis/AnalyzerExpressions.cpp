#include "platform/db/oracle/analysis/Analyzer.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/analysis/TypeRules.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

// Characters of UTF-8 text: every byte that does not continue a character starts one.
std::size_t characterCount(const std::string &text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

} // namespace

void Analyzer::analyzeExpr(ExprPtr &expr, const Context &context)
{
    Expr &e = *expr;
    switch (e.kind) {
    case ExprKind::Column:
        resolveColumn(expr, context);
        return;
    case ExprKind::Pseudo:
        if (e.text == "ROWID")
            resolveRowid(e, context);
        if (e.text == "ROWNUM") {
            // Numbered as the block's rows are fetched: the transform reads it there.
            if (!context.scope->block
                || (context.clause != Clause::Select && context.clause != Clause::Where))
                throw OracleError(
                    3001, "unimplemented feature: ROWNUM outside the select list and WHERE");
            context.scope->block->readsRownum = true;
        }
        break;
    case ExprKind::Function:
        resolveFunction(e, context);
        break;
    case ExprKind::Over:
        resolveAnalytic(e, context);
        break;
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InQuery:
        for (ExprPtr &arg : e.args)
            analyzeExpr(arg, context);
        analyzeQuery(*e.query, context.scope);
        if (e.kind != ExprKind::Exists && e.query->columns.size() != 1)
            throw OracleError(913, "too many values");
        break;
    case ExprKind::Like:
        for (ExprPtr &arg : e.args)
            analyzeExpr(arg, context);
        // '' is NULL, which makes the comparison NULL rather than wrong.
        if (e.args.size() > 2 && e.args[2]->kind == ExprKind::String && !e.args[2]->text.empty()
            && characterCount(e.args[2]->text) != 1)
            throw OracleError(1425, "escape character must be character string of length 1");
        break;
    default:
        for (ExprPtr &arg : e.args)
            analyzeExpr(arg, context);
        break;
    }
    e.type = TypeRules::infer(e, m_bindTypes);
}

Analyzer::ColumnMatch Analyzer::findColumn(const Scope &scope,
                                           const std::vector<std::string> &name) const
{
    const std::vector<std::string> qualifier(name.begin(), name.end() - 1);
    const std::string &column = name.back();
    ColumnMatch match;
    for (FromItem *item : scope.items) {
        if (!qualifier.empty() && !matchesQualifier(*item, qualifier))
            continue;
        if (!qualifier.empty() && match.qualifierFound)
            throw OracleError(918, "column ambiguously defined");
        match.qualifierFound = !qualifier.empty();
        for (std::size_t i = 0; i < item->columns.size(); ++i) {
            if (item->columns[i].name != column)
                continue;
            if (const UsingColumn *merged = mergedBy(scope.block, *item, column)) {
                if (qualifier.empty())
                    continue;
                if (merged->natural)
                    throw OracleError(25155, "column used in NATURAL join cannot have qualifier");
                throw OracleError(25154, "column part of USING clause cannot have qualifier");
            }
            if (match.item)
                throw OracleError(918, "column ambiguously defined");
            match.item = item;
            match.index = static_cast<int>(i);
        }
    }
    if (qualifier.empty() && scope.block)
        for (const UsingColumn &merged : scope.block->usingColumns) {
            const bool visible
                = std::all_of(merged.merged.begin(), merged.merged.end(), [&](FromItem *item) {
                      return std::find(scope.items.begin(), scope.items.end(), item)
                          != scope.items.end();
                  });
            if (merged.name != column || !visible)
                continue;
            if (match.item || match.usingColumn)
                throw OracleError(918, "column ambiguously defined");
            match.usingColumn = &merged;
        }
    return match;
}

void Analyzer::resolveColumn(ExprPtr &expr, const Context &context)
{
    Expr &e = *expr;
    for (const Scope *scope = context.scope; scope; scope = scope->parent) {
        const ColumnMatch match = findColumn(*scope, e.name);
        if (match.usingColumn) {
            if (e.outerJoin)
                throw OracleError(25156, "old style outer join (+) cannot be used with ANSI joins");
            expr = match.usingColumn->value->clone();
            return;
        }
        if (match.item) {
            if (e.outerJoin) {
                if (context.clause == Clause::On)
                    throw OracleError(25156,
                                      "old style outer join (+) cannot be used with ANSI joins");
                if (context.clause != Clause::Where || !context.scope->block)
                    throw OracleError(30563, "outer join operator (+) is not allowed here");
                if (scope != context.scope)
                    throw OracleError(1705,
                                      "an outer join cannot be specified on a correlation column");
            }
            e.source = match.item;
            e.columnIndex = match.index;
            e.type = match.item->columns[static_cast<std::size_t>(match.index)].type;
            match.item->referenced = true;
            return;
        }
        if (match.qualifierFound)
            break;
    }
    if (!e.outerJoin && e.name.size() >= 2 && resolveRoutineCall(e)) {
        e.type = TypeRules::infer(e, m_bindTypes);
        return;
    }
    if (context.clause == Clause::Values)
        throw OracleError(984, "column not allowed here");
    if (context.clause == Clause::Arguments)
        failPls(e.offset, "PLS-00201: identifier '" + dottedName(e.name) + "' must be declared");
    throw OracleError(904, quotedName(e.name) + ": invalid identifier");
}

void Analyzer::resolveRowid(Expr &e, const Context &context)
{
    FromItem *item = nullptr;
    if (e.name.empty()) {
        if (context.scope->items.size() > 1)
            throw OracleError(918, "column ambiguously defined");
        if (!context.scope->items.empty())
            item = context.scope->items.front();
    } else {
        for (const Scope *scope = context.scope; scope && !item; scope = scope->parent)
            for (FromItem *candidate : scope->items)
                if (matchesQualifier(*candidate, e.name)) {
                    if (item)
                        throw OracleError(918, "column ambiguously defined");
                    item = candidate;
                }
    }
    if (!item) {
        std::vector<std::string> name = e.name;
        name.push_back("ROWID");
        throw OracleError(904, quotedName(name) + ": invalid identifier");
    }
    if (item->kind != FromItem::Kind::Table || item->table->view)
        throw OracleError(1445,
                          "cannot select ROWID from, or sample, a join view without a "
                          "key-preserved table");
    e.source = item;
    item->referenced = true;
}

const RoutineDef *Analyzer::findRoutine(const std::vector<std::string> &name) const
{
    if (name.size() == 2)
        return m_catalog.findRoutine(name[0], "", name[1]);
    if (name.size() == 3)
        return m_catalog.findRoutine(name[0], name[1], name[2]);
    return nullptr;
}

bool Analyzer::resolveRoutineCall(Expr &e)
{
    const RoutineDef *routine = findRoutine(e.name);
    if (!routine)
        return false;
    if (routine->procedure)
        throw OracleError(904, quotedName(e.name) + ": invalid identifier");
    if (routine->requiredArguments > 0)
        throw OracleError(909, "invalid number of arguments");
    e.kind = ExprKind::Function;
    e.routine = routine;
    e.text = dottedName(e.name);
    return true;
}

void Analyzer::resolveFunction(Expr &e, const Context &context)
{
    Context argumentContext = context;
    const auto count = static_cast<int>(e.args.size() - e.windowOrder.size()) + (e.star ? 1 : 0);
    if (e.name.size() == 1) {
        const std::string &name = e.name.front();
        const BuiltinDef *def = BuiltinDef::find(name);
        if (!def) {
            if (BuiltinDef::isUnsupported(name))
                throw OracleError(3001, "unimplemented feature: " + name);
            throw OracleError(904, quotedName(e.name) + ": invalid identifier");
        }
        if (e.star && def->id != Builtin::Count)
            throw OracleError(936, "missing expression");
        if (count < def->minArguments || count > def->maxArguments)
            throw OracleError(909, "invalid number of arguments");
        if (count > def->maxSupported)
            throw OracleError(3001,
                              "unimplemented feature: " + name + " with " + std::to_string(count)
                                  + " arguments");
        if (e.distinct && !def->aggregate)
            throw OracleError(30482, "DISTINCT option not allowed for this function");
        if (def->aggregate && !context.analytic) {
            if (context.clause != Clause::Select && context.clause != Clause::Having
                && context.clause != Clause::OrderBy)
                throw OracleError(934, "group function is not allowed here");
            if (context.inAggregate)
                throw OracleError(3001, "unimplemented feature: nested group functions");
            context.scope->block->aggregate = true;
            argumentContext.inAggregate = true;
        }
        if (def->id == Builtin::Listagg)
            prepareListagg(e);
        e.builtin = def;
        e.text = name;
    } else {
        const RoutineDef *routine = findRoutine(e.name);
        if (!routine || routine->procedure)
            throw OracleError(904, quotedName(e.name) + ": invalid identifier");
        if (e.star || e.distinct || count < routine->requiredArguments
            || count > static_cast<int>(routine->argumentTypes.size()))
            throw OracleError(909, "invalid number of arguments");
        e.routine = routine;
        e.text = dottedName(e.name);
    }
    argumentContext.analytic = false;
    for (ExprPtr &arg : e.args)
        analyzeExpr(arg, argumentContext);
    for (std::size_t i = e.args.size() - e.windowOrder.size(); i < e.args.size(); ++i)
        TypeRules::requireComparable(e.args[i]->type);
}

// LISTAGG(text [, delimiter]) WITHIN GROUP (ORDER BY ...): the delimiter is a constant, NULL
// when left out, so that the keys always start at the third argument.
void Analyzer::prepareListagg(Expr &e)
{
    if (e.windowOrder.empty())
        throw OracleError(3001, "unimplemented feature: LISTAGG without WITHIN GROUP");
    if (e.distinct)
        throw OracleError(3001, "unimplemented feature: LISTAGG (DISTINCT ...)");
    if (e.args.size() - e.windowOrder.size() == 1) {
        auto none = Expr::make(ExprKind::Null, e.offset);
        none->type = DataType::Varchar2;
        e.args.insert(e.args.begin() + 1, std::move(none));
        return;
    }
    const ExprKind delimiter = e.args[1]->kind;
    if (delimiter != ExprKind::String && delimiter != ExprKind::Null && delimiter != ExprKind::Bind)
        throw OracleError(30496, "Argument should be a constant.");
}

// A ranking function, or a group function over a window. Windows are computed once the
// block's rows (and groups) are known, so they appear only in the select list and ORDER BY.
void Analyzer::resolveAnalytic(Expr &e, const Context &context)
{
    if ((context.clause != Clause::Select && context.clause != Clause::OrderBy)
        || context.inAggregate)
        throw OracleError(30483, "window  functions are not allowed here");
    Expr &function = *e.args[0];
    const std::string name = function.name.size() == 1 ? function.name.front() : "";
    if (name == "ROW_NUMBER" || name == "RANK" || name == "DENSE_RANK") {
        if (!function.args.empty() || function.star || function.distinct)
            throw OracleError(909, "invalid number of arguments");
        if (e.windowOrder.empty())
            throw OracleError(30485, "missing ORDER BY expression in the analytic clause");
        if (!e.text.empty())
            throw OracleError(3001, "unimplemented feature: a window frame for " + name);
        function.text = name;
        function.type = DataType::Number;
    } else {
        const BuiltinDef *def = name.empty() ? nullptr : BuiltinDef::find(name);
        if (!def || !def->aggregate)
            throw OracleError(3001,
                              "unimplemented feature: " + dottedName(function.name)
                                  + " as an analytic function");
        if (function.distinct)
            throw OracleError(3001, "unimplemented feature: DISTINCT in an analytic function");
        if (def->id == Builtin::Listagg)
            throw OracleError(3001, "unimplemented feature: LISTAGG as an analytic function");
        Context functionContext = context;
        functionContext.analytic = true;
        analyzeExpr(e.args[0], functionContext);
    }
    for (std::size_t i = 1; i < e.args.size(); ++i) {
        analyzeExpr(e.args[i], context);
        TypeRules::requireComparable(e.args[i]->type);
    }
}

} // namespace platform::db::oracle
