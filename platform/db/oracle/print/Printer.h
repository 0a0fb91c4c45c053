#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Dialect.h"
#include "platform/db/oracle/syntax/Statement.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::oracle {

class PrintDialect;

// Writes SQLite or PostgreSQL SQL from a (transformed) tree. Binds become numbered slots
// (?1 or $1, ...) in order of first appearance, one slot per name; binds names each slot. The
// printer writes what the tree holds: before the transforms it shows Oracle's constructs,
// which the transform tests read.
//
// The walk is the same for both engines; what each writes differently is its PrintDialect's
// (SqliteDialect, PostgresDialect).
class Printer
{
public:
    // SELECT, INSERT, UPDATE or DELETE.
    static std::string print(const Statement &statement, std::vector<std::string> &binds,
                             Dialect dialect = Dialect::Sqlite);
    // "SELECT e1, e2, ..." for the arguments of a procedure call (SQLite).
    static std::string printValues(const std::vector<ExprPtr> &values,
                                   std::vector<std::string> &binds);
    // "SELECT schema.routine(e1, e2, ...)" for a procedure call on the server.
    static std::string printCall(const RoutineDef &routine, const std::vector<ExprPtr> &args,
                                 std::vector<std::string> &binds);

    // SQLite's operator precedence, loosest first; atoms bind tightest.
    enum Precedence {
        OrLevel = 1,
        AndLevel,
        NotLevel,
        ComparisonLevel,
        AdditiveLevel = 6,
        MultiplicativeLevel,
        ConcatLevel,
        UnaryLevel,
        AtomLevel,
    };

    // What a dialect's hooks write with; only the printer itself makes one.
    void write(std::string_view text);
    void stringLiteral(std::string_view value);
    void expr(const Expr &expr, int minPrecedence = 0);
    void list(const std::vector<ExprPtr> &exprs, std::size_t first, std::size_t end);
    // ORDER BY the args from first on; the NULLs of each key are placed as Oracle places them,
    // whatever the engine's default.
    void sortKeys(const Expr &expr, std::size_t first);

private:
    Printer(std::vector<std::string> &binds, const PrintDialect &dialect);

    std::string text(); // the statement, after the views it needs
    void statement(const Statement &statement);
    void subquery(const Query &query); // one level deeper
    void parenthesizedSubquery(const Query &query); // (query), or (SELECT * FROM view)
    bool asView(const Query &query) const;
    std::string view(const Query &query); // adds the view, returns its name
    void query(const Query &query);
    void queryTerm(const Query::Term &term);
    void block(const QueryBlock &block);
    void fromClause(const std::vector<std::unique_ptr<FromItem>> &from);
    void joinedItem(const FromItem &item); // the item with its join and ON
    void fromItem(const FromItem &item);
    void orderItem(const OrderItem &item);
    void exprBody(const Expr &expr);
    void column(const Expr &expr);
    void function(const Expr &expr);
    void window(const Expr &expr); // function OVER (...)
    void bind(const std::string &name);
    void identifier(std::string_view name); // a table, an alias or a table's column
    void resultName(std::string_view name); // a result column, also as a subquery's column
    static int precedence(const Expr &expr);

    std::string m_out;
    std::vector<std::string> m_views; // "ora_view_N AS (query)", inner ones first
    int m_subqueryDepth = 0;
    std::vector<std::string> &m_binds;
    const PrintDialect &m_dialect;
};

} // namespace platform::db::oracle
