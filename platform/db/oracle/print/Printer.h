#pragma once

#include "platform/db/oracle/syntax/Statement.h"

#include <string>
#include <vector>

namespace platform::db::oracle {

// Writes SQLite SQL from a (transformed) tree. Binds become ?1, ?2, ... in order of first
// appearance, one slot per name; binds() names each slot. The printer writes what the tree
// holds: before the transforms it shows Oracle's constructs, which the transform tests read.
class Printer
{
public:
    // SELECT, INSERT, UPDATE or DELETE.
    static std::string print(const Statement &statement, std::vector<std::string> &binds);
    // "SELECT e1, e2, ..." for the arguments of a procedure call.
    static std::string printValues(const std::vector<ExprPtr> &values,
                                   std::vector<std::string> &binds);

private:
    explicit Printer(std::vector<std::string> &binds);

    void statement(const Statement &statement);
    void query(const Query &query);
    void queryTerm(const Query::Term &term);
    void block(const QueryBlock &block);
    void fromItem(const FromItem &item);
    void orderItem(const OrderItem &item);
    void expr(const Expr &expr, int minPrecedence = 0);
    void exprBody(const Expr &expr);
    void list(const std::vector<ExprPtr> &exprs, std::size_t first, std::size_t end);
    void column(const Expr &expr);
    void bind(const std::string &name);
    void stringLiteral(const std::string &value);
    static int precedence(const Expr &expr);

    std::string m_out;
    std::vector<std::string> &m_binds;
};

} // namespace platform::db::oracle
