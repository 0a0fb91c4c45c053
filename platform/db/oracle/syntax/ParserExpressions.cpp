#include "platform/db/oracle/syntax/Parser.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RegexpOptions.h"
#include "platform/db/oracle/syntax/Keywords.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace platform::db::oracle {

namespace {

bool isComparison(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Equal:
    case TokenKind::NotEqual:
    case TokenKind::Less:
    case TokenKind::LessEqual:
    case TokenKind::Greater:
    case TokenKind::GreaterEqual:
        return true;
    default:
        return false;
    }
}

Operator comparisonOperator(TokenKind kind)
{
    switch (kind) {
    case TokenKind::NotEqual:
        return Operator::NotEqual;
    case TokenKind::Less:
        return Operator::Less;
    case TokenKind::LessEqual:
        return Operator::LessEqual;
    case TokenKind::Greater:
        return Operator::Greater;
    case TokenKind::GreaterEqual:
        return Operator::GreaterEqual;
    default:
        return Operator::Equal;
    }
}

// Functions whose arguments are not a plain list, and pseudo-columns the engine lacks.
bool hasSpecialSyntax(std::string_view name)
{
    return name == "TREAT" || name == "XMLAGG" || name == "XMLELEMENT";
}

bool isUnsupportedPseudoColumn(std::string_view name)
{
    return name == "CURRENT_DATE" || name == "CURRENT_TIMESTAMP" || name == "SYSTIMESTAMP"
        || name == "LOCALTIMESTAMP" || name == "SESSIONTIMEZONE" || name == "DBTIMEZONE";
}

} // namespace

ExprPtr Parser::finish(ExprPtr node) const
{
    node->setDepthFromArgs();
    if (node->depth > MaxDepth)
        unsupported("expressions nested this deeply");
    return node;
}

ExprPtr Parser::requireValue(ExprPtr expr) const
{
    // Only a parenthesized condition can reach a place that wants a value.
    if (expr->isCondition())
        throw OracleError(907, "missing right parenthesis");
    return expr;
}

ExprPtr Parser::requireCondition(ExprPtr expr) const
{
    if (!expr->isCondition())
        throw OracleError(920, "invalid relational operator");
    return expr;
}

ExprPtr Parser::parseCondition()
{
    NestingGuard guard(*this);
    ExprPtr first = parseAnd();
    if (!peek().isWord("OR"))
        return first;
    auto node = Expr::make(ExprKind::Or, first->offset);
    node->args.push_back(requireCondition(std::move(first)));
    while (acceptWord("OR"))
        node->args.push_back(requireCondition(parseAnd()));
    return finish(std::move(node));
}

ExprPtr Parser::parseAnd()
{
    ExprPtr first = parseNot();
    if (!peek().isWord("AND"))
        return first;
    auto node = Expr::make(ExprKind::And, first->offset);
    node->args.push_back(requireCondition(std::move(first)));
    while (acceptWord("AND"))
        node->args.push_back(requireCondition(parseNot()));
    return finish(std::move(node));
}

ExprPtr Parser::parseNot()
{
    NestingGuard guard(*this);
    if (!peek().isWord("NOT"))
        return parsePredicate();
    auto node = Expr::make(ExprKind::Not, advance().offset);
    node->args.push_back(requireCondition(parseNot()));
    return finish(std::move(node));
}

ExprPtr Parser::parsePredicate()
{
    if (peek().isWord("EXISTS")) {
        auto node = Expr::make(ExprKind::Exists, advance().offset);
        expect(TokenKind::LeftParen, 906, "missing left parenthesis");
        node->query = parseQuery(false);
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        return node;
    }
    if (peek().isWord("REGEXP_LIKE") && peek(1).kind == TokenKind::LeftParen)
        return parseRegexpLike();
    ExprPtr left = parseValue();
    if (left->isCondition())
        return left;
    const Token &token = peek();
    if (isComparison(token.kind)) {
        auto node = Expr::make(ExprKind::Compare, left->offset);
        node->op = comparisonOperator(advance().kind);
        if (peek().isWord("ANY") || peek().isWord("SOME") || peek().isWord("ALL"))
            unsupported("ANY, SOME and ALL comparisons");
        node->args.push_back(std::move(left));
        node->args.push_back(requireValue(parseValue()));
        return finish(std::move(node));
    }
    if (token.isWord("IS")) {
        advance();
        auto node = Expr::make(ExprKind::IsNull, left->offset);
        node->negated = acceptWord("NOT");
        if (peek().isWord("NAN") || peek().isWord("INFINITE") || peek().isWord("EMPTY")
            || peek().isWord("A") || peek().isWord("OF") || peek().isWord("JSON"))
            unsupported("IS " + peek().text);
        expectWord("NULL", 908, "missing NULL keyword");
        node->args.push_back(std::move(left));
        return finish(std::move(node));
    }
    bool negated = false;
    if (token.isWord("NOT")) {
        const Token &after = peek(1);
        if (!after.isWord("BETWEEN") && !after.isWord("IN") && !after.isWord("LIKE"))
            fail(920, "invalid relational operator");
        advance();
        negated = true;
    }
    if (acceptWord("BETWEEN")) {
        auto node = Expr::make(ExprKind::Between, left->offset);
        node->negated = negated;
        node->args.push_back(std::move(left));
        node->args.push_back(requireValue(parseValue()));
        expectWord("AND", 905, "missing keyword");
        node->args.push_back(requireValue(parseValue()));
        return finish(std::move(node));
    }
    if (acceptWord("IN")) {
        expect(TokenKind::LeftParen, 906, "missing left parenthesis");
        if (atQueryStart()) {
            auto node = Expr::make(ExprKind::InQuery, left->offset);
            node->negated = negated;
            node->args.push_back(std::move(left));
            node->query = parseQuery(false);
            expect(TokenKind::RightParen, 907, "missing right parenthesis");
            return finish(std::move(node));
        }
        auto node = Expr::make(ExprKind::InList, left->offset);
        node->negated = negated;
        node->args.push_back(std::move(left));
        do {
            node->args.push_back(requireValue(parseValue()));
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        return finish(std::move(node));
    }
    if (peek().isWord("LIKEC") || peek().isWord("LIKE2") || peek().isWord("LIKE4"))
        unsupported(peek().text);
    if (acceptWord("LIKE")) {
        auto node = Expr::make(ExprKind::Like, left->offset);
        node->negated = negated;
        node->args.push_back(std::move(left));
        node->args.push_back(requireValue(parseValue()));
        if (acceptWord("ESCAPE"))
            node->args.push_back(requireValue(parseValue()));
        return finish(std::move(node));
    }
    return left;
}

// REGEXP_LIKE(source, pattern [, match_parameter]) is a condition, not a function.
ExprPtr Parser::parseRegexpLike()
{
    auto node = Expr::make(ExprKind::RegexpLike, advance().offset);
    advance(); // (
    node->args.push_back(requireValue(parseValue()));
    if (!accept(TokenKind::Comma))
        fail(938, "not enough arguments for function");
    node->args.push_back(requireValue(parseValue()));
    if (accept(TokenKind::Comma)) {
        // The server's options are written from it when the statement is translated.
        if (peek().kind != TokenKind::String)
            unsupported("REGEXP_LIKE with a match parameter that is not a text literal");
        node->text = advance().text;
        RegexpOptions::parse(node->text);
    }
    if (peek().kind == TokenKind::Comma)
        fail(939, "too many arguments for function");
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    return finish(std::move(node));
}

ExprPtr Parser::parseValue()
{
    NestingGuard guard(*this);
    ExprPtr left = parseTerm();
    for (;;) {
        const TokenKind kind = peek().kind;
        if (kind != TokenKind::Plus && kind != TokenKind::Minus && kind != TokenKind::Concat)
            return left;
        advance();
        auto node = Expr::make(kind == TokenKind::Concat ? ExprKind::Concat : ExprKind::Arithmetic,
                               left->offset);
        node->op = kind == TokenKind::Minus ? Operator::Subtract : Operator::Add;
        node->args.push_back(requireValue(std::move(left)));
        node->args.push_back(requireValue(parseTerm()));
        left = finish(std::move(node));
    }
}

ExprPtr Parser::parseTerm()
{
    ExprPtr left = parseUnary();
    for (;;) {
        const TokenKind kind = peek().kind;
        if (kind != TokenKind::Star && kind != TokenKind::Slash)
            return left;
        advance();
        auto node = Expr::make(ExprKind::Arithmetic, left->offset);
        node->op = kind == TokenKind::Star ? Operator::Multiply : Operator::Divide;
        node->args.push_back(requireValue(std::move(left)));
        node->args.push_back(requireValue(parseUnary()));
        left = finish(std::move(node));
    }
}

ExprPtr Parser::parseUnary()
{
    NestingGuard guard(*this);
    if (peek().kind == TokenKind::Minus) {
        auto node = Expr::make(ExprKind::Negate, advance().offset);
        node->args.push_back(requireValue(parseUnary()));
        return finish(std::move(node));
    }
    if (accept(TokenKind::Plus))
        return requireValue(parseUnary());
    if (peek().isWord("PRIOR"))
        unsupported("CONNECT BY");
    return parsePrimary();
}

ExprPtr Parser::parsePrimary()
{
    const Token &token = peek();
    switch (token.kind) {
    case TokenKind::Number: {
        auto node = Expr::make(ExprKind::Number, token.offset);
        node->text = advance().text;
        return node;
    }
    case TokenKind::String: {
        auto node = Expr::make(ExprKind::String, token.offset);
        node->text = advance().text;
        return node;
    }
    case TokenKind::Bind: {
        auto node = Expr::make(ExprKind::Bind, token.offset);
        node->text = advance().text;
        return node;
    }
    case TokenKind::LeftParen: {
        if (atQueryStart()) {
            auto node = Expr::make(ExprKind::Subquery, advance().offset);
            node->query = parseQuery(false);
            expect(TokenKind::RightParen, 907, "missing right parenthesis");
            return node;
        }
        advance();
        ExprPtr inner = parseCondition();
        if (peek().kind == TokenKind::Comma)
            unsupported("expression lists");
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        return inner;
    }
    case TokenKind::QuotedIdentifier:
        return parseName();
    case TokenKind::Word:
        break;
    default:
        fail(936, "missing expression");
    }

    const std::string &word = token.text;
    if (word == "NULL")
        return Expr::make(ExprKind::Null, advance().offset);
    if (word == "DATE" && peek(1).kind == TokenKind::String)
        return parseDateLiteral();
    if ((word == "TIMESTAMP" || word == "INTERVAL") && peek(1).kind == TokenKind::String)
        unsupported(word + " literals");
    if (word == "CASE")
        return parseCase();
    if (word == "SYSDATE" || word == "USER" || word == "ROWID") {
        auto node = Expr::make(ExprKind::Pseudo, advance().offset);
        node->text = word;
        return node;
    }
    if (word == "ROWNUM") {
        auto node = Expr::make(ExprKind::Pseudo, advance().offset);
        node->text = word;
        return node;
    }
    if (word == "LEVEL")
        unsupported(word);
    if (word == "UID" || isUnsupportedPseudoColumn(word))
        unsupported(word);
    if (Keywords::isReserved(word))
        fail(936, "missing expression");
    return parseName();
}

ExprPtr Parser::parseName()
{
    auto node = Expr::make(ExprKind::Column, peek().offset);
    node->name.push_back(identifier());
    while (peek().kind == TokenKind::Dot) {
        advance();
        const Token &part = peek();
        if (part.isWord("ROWID")) {
            advance();
            node->kind = ExprKind::Pseudo;
            node->text = "ROWID";
            return node;
        }
        if (part.kind != TokenKind::Word && part.kind != TokenKind::QuotedIdentifier)
            fail(936, "missing expression");
        node->name.push_back(identifier());
    }
    if (node->name.size() > 3)
        fail(904, "invalid identifier");
    if (peek().kind == TokenKind::LeftParen) {
        if (node->name.size() == 1 && node->name.front() == "EXTRACT")
            return parseExtract(std::move(node));
        if (node->name.size() == 1 && node->name.front() == "TRIM")
            return parseTrim(std::move(node));
        if (node->name.size() == 1 && node->name.front() == "CAST")
            return parseCast(std::move(node));
        if (node->name.size() == 1 && hasSpecialSyntax(node->name.front()))
            unsupported(node->name.front());
        ExprPtr call = parseFunctionCall(std::move(node));
        if (peek().kind == TokenKind::OuterJoin)
            fail(30563, "outer join operator (+) is not allowed here");
        return call;
    }
    if (node->name.size() == 1 && isUnsupportedPseudoColumn(node->name.front()))
        unsupported(node->name.front());
    if (accept(TokenKind::OuterJoin))
        node->outerJoin = true;
    return node;
}

ExprPtr Parser::parseFunctionCall(ExprPtr node)
{
    node->kind = ExprKind::Function;
    advance(); // (
    if (accept(TokenKind::Star)) {
        node->star = true;
    } else if (peek().kind != TokenKind::RightParen) {
        if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
            node->distinct = true;
        else
            acceptWord("ALL");
        do {
            refuseNamedArgument();
            node->args.push_back(requireValue(parseValue()));
        } while (accept(TokenKind::Comma));
    }
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    if (peek().isWord("WITHIN") && node->name.size() == 1 && node->name.front() == "LISTAGG")
        parseWithinGroup(*node);
    if (peek().isWord("KEEP") || peek().isWord("WITHIN"))
        unsupported(peek().text + " clause of aggregate functions");
    node = finish(std::move(node));
    if (peek().isWord("OVER"))
        return parseOver(std::move(node));
    return node;
}

namespace {

ExprPtr stringLiteral(std::string text, int offset)
{
    auto node = Expr::make(ExprKind::String, offset);
    node->text = std::move(text);
    return node;
}

} // namespace

// TRIM([[LEADING | TRAILING | BOTH] [character] FROM] text) becomes the built-in TRIM with
// plain arguments: the text, the character (' ' when none is named) and the side.
ExprPtr Parser::parseTrim(ExprPtr node)
{
    node->kind = ExprKind::Function;
    advance(); // (
    std::string side = "BOTH";
    bool sideNamed = false;
    ExprPtr character;
    ExprPtr text;
    for (const char *word : { "LEADING", "TRAILING", "BOTH" })
        if (!sideNamed && acceptWord(word)) {
            side = word;
            sideNamed = true;
        }
    if (sideNamed) {
        if (!acceptWord("FROM")) {
            character = requireValue(parseValue());
            expectWord("FROM", 905, "missing keyword");
        }
        text = requireValue(parseValue());
    } else {
        text = requireValue(parseValue());
        if (acceptWord("FROM")) {
            character = std::move(text);
            text = requireValue(parseValue());
        }
    }
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    if (!character)
        character = stringLiteral(" ", node->offset);
    node->args.push_back(std::move(text));
    node->args.push_back(std::move(character));
    node->args.push_back(stringLiteral(side, node->offset));
    return finish(std::move(node));
}

// CAST(value AS type) becomes the built-in CAST with the type written out as literal
// arguments after the value: 'NUMBER' [, precision [, scale]], 'DATE', or 'VARCHAR2' (byte
// length) or 'VARCHAR2 CHAR' (character length) with the length. INTEGER is NUMBER(38, 0).
ExprPtr Parser::parseCast(ExprPtr node)
{
    node->kind = ExprKind::Function;
    advance(); // (
    if (atQueryStart())
        unsupported("CAST of a subquery");
    node->args.push_back(requireValue(parseValue()));
    expectWord("AS", 905, "missing keyword");
    parseCastType(*node);
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    return finish(std::move(node));
}

void Parser::parseCastType(Expr &cast)
{
    const Token &token = peek();
    if (token.kind != TokenKind::Word)
        fail(902, "invalid datatype");
    const std::string type = advance().text;
    const int offset = cast.offset;
    const auto number = [&](int value) {
        auto literal = Expr::make(ExprKind::Number, offset);
        literal->text = std::to_string(value);
        cast.args.push_back(std::move(literal));
    };
    if (type == "DATE") {
        cast.args.push_back(stringLiteral("DATE", offset));
    } else if (type == "INTEGER" || type == "INT") {
        cast.args.push_back(stringLiteral("NUMBER", offset));
        number(38);
        number(0);
    } else if (type == "NUMBER") {
        cast.args.push_back(stringLiteral("NUMBER", offset));
        if (accept(TokenKind::LeftParen)) {
            if (peek().kind == TokenKind::Star)
                unsupported("CAST to NUMBER(*)");
            const int precision = parseTypeSize();
            if (precision < 1 || precision > 38)
                fail(1727, "numeric precision specifier is out of range (1 to 38)");
            int scale = 0;
            if (accept(TokenKind::Comma)) {
                const bool negative = accept(TokenKind::Minus);
                scale = negative ? -parseTypeSize() : parseTypeSize();
                if (scale < -84 || scale > 127)
                    fail(1728, "numeric scale specifier is out of range (-84 to 127)");
                if (scale > precision)
                    unsupported("CAST to NUMBER with a scale above its precision");
            }
            expect(TokenKind::RightParen, 907, "missing right parenthesis");
            number(precision);
            number(scale);
        }
    } else if (type == "VARCHAR2" || type == "VARCHAR") {
        expect(TokenKind::LeftParen, 906, "missing left parenthesis");
        const int length = parseTypeSize();
        if (length == 0)
            fail(1723, "zero-length columns are not allowed");
        if (length > 4000)
            fail(910, "specified length too long for its datatype");
        const bool characters = acceptWord("CHAR");
        if (!characters)
            acceptWord("BYTE");
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        cast.args.push_back(stringLiteral(characters ? "VARCHAR2 CHAR" : "VARCHAR2", offset));
        number(length);
    } else {
        // CHAR would compare blank-padded, which the engine's text does not.
        unsupported("CAST to " + type);
    }
}

// A type's length, precision or scale: a plain integer.
int Parser::parseTypeSize()
{
    const Token &token = peek();
    if (token.kind != TokenKind::Number
        || token.text.find_first_not_of("0123456789") != std::string::npos || token.text.size() > 6)
        fail(2017, "integer value required");
    return std::stoi(advance().text);
}

ExprPtr Parser::parseCase()
{
    auto node = Expr::make(ExprKind::Case, advance().offset);
    if (!peek().isWord("WHEN")) {
        node->caseOperand = true;
        node->args.push_back(requireValue(parseValue()));
    }
    while (acceptWord("WHEN")) {
        node->args.push_back(node->caseOperand ? requireValue(parseValue())
                                               : requireCondition(parseCondition()));
        expectWord("THEN", 905, "missing keyword");
        node->args.push_back(requireValue(parseValue()));
    }
    if (node->args.size() < (node->caseOperand ? 3u : 2u))
        fail(905, "missing keyword");
    if (acceptWord("ELSE")) {
        node->caseElse = true;
        node->args.push_back(requireValue(parseValue()));
    }
    expectWord("END", 905, "missing keyword");
    return finish(std::move(node));
}

// EXTRACT(field FROM source) becomes the call EXTRACT(source, 'field'), whose field the
// translator checks against the source's type.
ExprPtr Parser::parseExtract(ExprPtr node)
{
    node->kind = ExprKind::Function;
    advance(); // (
    static constexpr std::string_view Fields[]
        = { "YEAR",          "MONTH",           "DAY",
            "HOUR",          "MINUTE",          "SECOND",
            "TIMEZONE_HOUR", "TIMEZONE_MINUTE", "TIMEZONE_REGION",
            "TIMEZONE_ABBR" };
    if (std::find(std::begin(Fields), std::end(Fields), peek().text) == std::end(Fields)
        || peek().kind != TokenKind::Word)
        unsupported("EXTRACT of " + peek().text);
    auto field = Expr::make(ExprKind::String, peek().offset);
    field->text = advance().text;
    expectWord("FROM", 907, "missing right parenthesis");
    node->args.push_back(requireValue(parseValue()));
    node->args.push_back(std::move(field));
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    return finish(std::move(node));
}

// DATE 'yyyy-mm-dd': checked here, so that only a real day reaches the tree.
ExprPtr Parser::parseDateLiteral()
{
    auto node = Expr::make(ExprKind::DateLiteral, advance().offset);
    const std::string text = advance().text;
    int parts[3] = { 0, 0, 0 };
    int digits[3] = { 0, 0, 0 };
    int part = 0;
    for (char c : text) {
        if (c == '-' && part < 2 && digits[part] > 0) {
            ++part;
        } else if (c >= '0' && c <= '9' && digits[part] < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits[part];
        } else {
            throw OracleError(1861, "literal does not match format string");
        }
    }
    if (part != 2 || digits[2] == 0 || digits[1] > 2 || digits[2] > 2)
        throw OracleError(1861, "literal does not match format string");
    const int year = parts[0];
    const int month = parts[1];
    const int day = parts[2];
    if (year == 0)
        throw OracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (month < 1 || month > 12)
        throw OracleError(1843, "not a valid month");
    static constexpr int DaysInMonth[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lastDay = DaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > lastDay)
        throw OracleError(1847, "day of month must be between 1 and last day of month");
    char canonical[32];
    std::snprintf(canonical, sizeof canonical, "%04d-%02d-%02d 00:00:00", year, month, day);
    node->text = canonical;
    return node;
}

} // namespace platform::db::oracle
