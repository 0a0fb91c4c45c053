#pragma once

#include "platform/db/oracle/syntax/Statement.h"
#include "platform/db/oracle/syntax/Token.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::oracle {

// Turns the tokens of one Oracle statement into a syntax tree. Grammar errors raise
// OracleError with Oracle's codes (ORA-00933, ORA-00936, ORA-00923, ORA-00907, ORA-00900,
// PLS-00103 inside blocks); constructs the engine does not implement raise ORA-03001 naming
// them. Statements, queries and expressions are parsed in three source files.
class Parser
{
public:
    // tokens must come from Lexer::tokenize(sql) and hold no bad token.
    Parser(std::string_view sql, const std::vector<Token> &tokens);

    // The whole text as one statement: SQL without a terminator, or an anonymous block.
    Statement parseStatement();

    // Nesting of parentheses, subqueries and operators that recursion may reach, and the
    // height of an expression tree: bounded so that no input exhausts the stack.
    static constexpr int MaxNesting = 600;
    static constexpr int MaxDepth = 1000;

private:
    // Counts one level of recursion for as long as it lives.
    class NestingGuard
    {
    public:
        explicit NestingGuard(Parser &parser);
        ~NestingGuard();
        NestingGuard(const NestingGuard &) = delete;
        NestingGuard &operator=(const NestingGuard &) = delete;

    private:
        Parser &m_parser;
    };

    // Tokens.
    const Token &peek(int ahead = 0) const;
    const Token &advance();
    bool accept(TokenKind kind);
    bool acceptWord(std::string_view word);
    void expect(TokenKind kind, int code, const char *message);
    void expectWord(std::string_view word, int code, const char *message);
    bool atIdentifier() const; // an unreserved word or a quoted identifier
    std::string identifier(); // takes one, upper-casing an unquoted word
    [[noreturn]] void fail(int code, const std::string &message) const;
    [[noreturn]] void unsupported(const std::string &construct) const;
    [[noreturn]] void failInBlock(const Token &token) const; // PLS-00103
    void refuseNamedArgument() const; // name => value, at the start of an argument
    std::string sourceText(std::size_t firstToken, std::size_t endToken) const;

    // Statements (Parser.cpp).
    Statement parseSqlStatement();
    Statement parseInsert();
    Statement parseUpdate();
    Statement parseDelete();
    Statement parseBlock();
    BlockItem parseBlockStep();
    std::unique_ptr<FromItem> parseDmlTarget();

    // Queries (ParserQueries.cpp).
    std::unique_ptr<Query> parseQuery(bool allowOrderBy);
    Query::Term parseQueryTerm();
    std::unique_ptr<QueryBlock> parseQueryBlock();
    SelectItem parseSelectItem();
    std::unique_ptr<FromItem> parseFromItem();
    bool parseJoin(QueryBlock &block); // an ANSI join after a FROM item; false at none
    std::vector<std::string> parseTableName();
    OrderItem parseOrderItem();
    bool atQueryStart() const; // SELECT, WITH, or ( opening a query

    // The WITH clause (ParserWith.cpp): each reference to a named query is parsed afresh from
    // the query's text, so that it becomes a subquery in FROM of its own.
    void parseWithClause(Query &query);
    std::optional<std::size_t> findNamedQuery(const std::string &name) const;
    std::unique_ptr<Query> expandNamedQuery(std::size_t index);
    int matchingParenthesis(int ahead) const; // the ) closing the ( at peek(ahead)

    // Expressions (ParserExpressions.cpp).
    ExprPtr parseCondition(); // a condition, or a value in parentheses
    ExprPtr parseAnd();
    ExprPtr parseNot();
    ExprPtr parsePredicate();
    ExprPtr parseRegexpLike();
    ExprPtr parseValue(); // + - ||
    ExprPtr parseTerm(); // * /
    ExprPtr parseUnary();
    ExprPtr parsePrimary();
    ExprPtr parseName();
    ExprPtr parseFunctionCall(ExprPtr name);
    ExprPtr parseTrim(ExprPtr name);
    ExprPtr parseCast(ExprPtr name);
    void parseCastType(Expr &cast);
    int parseTypeSize();
    ExprPtr parseOver(ExprPtr function); // ParserWindows.cpp
    void parseWithinGroup(Expr &listagg);
    void parseSortKeys(Expr &node);
    std::string parseWindowFrame();
    std::string parseFrameBound();
    ExprPtr parseCase();
    ExprPtr parseExtract(ExprPtr name);
    ExprPtr parseDateLiteral();
    ExprPtr requireValue(ExprPtr expr) const;
    ExprPtr requireCondition(ExprPtr expr) const;
    ExprPtr finish(ExprPtr node) const; // sets the depth, bounded by MaxDepth

    std::string_view m_sql;
    const std::vector<Token> &m_tokens;
    std::size_t m_pos = 0;
    std::vector<std::size_t> m_closing; // for each (, the index of its ) or of the End token
    int m_nesting = 0;

    struct NamedQuery
    {
        std::string name;
        std::vector<std::string> columns; // WITH name (columns) AS, empty if none
        std::size_t body = 0; // the token ( opening the query
    };
    std::vector<NamedQuery> m_namedQueries; // in scope, outer ones first
    std::vector<std::string> m_definingNames; // the WITH queries being parsed
    std::size_t m_expandedTokens = 0; // tokens parsed again for references to named queries
    bool m_inBlock = false;
};

} // namespace platform::db::oracle
