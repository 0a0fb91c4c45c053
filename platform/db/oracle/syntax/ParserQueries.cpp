#include "platform/db/oracle/syntax/Parser.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/syntax/Keywords.h"

namespace platform::db::oracle {

bool Parser::atQueryStart() const
{
    // "((select ...) union ...)" opens a query; "((select ...) + 1)" opens an expression whose
    // first operand is a scalar subquery. What follows the inner parenthesis decides.
    int ahead = 0;
    while (peek(ahead).kind == TokenKind::LeftParen) {
        if (peek(ahead + 1).kind != TokenKind::LeftParen)
            break;
        const int close = matchingParenthesis(ahead + 1);
        const Token &after = peek(close + 1);
        if (after.isWord("UNION") || after.isWord("MINUS") || after.isWord("INTERSECT")
            || after.isWord("ORDER"))
            break;
        if (after.kind != TokenKind::RightParen)
            return false;
        ++ahead;
    }
    while (peek(ahead).kind == TokenKind::LeftParen)
        ++ahead;
    const Token &token = peek(ahead);
    return token.isWord("SELECT") || token.isWord("WITH");
}

int Parser::matchingParenthesis(int ahead) const
{
    const std::size_t index = m_pos + static_cast<std::size_t>(ahead);
    return static_cast<int>(m_closing[index] - m_pos);
}

std::unique_ptr<Query> Parser::parseQuery(bool allowOrderBy)
{
    NestingGuard guard(*this);
    auto query = std::make_unique<Query>();
    const std::size_t namesInScope = m_namedQueries.size();
    if (peek().isWord("WITH"))
        parseWithClause(*query);
    query->terms.push_back(parseQueryTerm());
    for (;;) {
        SetOperator op;
        if (acceptWord("UNION"))
            op = acceptWord("ALL") ? SetOperator::UnionAll : SetOperator::Union;
        else if (acceptWord("MINUS"))
            op = SetOperator::Minus;
        else if (acceptWord("INTERSECT"))
            op = SetOperator::Intersect;
        else
            break;
        query->operators.push_back(op);
        query->terms.push_back(parseQueryTerm());
    }
    if (peek().isWord("ORDER")) {
        if (!allowOrderBy)
            fail(907, "missing right parenthesis");
        advance();
        if (peek().isWord("SIBLINGS"))
            unsupported("ORDER SIBLINGS BY");
        expectWord("BY", 924, "missing BY keyword");
        do {
            query->orderBy.push_back(parseOrderItem());
        } while (accept(TokenKind::Comma));
    }
    if (peek().isWord("FOR"))
        unsupported("FOR UPDATE");
    if (peek().isWord("FETCH") || peek().isWord("OFFSET"))
        unsupported("row limiting clause");
    m_namedQueries.erase(m_namedQueries.begin() + static_cast<std::ptrdiff_t>(namesInScope),
                         m_namedQueries.end());
    return query;
}

Query::Term Parser::parseQueryTerm()
{
    Query::Term term;
    if (peek().kind == TokenKind::LeftParen) {
        advance();
        term.nested = parseQuery(true);
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        return term;
    }
    if (!peek().isWord("SELECT"))
        fail(928, "missing SELECT keyword");
    term.block = parseQueryBlock();
    return term;
}

std::unique_ptr<QueryBlock> Parser::parseQueryBlock()
{
    auto block = std::make_unique<QueryBlock>();
    advance(); // SELECT
    if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
        block->distinct = true;
    else
        acceptWord("ALL");

    if (peek().kind == TokenKind::Star) {
        SelectItem item;
        item.offset = advance().offset;
        item.star = true;
        block->items.push_back(std::move(item));
    } else {
        do {
            block->items.push_back(parseSelectItem());
        } while (accept(TokenKind::Comma));
    }
    if (peek().isWord("INTO"))
        unsupported("SELECT INTO");
    expectWord("FROM", 923, "FROM keyword not found where expected");
    do {
        block->from.push_back(parseFromItem());
        while (parseJoin(*block)) { }
    } while (accept(TokenKind::Comma));

    if (acceptWord("WHERE"))
        block->where = requireCondition(parseCondition());
    if (peek().isWord("CONNECT") || peek().isWord("START"))
        unsupported("CONNECT BY");
    if (acceptWord("GROUP")) {
        expectWord("BY", 924, "missing BY keyword");
        do {
            if ((peek().isWord("ROLLUP") || peek().isWord("CUBE") || peek().isWord("GROUPING"))
                && peek(1).kind != TokenKind::Dot)
                unsupported(peek().text);
            block->groupBy.push_back(requireValue(parseValue()));
        } while (accept(TokenKind::Comma));
    }
    if (acceptWord("HAVING"))
        block->having = requireCondition(parseCondition());
    if (peek().isWord("GROUP"))
        unsupported("GROUP BY after HAVING");
    if (peek().isWord("MODEL"))
        unsupported("MODEL clause");
    return block;
}

SelectItem Parser::parseSelectItem()
{
    SelectItem item;
    item.offset = peek().offset;
    // t.* and schema.t.*
    if (peek().kind == TokenKind::Word || peek().kind == TokenKind::QuotedIdentifier) {
        int ahead = 0;
        while (
            (peek(ahead).kind == TokenKind::Word || peek(ahead).kind == TokenKind::QuotedIdentifier)
            && peek(ahead + 1).kind == TokenKind::Dot)
            ahead += 2;
        if (ahead > 0 && peek(ahead).kind == TokenKind::Star) {
            for (int i = 0; i < ahead; i += 2) {
                item.starQualifier.push_back(identifier());
                advance(); // .
            }
            advance(); // *
            item.star = true;
            return item;
        }
    }
    const std::size_t first = m_pos;
    item.expr = requireValue(parseValue());
    item.sourceText = sourceText(first, m_pos);
    if (acceptWord("AS")) {
        if (!atIdentifier())
            fail(923, "FROM keyword not found where expected");
        item.alias = identifier();
    } else if (atIdentifier()) {
        item.alias = identifier();
    }
    return item;
}

std::vector<std::string> Parser::parseTableName()
{
    std::vector<std::string> name;
    if (!atIdentifier())
        fail(903, "invalid table name");
    name.push_back(identifier());
    if (accept(TokenKind::Dot)) {
        if (!atIdentifier())
            fail(903, "invalid table name");
        name.push_back(identifier());
    }
    if (peek().kind == TokenKind::Dot)
        fail(933, "SQL command not properly ended");
    return name;
}

std::unique_ptr<FromItem> Parser::parseFromItem()
{
    auto item = std::make_unique<FromItem>();
    item->offset = peek().offset;
    if (peek().kind == TokenKind::LeftParen) {
        advance();
        if (!atQueryStart())
            unsupported("parenthesized joins");
        item->kind = FromItem::Kind::Derived;
        item->derived = parseQuery(true);
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
    } else {
        if ((peek().isWord("TABLE") || peek().isWord("LATERAL") || peek().isWord("THE"))
            && peek(1).kind == TokenKind::LeftParen)
            unsupported(peek().text + " expressions in FROM");
        item->tableName = parseTableName();
        const std::optional<std::size_t> named
            = item->tableName.size() == 1 ? findNamedQuery(item->tableName.front()) : std::nullopt;
        if (named) {
            item->kind = FromItem::Kind::Derived;
            item->derivedColumnNames = m_namedQueries[*named].columns;
            item->derived = expandNamedQuery(*named);
            item->alias = item->tableName.front();
            item->aliasWritten = true;
        }
    }
    if (peek().kind == TokenKind::QuotedIdentifier
        || (atIdentifier() && !Keywords::endsFromItem(peek().text))) {
        item->alias = identifier();
        item->aliasWritten = true;
    }
    const Token &next = peek();
    if (next.kind == TokenKind::Word
        && (next.text == "PARTITION" || next.text == "SAMPLE" || next.text == "PIVOT"
            || next.text == "UNPIVOT"))
        unsupported(next.text + " clause");
    return item;
}

// [NATURAL] [INNER] JOIN, [NATURAL] {LEFT | RIGHT | FULL} [OUTER] JOIN with ON or USING
// unless NATURAL, and CROSS JOIN.
bool Parser::parseJoin(QueryBlock &block)
{
    FromItem::Join join = FromItem::Join::Inner;
    const bool natural = acceptWord("NATURAL");
    if (peek().isWord("OUTER") || (peek().isWord("CROSS") && peek(1).isWord("APPLY")))
        unsupported(peek().text + " APPLY");
    if (!natural && acceptWord("CROSS")) {
        join = FromItem::Join::Cross;
    } else if (acceptWord("INNER")) {
    } else if (peek().isWord("LEFT") || peek().isWord("RIGHT") || peek().isWord("FULL")) {
        const std::string side = advance().text;
        join = side == "LEFT" ? FromItem::Join::Left
            : side == "RIGHT" ? FromItem::Join::Right
                              : FromItem::Join::Full;
        acceptWord("OUTER");
    } else if (!natural && !peek().isWord("JOIN")) {
        return false;
    }
    expectWord("JOIN", 905, "missing keyword");
    std::unique_ptr<FromItem> item = parseFromItem();
    item->join = join;
    item->natural = natural;
    if (natural) {
    } else if (join != FromItem::Join::Cross && acceptWord("USING")) {
        expect(TokenKind::LeftParen, 906, "missing left parenthesis");
        do {
            if (!atIdentifier())
                fail(904, "invalid identifier");
            item->usingColumns.push_back(identifier());
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
    } else if (join != FromItem::Join::Cross) {
        expectWord("ON", 905, "missing keyword");
        item->on = requireCondition(parseCondition());
    }
    block.from.push_back(std::move(item));
    return true;
}

OrderItem Parser::parseOrderItem()
{
    OrderItem item;
    item.expr = requireValue(parseValue());
    if (acceptWord("DESC"))
        item.descending = true;
    else
        acceptWord("ASC");
    if (acceptWord("NULLS")) {
        item.nullsWritten = true;
        if (acceptWord("FIRST"))
            item.nulls = OrderItem::Nulls::First;
        else if (acceptWord("LAST"))
            item.nulls = OrderItem::Nulls::Last;
        else
            fail(905, "missing keyword");
    }
    return item;
}

} // namespace platform::db::oracle
