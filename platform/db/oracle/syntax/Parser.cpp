#include "platform/db/oracle/syntax/Parser.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/syntax/Keywords.h"
#include "platform/db/oracle/syntax/SourcePosition.h"

namespace platform::db::oracle {

Parser::NestingGuard::NestingGuard(Parser &parser)
    : m_parser(parser)
{
    if (++m_parser.m_nesting > MaxNesting)
        m_parser.unsupported("statements nested this deeply");
}

Parser::NestingGuard::~NestingGuard()
{
    --m_parser.m_nesting;
}

Parser::Parser(std::string_view sql, const std::vector<Token> &tokens)
    : m_sql(sql)
    , m_tokens(tokens)
    , m_closing(tokens.size(), tokens.size() - 1)
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::LeftParen) {
            open.push_back(i);
        } else if (tokens[i].kind == TokenKind::RightParen && !open.empty()) {
            m_closing[open.back()] = i;
            open.pop_back();
        }
    }
}

const Token &Parser::peek(int ahead) const
{
    const std::size_t index = m_pos + static_cast<std::size_t>(ahead);
    return index < m_tokens.size() ? m_tokens[index] : m_tokens.back();
}

const Token &Parser::advance()
{
    const Token &token = peek();
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return token;
}

bool Parser::accept(TokenKind kind)
{
    if (peek().kind != kind)
        return false;
    advance();
    return true;
}

bool Parser::acceptWord(std::string_view word)
{
    if (!peek().isWord(word))
        return false;
    advance();
    return true;
}

void Parser::expect(TokenKind kind, int code, const char *message)
{
    if (!accept(kind))
        fail(code, message);
}

void Parser::expectWord(std::string_view word, int code, const char *message)
{
    if (!acceptWord(word))
        fail(code, message);
}

bool Parser::atIdentifier() const
{
    const Token &token = peek();
    return token.kind == TokenKind::QuotedIdentifier
        || (token.kind == TokenKind::Word && !Keywords::isReserved(token.text));
}

std::string Parser::identifier()
{
    return advance().text;
}

void Parser::fail(int code, const std::string &message) const
{
    if (m_inBlock && code != 3001)
        failInBlock(peek());
    throw OracleError(code, message);
}

void Parser::unsupported(const std::string &construct) const
{
    throw OracleError(3001, "unimplemented feature: " + construct);
}

void Parser::failInBlock(const Token &token) const
{
    const std::string symbol = token.kind == TokenKind::End
        ? std::string("end-of-file")
        : std::string(m_sql.substr(static_cast<std::size_t>(token.offset),
                                   static_cast<std::size_t>(token.length)));
    throw OracleError(6550,
                      sourcePosition(m_sql, token.offset) + ": PLS-00103: Encountered the symbol \""
                          + symbol + "\"");
}

void Parser::refuseNamedArgument() const
{
    // The catalog knows a routine's argument types, not their names.
    if ((peek().kind == TokenKind::Word || peek().kind == TokenKind::QuotedIdentifier)
        && peek(1).kind == TokenKind::Arrow)
        unsupported("named arguments (=>) in routine calls");
}

std::string Parser::sourceText(std::size_t firstToken, std::size_t endToken) const
{
    std::string text;
    for (std::size_t i = firstToken; i < endToken && i < m_tokens.size(); ++i) {
        const Token &token = m_tokens[i];
        for (char c : m_sql.substr(static_cast<std::size_t>(token.offset),
                                   static_cast<std::size_t>(token.length)))
            text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

Statement Parser::parseStatement()
{
    const Token &first = peek();
    if (first.isWord("BEGIN"))
        return parseBlock();
    Statement statement = parseSqlStatement();
    if (peek().kind == TokenKind::Semicolon)
        fail(911, "invalid character");
    if (peek().kind != TokenKind::End)
        fail(933, "SQL command not properly ended");
    return statement;
}

Statement Parser::parseSqlStatement()
{
    const Token &first = peek();
    if (atQueryStart()) {
        Statement statement;
        statement.kind = Statement::Kind::Select;
        statement.query = parseQuery(true);
        return statement;
    }
    if (first.isWord("INSERT"))
        return parseInsert();
    if (first.isWord("UPDATE"))
        return parseUpdate();
    if (first.isWord("DELETE"))
        return parseDelete();
    if (first.isWord("COMMIT") || first.isWord("ROLLBACK")) {
        Statement statement;
        statement.kind
            = first.isWord("COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback;
        advance();
        acceptWord("WORK");
        if (peek().isWord("TO") || peek().isWord("FORCE") || peek().isWord("COMMENT"))
            unsupported(statement.kind == Statement::Kind::Commit ? "COMMIT options"
                                                                  : "ROLLBACK TO SAVEPOINT");
        return statement;
    }
    if (first.kind == TokenKind::Word && Keywords::isUnsupportedStatement(first.text))
        unsupported(first.text);
    fail(900, "invalid SQL statement");
}

std::unique_ptr<FromItem> Parser::parseDmlTarget()
{
    auto target = std::make_unique<FromItem>();
    target->offset = peek().offset;
    target->tableName = parseTableName();
    if (atIdentifier() && !peek().isWord("RETURNING") && !peek().isWord("LOG")) {
        target->alias = identifier();
        target->aliasWritten = true;
    }
    return target;
}

Statement Parser::parseInsert()
{
    advance(); // INSERT
    if (peek().isWord("ALL") || peek().isWord("FIRST"))
        unsupported("multitable INSERT");
    expectWord("INTO", 925, "missing INTO keyword");
    Statement statement;
    statement.kind = Statement::Kind::Insert;
    statement.target = parseDmlTarget();
    if (peek().kind == TokenKind::LeftParen && !peek(1).isWord("SELECT")
        && peek(1).kind != TokenKind::LeftParen) {
        advance();
        statement.columnsWritten = true;
        do {
            if (!atIdentifier())
                fail(904, "invalid identifier");
            statement.columns.push_back(identifier());
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
    }
    if (acceptWord("VALUES")) {
        expect(TokenKind::LeftParen, 906, "missing left parenthesis");
        do {
            statement.values.push_back(requireValue(parseValue()));
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
    } else if (atQueryStart()) {
        statement.query = parseQuery(true);
    } else {
        fail(926, "missing VALUES keyword");
    }
    if (peek().isWord("RETURNING") || peek().isWord("LOG"))
        unsupported(peek().text + " clause");
    return statement;
}

Statement Parser::parseUpdate()
{
    advance(); // UPDATE
    Statement statement;
    statement.kind = Statement::Kind::Update;
    statement.target = parseDmlTarget();
    expectWord("SET", 971, "missing SET keyword");
    do {
        if (peek().kind == TokenKind::LeftParen)
            unsupported("UPDATE of a column list");
        Assignment assignment;
        assignment.offset = peek().offset;
        if (!atIdentifier())
            fail(904, "invalid identifier");
        assignment.column.push_back(identifier());
        while (accept(TokenKind::Dot)) {
            if (peek().kind != TokenKind::Word && peek().kind != TokenKind::QuotedIdentifier)
                fail(904, "invalid identifier");
            assignment.column.push_back(identifier());
        }
        expect(TokenKind::Equal, 927, "missing equal sign");
        if (peek().isWord("DEFAULT"))
            unsupported("DEFAULT in SET");
        assignment.value = requireValue(parseValue());
        statement.assignments.push_back(std::move(assignment));
    } while (accept(TokenKind::Comma));
    if (acceptWord("WHERE"))
        statement.where = requireCondition(parseCondition());
    if (peek().isWord("RETURNING") || peek().isWord("LOG"))
        unsupported(peek().text + " clause");
    return statement;
}

Statement Parser::parseDelete()
{
    advance(); // DELETE
    acceptWord("FROM");
    Statement statement;
    statement.kind = Statement::Kind::Delete;
    statement.target = parseDmlTarget();
    if (acceptWord("WHERE"))
        statement.where = requireCondition(parseCondition());
    if (peek().isWord("RETURNING") || peek().isWord("LOG"))
        unsupported(peek().text + " clause");
    return statement;
}

Statement Parser::parseBlock()
{
    advance(); // BEGIN
    m_inBlock = true;
    Statement block;
    block.kind = Statement::Kind::Block;
    bool any = false;
    while (!peek().isWord("END") || !any) {
        if (peek().kind == TokenKind::End || peek().isWord("END"))
            failInBlock(peek());
        any = true;
        if (acceptWord("NULL")) {
            if (!accept(TokenKind::Semicolon))
                failInBlock(peek());
            continue;
        }
        block.steps.push_back(parseBlockStep());
        if (!accept(TokenKind::Semicolon))
            failInBlock(peek());
    }
    advance(); // END
    if (peek().kind == TokenKind::Word && !Keywords::isReserved(peek().text))
        advance(); // END label
    if (!accept(TokenKind::Semicolon) || peek().kind != TokenKind::End)
        failInBlock(peek());
    return block;
}

BlockItem Parser::parseBlockStep()
{
    BlockItem step;
    step.offset = peek().offset;
    const Token &first = peek();
    if (first.isWord("INSERT") || first.isWord("UPDATE") || first.isWord("DELETE")
        || first.isWord("COMMIT") || first.isWord("ROLLBACK")) {
        // A statement inside a block reports its own SQL errors.
        m_inBlock = false;
        step.statement = std::make_unique<Statement>(parseSqlStatement());
        m_inBlock = true;
        return step;
    }
    if (first.isWord("SELECT"))
        unsupported("SELECT inside a PL/SQL block");
    if (first.kind == TokenKind::Word && Keywords::isUnsupportedBlockStatement(first.text))
        unsupported("PL/SQL " + first.text + " statement");
    // Nothing can be declared, so a target of := is a bind or a name the block cannot hold.
    if (first.kind == TokenKind::Bind && peek(1).kind == TokenKind::Assign)
        unsupported("PL/SQL assignment");
    if (first.kind != TokenKind::QuotedIdentifier
        && (first.kind != TokenKind::Word || Keywords::isReserved(first.text)))
        failInBlock(first);
    step.name.push_back(identifier());
    while (accept(TokenKind::Dot)) {
        if (peek().kind != TokenKind::Word && peek().kind != TokenKind::QuotedIdentifier)
            failInBlock(peek());
        step.name.push_back(identifier());
    }
    if (peek().kind == TokenKind::Assign)
        unsupported("PL/SQL assignment");
    if (accept(TokenKind::LeftParen)) {
        if (!accept(TokenKind::RightParen)) {
            do {
                refuseNamedArgument();
                step.args.push_back(requireValue(parseValue()));
            } while (accept(TokenKind::Comma));
            if (!accept(TokenKind::RightParen))
                failInBlock(peek());
        }
    }
    return step;
}

} // namespace platform::db::oracle
