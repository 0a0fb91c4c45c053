/*
 * Turns a statement tree into SQL text in one recursive walk that appends to m_out. Statements
 * lead to queries, queries to blocks, and blocks to FROM items and expressions; an expression that
 * holds a subquery leads back to query(). Text that differs between engines comes from the
 * PrintDialect, whose hooks may call back into the printer. Two results build up beside the text:
 * bind names in the caller's vector, and subqueries moved out into named views. text() joins the
 * views and m_out, so it has to come last, once per printer.
 */
#include "platform/db/oracle/print/Printer.h"

#include "platform/db/oracle/analysis/Correlation.h"
#include "platform/db/oracle/print/Identifiers.h"
#include "platform/db/oracle/print/PrintDialect.h"
#include "platform/db/oracle/print/ServerFunctions.h"

#include <algorithm>
#include <utility>

namespace platform::db::oracle {

namespace {

// Each text carries its own spaces, so callers append it directly between the operands. Is falls
// through to the single space at the end, because exprBody() asks the dialect for that operator
// instead.
const char *operatorText(Operator op)
{
    switch (op) {
    case Operator::Add:
        return " + ";
    case Operator::Subtract:
        return " - ";
    case Operator::Multiply:
        return " * ";
    case Operator::Divide:
        return " / ";
    case Operator::Equal:
        return " = ";
    case Operator::NotEqual:
        return " <> ";
    case Operator::Less:
        return " < ";
    case Operator::LessEqual:
        return " <= ";
    case Operator::Greater:
        return " > ";
    case Operator::GreaterEqual:
        return " >= ";
    case Operator::Is: // PrintDialect::isOperator
        break;
    }
    return " ";
}

// Oracle's MINUS becomes EXCEPT, the name that both SQLite and PostgreSQL use for the same set
// difference.
const char *setOperatorText(SetOperator op)
{
    switch (op) {
    case SetOperator::UnionAll:
        return " UNION ALL ";
    case SetOperator::Union:
        return " UNION ";
    case SetOperator::Minus:
        return " EXCEPT ";
    case SetOperator::Intersect:
        return " INTERSECT ";
    }
    return " ";
}

// Comma yields nothing because fromClause() has already written " FROM " or the dialect's comma
// text before the item.
const char *joinText(FromItem::Join join)
{
    switch (join) {
    case FromItem::Join::Comma:
        return "";
    case FromItem::Join::Cross:
        return " CROSS JOIN ";
    case FromItem::Join::Inner:
        return " JOIN ";
    case FromItem::Join::Left:
        return " LEFT JOIN ";
    case FromItem::Join::Right:
        return " RIGHT JOIN ";
    case FromItem::Join::Full:
        return " FULL JOIN ";
    }
    return " ";
}

} // namespace

// Both arguments are kept by reference and must outlive the printer. Bind names go straight into
// the caller's vector.
Printer::Printer(std::vector<std::string> &binds, const PrintDialect &dialect)
    : m_binds(binds)
    , m_dialect(dialect)
{
}

std::string Printer::print(const Statement &statement, std::vector<std::string> &binds,
                           Dialect dialect)
{
    Printer printer(binds, PrintDialect::of(dialect));
    printer.statement(statement);
    return printer.text();
}

// The select list is preset in m_out and not built from a tree, but text() still puts any views
// that the values needed in front of it.
std::string Printer::printValues(const std::vector<ExprPtr> &values,
                                 std::vector<std::string> &binds)
{
    Printer printer(binds, PrintDialect::of(Dialect::Sqlite));
    printer.m_out = "SELECT ";
    printer.list(values, 0, values.size());
    return printer.text();
}

std::string Printer::printCall(const RoutineDef &routine, const std::vector<ExprPtr> &args,
                               std::vector<std::string> &binds)
{
    Printer printer(binds, PrintDialect::of(Dialect::Postgres));
    printer.m_out = "SELECT " + routine.serverName() + '(';
    printer.list(args, 0, args.size());
    printer.m_out += ')';
    return printer.text();
}

// Without views the buffer is moved out, which leaves the printer spent. With views the result is
// "WITH ora_view_1 AS (...), ora_view_2 AS (...) " and then the statement.
std::string Printer::text()
{
    if (m_views.empty())
        return std::move(m_out);
    std::string text = "WITH ";
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_views[i];
    }
    return text + ' ' + m_out;
}

// The depth counts only queries entered through here. Members of a set operation and a lone nested
// term go through query() directly and stay on the level of their parent.
void Printer::subquery(const Query &query)
{
    ++m_subqueryDepth;
    this->query(query);
    --m_subqueryDepth;
}

// The view is read through a SELECT in parentheses because this text stands where an expression,
// IN or EXISTS expects a subquery, and a bare view name would not do there.
void Printer::parenthesizedSubquery(const Query &query)
{
    if (asView(query)) {
        const std::string name = view(query);
        m_out += "(SELECT * FROM " + name + ')';
        return;
    }
    m_out += '(';
    subquery(query);
    m_out += ')';
}

// A query that reads columns of an enclosing query has to stay in place, since a view at the head
// of the statement cannot see them. The depth test comes first, so the tree is searched only when
// the dialect wants a view at this depth.
bool Printer::asView(const Query &query) const
{
    return m_dialect.subqueryAsView(m_subqueryDepth) && !readsEnclosingQuery(query);
}

// Prints the query into a fresh buffer and then puts the enclosing text back, so callers can go on
// appending where they were. Binds met inside take their slots at this point of the walk, although
// the view's text ends up ahead of the statement; the explicit slot numbers keep them matched.
std::string Printer::view(const Query &query)
{
    std::string enclosing = std::exchange(m_out, "(");
    // The view's text stands by itself, so its nesting is counted from zero again and the
    // enclosing depth is restored afterwards.
    const int depth = std::exchange(m_subqueryDepth, 0);
    this->query(query);
    m_out += ')';
    m_subqueryDepth = depth;
    // The number is taken after the query is printed. A view needed inside this one has been
    // stored by then: the inner one becomes ora_view_1 and this one ora_view_2, so each view is
    // defined before the view that reads it.
    std::string name = "ora_view_" + std::to_string(m_views.size() + 1);
    m_views.push_back(name + " AS " + std::exchange(m_out, std::move(enclosing)));
    return name;
}

// SELECT and INSERT return from their cases, while UPDATE and DELETE break out to share the WHERE
// at the end. A block, COMMIT or ROLLBACK adds no text.
void Printer::statement(const Statement &statement)
{
    switch (statement.kind) {
    case Statement::Kind::Select:
        query(*statement.query);
        return;
    case Statement::Kind::Insert:
        m_out += "INSERT INTO " + statement.target->sqlName + " (";
        for (std::size_t i = 0; i < statement.columns.size(); ++i) {
            if (i > 0)
                m_out += ", ";
            identifier(statement.columns[i]);
        }
        m_out += ") ";
        if (statement.query) {
            query(*statement.query);
        } else {
            m_out += "VALUES (";
            list(statement.values, 0, statement.values.size());
            m_out += ')';
        }
        return;
    case Statement::Kind::Update:
        m_out += "UPDATE " + statement.target->sqlName + " AS ";
        identifier(statement.target->alias);
        m_out += " SET ";
        for (std::size_t i = 0; i < statement.assignments.size(); ++i) {
            if (i > 0)
                m_out += ", ";
            // The assigned column is written without the table's alias, which PostgreSQL does not
            // accept on the left side of SET.
            identifier(statement.assignments[i].columnName);
            m_out += " = ";
            expr(*statement.assignments[i].value);
        }
        break;
    case Statement::Kind::Delete:
        m_out += "DELETE FROM " + statement.target->sqlName + " AS ";
        identifier(statement.target->alias);
        break;
    case Statement::Kind::Block:
    case Statement::Kind::Commit:
    case Statement::Kind::Rollback:
        return;
    }
    if (statement.where) {
        m_out += " WHERE ";
        expr(*statement.where);
    }
}

// Prints the terms with the set operators between them, operators[i - 1] standing before term i,
// and then the ORDER BY of the whole query.
void Printer::query(const Query &query)
{
    // A lone nested query normally prints without a wrapper, and this query's ORDER BY simply
    // follows it. When both have an ORDER BY that would put two in a row, so the nested one is
    // wrapped by queryTerm() as a compound member.
    const bool wrapsNested = query.terms.size() == 1 && query.terms.front().nested
        && !query.orderBy.empty() && !query.terms.front().nested->orderBy.empty();
    if (query.terms.size() == 1 && query.terms.front().nested && !wrapsNested) {
        this->query(*query.terms.front().nested);
    } else {
        for (std::size_t i = 0; i < query.terms.size(); ++i) {
            if (i > 0)
                m_out += setOperatorText(query.operators[i - 1]);
            queryTerm(query.terms[i]);
        }
    }
    for (std::size_t i = 0; i < query.orderBy.size(); ++i) {
        m_out += i == 0 ? " ORDER BY " : ", ";
        orderItem(query.orderBy[i]);
    }
}

void Printer::queryTerm(const Query::Term &term)
{
    if (term.block) {
        block(*term.block);
        return;
    }
    const Query &nested = *term.nested;
    // A nested query with one term and no ordering adds nothing, so it is unwrapped, through
    // several levels if need be. Any other keeps its own grouping: in A EXCEPT (B UNION C),
    // dropping it would change which rows are removed.
    if (nested.terms.size() == 1 && nested.orderBy.empty()) {
        queryTerm(nested.terms.front());
        return;
    }
    m_out += m_dialect.compoundMemberOpening();
    query(nested);
    m_out += ')';
}

void Printer::block(const QueryBlock &block)
{
    m_out += block.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < block.items.size(); ++i) {
        if (i > 0)
            m_out += ", ";
        const SelectItem &item = block.items[i];
        expr(*item.expr);
        // The alias is quoted here directly, not through the dialect's identifier(). References to
        // it from outside a derived table go through resultName(), which has to produce a name
        // that matches.
        if (item.printAlias) {
            m_out += " AS ";
            Identifiers::appendQuoted(m_out, item.name);
        }
    }
    fromClause(block.from);
    if (block.where) {
        m_out += " WHERE ";
        expr(*block.where);
    }
    for (std::size_t i = 0; i < block.groupBy.size(); ++i) {
        m_out += i == 0 ? " GROUP BY " : ", ";
        expr(*block.groupBy[i]);
    }
    if (block.having) {
        m_out += " HAVING ";
        expr(*block.having);
    }
    // A negative limit means none. Zero is a real limit and prints LIMIT 0.
    if (block.rowLimit >= 0)
        m_out += " LIMIT " + std::to_string(block.rowLimit);
}

// Splits the list into groups, each a comma item with the joins that follow it, and prints them in
// order. For a, b RIGHT JOIN c the groups are [0, 1) and [1, 3), and the second is printed as (b
// RIGHT JOIN c). The first group needs no parentheses, as nothing stands to its left.
void Printer::fromClause(const std::vector<std::unique_ptr<FromItem>> &from)
{
    for (std::size_t first = 0; first < from.size();) {
        // The item after a comma with the ANSI joins that follow it.
        std::size_t end = first + 1;
        while (end < from.size() && from[end]->join != FromItem::Join::Comma)
            ++end;
        m_out += first == 0 ? " FROM " : m_dialect.commaJoin();
        // Joins associate to the left: a RIGHT or FULL join keeps the rows of its own left
        // side only when joined before the items of the comma list meet them.
        const bool parenthesize = first > 0
            && std::any_of(from.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                           from.begin() + static_cast<std::ptrdiff_t>(end),
                           [](const std::unique_ptr<FromItem> &item) {
                               return item->join == FromItem::Join::Right
                                   || item->join == FromItem::Join::Full;
                           });
        if (parenthesize)
            m_out += '(';
        for (std::size_t i = first; i < end; ++i)
            joinedItem(*from[i]);
        if (parenthesize)
            m_out += ')';
        first = end;
    }
}

void Printer::joinedItem(const FromItem &item)
{
    m_out += joinText(item.join);
    fromItem(item);
    if (item.on) {
        m_out += " ON ";
        expr(*item.on);
    }
}

void Printer::fromItem(const FromItem &item)
{
    if (item.kind == FromItem::Kind::Derived) {
        // A derived table moved into a view keeps its alias, so column references to it print the
        // same either way.
        if (asView(*item.derived)) {
            const std::string name = view(*item.derived);
            m_out += name;
        } else {
            m_out += '(';
            subquery(*item.derived);
            m_out += ')';
        }
        m_out += ' ';
        identifier(item.alias);
        return;
    }
    m_out += item.sqlName;
    // An alias equal to the table's name is left out, since the table already answers to that
    // name.
    if (item.alias != item.sqlName) {
        m_out += ' ';
        identifier(item.alias);
    }
}

// Without an expression the key is a result column's position. NULLS FIRST or LAST is written only
// when the item sets it; otherwise the engine's default applies.
void Printer::orderItem(const OrderItem &item)
{
    if (item.expr)
        expr(*item.expr);
    else
        m_out += std::to_string(item.position);
    if (item.descending)
        m_out += " DESC";
    if (item.nulls == OrderItem::Nulls::First)
        m_out += " NULLS FIRST";
    else if (item.nulls == OrderItem::Nulls::Last)
        m_out += " NULLS LAST";
}

// The kinds left to the default enclose themselves, such as calls, CASE, CAST and subqueries, or
// are single tokens, so they never get extra parentheses.
int Printer::precedence(const Expr &expr)
{
    switch (expr.kind) {
    case ExprKind::Or:
        return OrLevel;
    case ExprKind::And:
        return AndLevel;
    case ExprKind::Not:
        return NotLevel;
    case ExprKind::Compare:
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::Like:
    case ExprKind::IsNull:
        return ComparisonLevel;
    case ExprKind::Arithmetic:
        return expr.op == Operator::Add || expr.op == Operator::Subtract ? AdditiveLevel
                                                                         : MultiplicativeLevel;
    case ExprKind::Concat:
        return ConcatLevel;
    case ExprKind::Negate:
        return UnaryLevel;
    default:
        return AtomLevel;
    }
}

// Parentheses appear only when the expression binds more loosely than its place requires. The
// default of 0 is below every level, which suits places already bounded by commas, keywords or
// parentheses.
void Printer::expr(const Expr &expr, int minPrecedence)
{
    const bool parenthesize = precedence(expr) < minPrecedence;
    if (parenthesize)
        m_out += '(';
    exprBody(expr);
    if (parenthesize)
        m_out += ')';
}

// Operands are printed with the lowest level they may have without parentheses: own admits the
// same level, own + 1 asks for a tighter one.
void Printer::exprBody(const Expr &e)
{
    const int own = precedence(e);
    switch (e.kind) {
    case ExprKind::Null:
        m_dialect.nullLiteral(m_out, e.type);
        return;
    case ExprKind::Number:
        m_out += e.text;
        return;
    case ExprKind::String:
        m_out += m_dialect.stringPrefix(e.type);
        stringLiteral(e.text);
        return;
    case ExprKind::DateLiteral:
        m_dialect.dateLiteral(*this, e.text);
        return;
    case ExprKind::Bind:
        bind(e.text);
        return;
    case ExprKind::Column:
        column(e);
        return;
    case ExprKind::Pseudo:
        if (e.source) {
            identifier(e.source->alias);
            m_out += '.';
        }
        m_out += e.text;
        return;
    case ExprKind::Function:
        function(e);
        return;
    case ExprKind::Case: {
        m_out += "CASE";
        std::size_t i = 0;
        if (e.caseOperand) {
            m_out += ' ';
            expr(*e.args[0]);
            i = 1;
        }
        // The args hold the operand if there is one, then WHEN/THEN pairs, then the ELSE value.
        // With an operand, two pairs and an ELSE there are 6 args: pairsEnd is 5 and the pairs
        // start at 1 and 3.
        const std::size_t pairsEnd = e.args.size() - (e.caseElse ? 1 : 0);
        for (; i < pairsEnd; i += 2) {
            m_out += " WHEN ";
            expr(*e.args[i]);
            m_out += " THEN ";
            expr(*e.args[i + 1]);
        }
        if (e.caseElse) {
            m_out += " ELSE ";
            expr(*e.args.back());
        }
        m_out += " END";
        return;
    }
    case ExprKind::Cast:
        m_out += "CAST(";
        expr(*e.args[0]);
        m_out += " AS " + e.text + ")";
        return;
    case ExprKind::Negate:
        m_out += '-';
        // Asking for an atom puts a nested negation in parentheses. Without them -(-x) would print
        // as --x, which starts an SQL comment.
        expr(*e.args[0], AtomLevel);
        return;
    case ExprKind::Arithmetic:
        // Operators of one level group to the left, so only the right operand needs a tighter
        // level: (a - b) - c prints as a - b - c, while a - (b - c) keeps its parentheses.
        expr(*e.args[0], own);
        m_out += operatorText(e.op);
        expr(*e.args[1], own + 1);
        return;
    case ExprKind::Concat:
        expr(*e.args[0], own);
        m_out += " || ";
        expr(*e.args[1], own + 1);
        return;
    case ExprKind::Compare:
        // Neither side may be a bare comparison, so (a = b) = c keeps its parentheses instead of
        // relying on how an engine groups comparisons.
        expr(*e.args[0], own + 1);
        m_out += e.op == Operator::Is ? m_dialect.isOperator() : operatorText(e.op);
        expr(*e.args[1], own + 1);
        return;
    case ExprKind::Between:
        expr(*e.args[0], own + 1);
        m_out += e.negated ? " NOT BETWEEN " : " BETWEEN ";
        // The tighter level also parenthesizes an AND inside a bound, so the AND written next can
        // only be the one that belongs to BETWEEN.
        expr(*e.args[1], own + 1);
        m_out += " AND ";
        expr(*e.args[2], own + 1);
        return;
    case ExprKind::InList:
        expr(*e.args[0], own + 1);
        m_out += e.negated ? " NOT IN (" : " IN (";
        // args[0] is the tested value, so the list starts at 1.
        list(e.args, 1, e.args.size());
        m_out += ')';
        return;
    case ExprKind::InQuery:
        expr(*e.args[0], own + 1);
        m_out += e.negated ? " NOT IN " : " IN ";
        parenthesizedSubquery(*e.query);
        return;
    case ExprKind::Like:
        expr(*e.args[0], own + 1);
        m_out += e.negated ? " NOT LIKE " : " LIKE ";
        expr(*e.args[1], own + 1);
        // The third argument is the escape character. Without one the dialect decides what
        // follows, because PostgreSQL takes a backslash as the escape by default and Oracle has no
        // default escape.
        if (e.args.size() > 2) {
            m_out += " ESCAPE ";
            expr(*e.args[2], own + 1);
        } else {
            m_out += m_dialect.likeWithoutEscape();
        }
        return;
    case ExprKind::RegexpLike:
        m_dialect.regexpLike(*this, e);
        return;
    case ExprKind::IsNull:
        expr(*e.args[0], own + 1);
        m_out += e.negated ? " IS NOT NULL" : " IS NULL";
        return;
    case ExprKind::Exists:
        m_out += "EXISTS ";
        parenthesizedSubquery(*e.query);
        return;
    case ExprKind::Not:
        m_out += "NOT ";
        // A comparison is level 4 and passes as it is, so NOT a = b prints without parentheses;
        // AND, OR and another NOT get them.
        expr(*e.args[0], own + 1);
        return;
    case ExprKind::And:
    case ExprKind::Or:
        for (std::size_t i = 0; i < e.args.size(); ++i) {
            if (i > 0)
                m_out += e.kind == ExprKind::And ? " AND " : " OR ";
            // Under AND an OR needs its parentheses to keep its meaning. A nested AND under AND
            // gets them too, which does no harm to the result.
            expr(*e.args[i], own + 1);
        }
        return;
    case ExprKind::Subquery:
        parenthesizedSubquery(*e.query);
        return;
    case ExprKind::Over:
        window(e);
        return;
    }
}

// The sort keys are the last args, and windowOrder has one entry for each, starting at 0, hence
// the index i - first. With no keys left nothing is written, not even ORDER BY.
void Printer::sortKeys(const Expr &e, std::size_t first)
{
    for (std::size_t i = first; i < e.args.size(); ++i) {
        m_out += i == first ? " ORDER BY " : ", ";
        expr(*e.args[i]);
        const WindowOrder &order = e.windowOrder[i - first];
        m_out += order.descending ? " DESC" : "";
        m_out += order.nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
}

// The args are the function, then partitionCount partition keys, then the sort keys. With 4 args
// and a partitionCount of 2, args 1 and 2 are the partition, and arg 3 is sorted by
// windowOrder[0].
void Printer::window(const Expr &e)
{
    expr(*e.args[0]);
    m_out += " OVER (";
    const auto partitionEnd = static_cast<std::size_t>(1 + e.partitionCount);
    if (e.partitionCount > 0) {
        m_out += "PARTITION BY ";
        list(e.args, 1, partitionEnd);
    }
    sortKeys(e, partitionEnd);
    // The text goes in unchanged after the sort keys, where SQL expects the window's frame.
    if (!e.text.empty())
        m_out += ' ' + e.text;
    m_out += ')';
}

// The range is half open: first is printed, end is not. An empty range writes nothing.
void Printer::list(const std::vector<ExprPtr> &exprs, std::size_t first, std::size_t end)
{
    for (std::size_t i = first; i < end; ++i) {
        if (i > first)
            m_out += ", ";
        expr(*exprs[i]);
    }
}

// A column without a source is printed from its name parts, joined by dots. With a source, the
// alias qualifies the column, whatever qualifier the name had.
void Printer::column(const Expr &e)
{
    if (!e.source) {
        for (std::size_t i = 0; i < e.name.size(); ++i) {
            if (i > 0)
                m_out += '.';
            identifier(e.name[i]);
        }
        return;
    }
    identifier(e.source->alias);
    m_out += '.';
    // A resolved column takes its name from the source's column list. A negative index means it is
    // not in that list, and the last part of the written name is used.
    const std::string &name = e.columnIndex >= 0
        ? e.source->columns[static_cast<std::size_t>(e.columnIndex)].name
        : e.name.back();
    // This test comes before the one on the index: a derived table's columns are result columns of
    // its query, so they are written by the rule for result names even when the index is negative.
    if (e.source->kind == FromItem::Kind::Derived)
        resultName(name);
    else if (e.columnIndex < 0)
        m_dialect.systemColumn(m_out, name);
    else
        identifier(name);
}

void Printer::function(const Expr &e)
{
    // Sort keys on a plain function mark an ordered aggregate, with the keys at the end of the
    // args. Given 3 args and 1 key, the dialect receives 2 as the index of the first key.
    if (!e.windowOrder.empty()) {
        m_dialect.listagg(*this, e, e.args.size() - e.windowOrder.size());
        return;
    }
    // A form replaces the whole call, separators included: PostgreSQL's form for Concat turns args
    // a and b into NULLIF(CONCAT(a, b), ''). A null result means the function is called under its
    // own name.
    if (const ServerFunction *form = m_dialect.functionForm(e.text)) {
        m_out += form->prefix;
        if (e.distinct)
            m_out += "DISTINCT ";
        for (std::size_t i = 0; i < e.args.size(); ++i) {
            if (i > 0)
                m_out += form->separator;
            expr(*e.args[i]);
        }
        m_out += form->suffix;
        return;
    }
    m_out += e.text;
    m_out += '(';
    if (e.star)
        m_out += '*';
    if (e.distinct)
        m_out += "DISTINCT ";
    list(e.args, 0, e.args.size());
    m_out += ')';
}

// Names are looked up in the caller's vector, so any it already holds keep their slots. Binds a,
// b, a on an empty vector print slots 1, 2, 1 and leave two names.
void Printer::bind(const std::string &name)
{
    const auto found = std::find(m_binds.begin(), m_binds.end(), name);
    // Taken before push_back, which may invalidate the iterator. For a new name this equals the
    // old size, the very index it is about to get.
    const std::size_t slot = found - m_binds.begin();
    if (found == m_binds.end())
        m_binds.push_back(name);
    m_out += m_dialect.bindMarker() + std::to_string(slot + 1);
}

void Printer::identifier(std::string_view name)
{
    m_dialect.identifier(m_out, name);
}

void Printer::resultName(std::string_view name)
{
    m_dialect.resultName(m_out, name);
}

void Printer::write(std::string_view text)
{
    m_out += text;
}

// A quote inside the value is doubled, so it's becomes 'it''s'. Every other character, a backslash
// included, is copied as it is; a form that needs more has to come from the dialect's prefix.
void Printer::stringLiteral(std::string_view value)
{
    m_out += '\'';
    for (char c : value) {
        if (c == '\'')
            m_out += '\'';
        m_out += c;
    }
    m_out += '\'';
}

} // namespace platform::db::oracle
