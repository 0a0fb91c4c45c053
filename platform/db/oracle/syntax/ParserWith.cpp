#include "platform/db/oracle/syntax/Parser.h"

#include <algorithm>
#include <utility>

namespace platform::db::oracle {

namespace {

// References that each nest earlier ones could double the text at every level: the tokens
// parsed again are bounded, as the statement's own length bounds everything else.
constexpr std::size_t MaxExpandedTokens = 200000;

} // namespace

// WITH name [(column, ...)] AS (query), ...: the names are in scope for the rest of the
// query, subqueries included, and each hides a table of the same name there.
void Parser::parseWithClause(Query &query)
{
    advance(); // WITH
    const std::size_t first = m_namedQueries.size();
    if (peek().isWord("FUNCTION") || peek().isWord("PROCEDURE"))
        unsupported("PL/SQL declarations in the WITH clause");
    do {
        if (!atIdentifier())
            fail(903, "invalid table name");
        NamedQuery named;
        named.name = identifier();
        if (std::any_of(m_namedQueries.begin() + static_cast<std::ptrdiff_t>(first),
                        m_namedQueries.end(),
                        [&](const NamedQuery &other) { return other.name == named.name; }))
            unsupported("a WITH clause name defined twice");
        if (accept(TokenKind::LeftParen)) {
            do {
                if (!atIdentifier())
                    fail(904, "invalid identifier");
                named.columns.push_back(identifier());
            } while (accept(TokenKind::Comma));
            expect(TokenKind::RightParen, 907, "missing right parenthesis");
        }
        expectWord("AS", 905, "missing keyword");
        if (peek().kind != TokenKind::LeftParen)
            fail(906, "missing left parenthesis");
        named.body = m_pos;
        advance();
        m_definingNames.push_back(named.name);
        query.namedQueries.push_back(parseQuery(true));
        m_definingNames.pop_back();
        expect(TokenKind::RightParen, 907, "missing right parenthesis");
        if (peek().isWord("SEARCH") || peek().isWord("CYCLE"))
            unsupported("recursive WITH clause");
        m_namedQueries.push_back(std::move(named));
    } while (accept(TokenKind::Comma));
    if (!peek().isWord("SELECT") && peek().kind != TokenKind::LeftParen)
        fail(928, "missing SELECT keyword");
}

std::optional<std::size_t> Parser::findNamedQuery(const std::string &name) const
{
    if (std::find(m_definingNames.begin(), m_definingNames.end(), name) != m_definingNames.end())
        unsupported("recursive WITH clause");
    for (std::size_t i = m_namedQueries.size(); i-- > 0;)
        if (m_namedQueries[i].name == name)
            return i;
    return std::nullopt;
}

// The named query's text parsed again where it is referenced, seeing only the names defined
// before it.
std::unique_ptr<Query> Parser::expandNamedQuery(std::size_t index)
{
    const std::size_t body = m_namedQueries[index].body;
    m_expandedTokens += m_closing[body] - body;
    if (m_expandedTokens > MaxExpandedTokens)
        unsupported("WITH clause queries referenced this many times");
    std::vector<NamedQuery> inScope = m_namedQueries;
    m_namedQueries.resize(index);
    const std::size_t resume = std::exchange(m_pos, body + 1);
    std::unique_ptr<Query> query = parseQuery(true);
    m_pos = resume;
    m_namedQueries = std::move(inScope);
    return query;
}

} // namespace platform::db::oracle
