#pragma once

#include "platform/db/oracle/DataType.h"
#include "platform/db/oracle/Dialect.h"
#include "platform/db/oracle/syntax/Expr.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::db::oracle {

class Printer;
struct ServerFunction;

// What one engine writes differently. The printer walks the tree the same way for both and
// asks its dialect at each of these points. Hooks that only add text take the output; those
// that print subexpressions take the printer.
class PrintDialect
{
public:
    static const PrintDialect &of(Dialect dialect);

    virtual ~PrintDialect() = default;

    // A table, an alias or a table's column.
    virtual void identifier(std::string &out, std::string_view name) const = 0;
    // A result column, also as a subquery's column.
    virtual void resultName(std::string &out, std::string_view name) const = 0;
    // A column the engine keeps for each row (rowid, ctid).
    virtual void systemColumn(std::string &out, std::string_view name) const = 0;
    // Before a bind's slot number.
    virtual char bindMarker() const = 0;

    virtual void nullLiteral(std::string &out, DataType type) const = 0;
    // Before a string literal of the type.
    virtual std::string_view stringPrefix(DataType type) const = 0;
    // A date from its canonical text, "YYYY-MM-DD HH24:MI:SS".
    virtual void dateLiteral(Printer &printer, const std::string &text) const = 0;

    // Oracle's a IS b of the transforms, true also when both are NULL.
    virtual std::string_view isOperator() const = 0;
    // After a LIKE without ESCAPE: Oracle has none.
    virtual std::string_view likeWithoutEscape() const = 0;
    // Between the items of a comma list in FROM.
    virtual std::string_view commaJoin() const = 0;
    // Opens a parenthesized member of a compound query.
    virtual std::string_view compoundMemberOpening() const = 0;
    // Whether an independent subquery this deep is written as a view before the statement.
    virtual bool subqueryAsView(int depth) const = 0;

    // How a runtime function's call is written; nullptr for a plain call.
    virtual const ServerFunction *functionForm(std::string_view name) const = 0;
    // LISTAGG(text, delimiter) WITHIN GROUP (ORDER BY keys); the keys are the arguments
    // from firstKey on.
    virtual void listagg(Printer &printer, const Expr &expr, std::size_t firstKey) const = 0;
    virtual void regexpLike(Printer &printer, const Expr &expr) const = 0;
};

} // namespace platform::db::oracle
