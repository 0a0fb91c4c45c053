#pragma once

#include "platform/db/oracle/print/PrintDialect.h"

namespace platform::db::oracle {

// The server engine's PostgreSQL: binds $1, $2, ...; the runtime functions are the server's
// own where they behave as Oracle's, else those of its runtime schema (ServerFunctions).
//
// PostgreSQL folds unquoted names to lower case, where Oracle folds them to upper case: the
// server's objects are stored in lower case, so an Oracle name as it comes out of the
// analysis (upper case unless it was quoted) is printed quoted in lower case, and every
// result column is named exactly as Oracle names it ("VALOR"), as are the columns read back
// from a subquery in FROM.
class PostgresDialect final : public PrintDialect
{
public:
    void identifier(std::string &out, std::string_view name) const override;
    void resultName(std::string &out, std::string_view name) const override;
    void systemColumn(std::string &out, std::string_view name) const override;
    char bindMarker() const override { return '$'; }

    void nullLiteral(std::string &out, DataType type) const override;
    std::string_view stringPrefix(DataType type) const override;
    void dateLiteral(Printer &printer, const std::string &text) const override;

    std::string_view isOperator() const override;
    std::string_view likeWithoutEscape() const override;
    std::string_view commaJoin() const override;
    std::string_view compoundMemberOpening() const override { return "("; }
    bool subqueryAsView(int) const override { return false; }

    const ServerFunction *functionForm(std::string_view name) const override;
    void listagg(Printer &printer, const Expr &expr, std::size_t firstKey) const override;
    void regexpLike(Printer &printer, const Expr &expr) const override;
};

} // namespace platform::db::oracle
