#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Dialect.h"
#include "platform/db/oracle/syntax/Statement.h"

#include <string>
#include <vector>

namespace platform::db::oracle {

// Writes SQLite or PostgreSQL SQL from a (transformed) tree. Binds become ?1, ?2, ... (SQLite)
// or $1, $2, ... (PostgreSQL) in order of first appearance, one slot per name; binds names
// each slot. The printer writes what the tree holds: before the transforms it shows Oracle's
// constructs, which the transform tests read.
//
// PostgreSQL folds unquoted names to lower case, where Oracle folds them to upper case: the
// server's objects are stored in lower case, so an Oracle name as it comes out of the
// analysis (upper case unless it was quoted) is printed quoted in lower case, and every
// result column is named exactly as Oracle names it ("VALOR"), as are the columns read back
// from a subquery in FROM.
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

private:
    Printer(std::vector<std::string> &binds, Dialect dialect);

    // Independent subqueries nested deeper than this in SQLite's text become views before the
    // statement.
    static constexpr int MaxNestedSubqueries = 8;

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
    void expr(const Expr &expr, int minPrecedence = 0);
    void exprBody(const Expr &expr);
    void list(const std::vector<ExprPtr> &exprs, std::size_t first, std::size_t end);
    void column(const Expr &expr);
    void function(const Expr &expr);
    void window(const Expr &expr); // function OVER (...)
    void listagg(const Expr &expr);
    void sortKeys(const Expr &expr, std::size_t first);
    void regexpLike(const Expr &expr); // a runtime function, or the server's ~
    void bind(const std::string &name);
    void stringLiteral(const std::string &value);
    void identifier(std::string_view name); // a table, an alias or a table's column
    void resultName(std::string_view name); // a result column, also as a subquery's column
    static int precedence(const Expr &expr);

    std::string m_out;
    std::vector<std::string> m_views; // "ora_view_N AS (query)", inner ones first
    int m_subqueryDepth = 0;
    std::vector<std::string> &m_binds;
    Dialect m_dialect;
};

} // namespace platform::db::oracle
