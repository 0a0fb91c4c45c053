#include "platform/db/oracle/print/PostgresDialect.h"

#include "platform/db/oracle/RegexpOptions.h"
#include "platform/db/oracle/print/Identifiers.h"
#include "platform/db/oracle/print/Printer.h"
#include "platform/db/oracle/print/ServerFunctions.h"

namespace platform::db::oracle {

void PostgresDialect::identifier(std::string &out, std::string_view name) const
{
    Identifiers::appendServer(out, name);
}

void PostgresDialect::resultName(std::string &out, std::string_view name) const
{
    Identifiers::appendQuoted(out, name);
}

// The server's own name (ctid), which no quotes may hide.
void PostgresDialect::systemColumn(std::string &out, std::string_view name) const
{
    out += name;
}

// The server types a bare NULL as text, which a number or a date cannot meet.
void PostgresDialect::nullLiteral(std::string &out, DataType type) const
{
    if (type == DataType::Unknown) {
        out += "NULL";
        return;
    }
    out += "CAST(NULL AS ";
    out += serverType(type);
    out += ')';
}

// A date's canonical text, typed so that the server never reads it as text.
std::string_view PostgresDialect::stringPrefix(DataType type) const
{
    return type == DataType::Date ? "TIMESTAMP " : "";
}

void PostgresDialect::dateLiteral(Printer &printer, const std::string &text) const
{
    printer.write("TIMESTAMP ");
    printer.stringLiteral(text);
}

// SQLite's IS compares NULLs as equal; so does the server's IS NOT DISTINCT FROM.
std::string_view PostgresDialect::isOperator() const
{
    return " IS NOT DISTINCT FROM ";
}

// The server's default escape is '\'.
std::string_view PostgresDialect::likeWithoutEscape() const
{
    return " ESCAPE ''";
}

// On the server a join's condition sees only the items joined before it, never those of an
// earlier comma: the plain items are cross joins there.
std::string_view PostgresDialect::commaJoin() const
{
    return " CROSS JOIN ";
}

const ServerFunction *PostgresDialect::functionForm(std::string_view name) const
{
    return ServerFunctions::find(name);
}

// STRING_AGG, its length checked as Oracle's.
void PostgresDialect::listagg(Printer &printer, const Expr &e, std::size_t firstKey) const
{
    printer.write("talmo_ora.ora_listagg_result(STRING_AGG(");
    printer.list(e.args, 0, firstKey);
    printer.sortKeys(e, firstKey);
    printer.write("))");
}

// The options become the pattern's prefix. A NULL pattern makes the whole pattern NULL, and
// the condition with it.
void PostgresDialect::regexpLike(Printer &printer, const Expr &e) const
{
    printer.write("(");
    printer.expr(*e.args[0], Printer::ComparisonLevel + 1);
    printer.write(" ~ (");
    printer.stringLiteral(RegexpOptions::parse(e.text).serverPrefix());
    printer.write(" || ");
    printer.expr(*e.args[1], Printer::ConcatLevel + 1);
    printer.write("))");
}

} // namespace platform::db::oracle
