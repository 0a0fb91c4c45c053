#include "platform/db/oracle/print/SqliteDialect.h"

#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/print/Identifiers.h"
#include "platform/db/oracle/print/Printer.h"

namespace platform::db::oracle {

void SqliteDialect::identifier(std::string &out, std::string_view name) const
{
    Identifiers::append(out, name);
}

void SqliteDialect::resultName(std::string &out, std::string_view name) const
{
    Identifiers::append(out, name);
}

void SqliteDialect::systemColumn(std::string &out, std::string_view name) const
{
    Identifiers::append(out, name);
}

void SqliteDialect::nullLiteral(std::string &out, DataType) const
{
    out += "NULL";
}

std::string_view SqliteDialect::stringPrefix(DataType) const
{
    return {};
}

// Oracle's own form: the transforms turn a DATE literal into the date's text before this.
void SqliteDialect::dateLiteral(Printer &printer, const std::string &text) const
{
    printer.write("DATE ");
    printer.stringLiteral(text.substr(0, 10));
}

// SQLite takes no parenthesized member in a compound SELECT.
std::string_view SqliteDialect::compoundMemberOpening() const
{
    return "SELECT * FROM (";
}

// SQLite's parser holds about 100 symbols, some 15 levels of subqueries. One that deep and
// independent of its enclosing query means the same as a view named before the statement,
// whose own text starts afresh.
bool SqliteDialect::subqueryAsView(int depth) const
{
    return depth >= MaxNestedSubqueries;
}

// The engine registers every runtime function under its own name.
const ServerFunction *SqliteDialect::functionForm(std::string_view) const
{
    return nullptr;
}

// ora_listagg takes the keys' order as letters: D or A, then F or L for the NULLs.
void SqliteDialect::listagg(Printer &printer, const Expr &e, std::size_t firstKey) const
{
    printer.write(e.text);
    printer.write("(");
    printer.list(e.args, 0, firstKey);
    std::string order;
    for (const WindowOrder &key : e.windowOrder) {
        order += key.descending ? 'D' : 'A';
        order += key.nullsFirst ? 'F' : 'L';
    }
    printer.write(", ");
    printer.stringLiteral(order);
    printer.write(", ");
    printer.list(e.args, firstKey, e.args.size());
    printer.write(")");
}

void SqliteDialect::regexpLike(Printer &printer, const Expr &e) const
{
    printer.write(runtime::RegexpLike);
    printer.write("(");
    printer.list(e.args, 0, e.args.size());
    if (!e.text.empty()) {
        printer.write(", ");
        printer.stringLiteral(e.text);
    }
    printer.write(")");
}

} // namespace platform::db::oracle
