#pragma once

#include "platform/db/oracle/print/PrintDialect.h"

namespace platform::db::oracle {

// The embedded engine's SQLite: binds ?1, ?2, ...; the runtime functions are the engine's own,
// registered under the names the transforms give them.
class SqliteDialect final : public PrintDialect
{
public:
    void identifier(std::string &out, std::string_view name) const override;
    void resultName(std::string &out, std::string_view name) const override;
    void systemColumn(std::string &out, std::string_view name) const override;
    char bindMarker() const override { return '?'; }

    void nullLiteral(std::string &out, DataType type) const override;
    std::string_view stringPrefix(DataType type) const override;
    void dateLiteral(Printer &printer, const std::string &text) const override;

    std::string_view isOperator() const override { return " IS "; }
    std::string_view likeWithoutEscape() const override { return {}; }
    std::string_view commaJoin() const override { return ", "; }
    std::string_view compoundMemberOpening() const override;
    bool subqueryAsView(int depth) const override;

    const ServerFunction *functionForm(std::string_view name) const override;
    void listagg(Printer &printer, const Expr &expr, std::size_t firstKey) const override;
    void regexpLike(Printer &printer, const Expr &expr) const override;

private:
    // Independent subqueries nested deeper than this become views before the statement.
    static constexpr int MaxNestedSubqueries = 8;
};

} // namespace platform::db::oracle
