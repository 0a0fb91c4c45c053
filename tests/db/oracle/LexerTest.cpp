/*
 * Checks how the lexer cuts Oracle text into tokens and how it reports text it cannot cut.
 * Tokenizing and refusing are separate steps: Lexer::tokenize returns bad input as tokens of
 * special kinds, and Lexer::raiseIfBad turns such a token into an OracleError. The first test
 * looks at the tokens through a compact text form, the next two run both steps for codes and
 * wording, and the last examines the token list directly.
 */
#include "platform/db/oracle/syntax/Lexer.h"
#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::db::oracle;

namespace {

// Tokens as "Kind:text" strings, the End token left out.
std::string describe(std::string_view sql)
{
    // For example, "a.b = :x" would become "W:A . W:B = B:X", so one string comparison checks
    // kinds, texts and order together.
    std::string out;
    for (const Token &token : Lexer::tokenize(sql)) {
        if (token.kind == TokenKind::End)
            break;
        if (!out.empty())
            out += ' ';
        switch (token.kind) {
        case TokenKind::Word:
            out += "W:" + token.text;
            break;
        case TokenKind::QuotedIdentifier:
            out += "Q:" + token.text;
            break;
        case TokenKind::String:
            out += "S:" + token.text;
            break;
        case TokenKind::Number:
            out += "N:" + token.text;
            break;
        case TokenKind::Bind:
            out += "B:" + token.text;
            break;
        case TokenKind::Illegal:
            out += "ILLEGAL:" + token.text;
            break;
        case TokenKind::UnterminatedString:
            out += "UNTERMINATED";
            break;
        case TokenKind::OuterJoin:
            out += "(+)";
            break;
        default:
            // Operators and punctuation are cut from the source by offset and length, so these
            // rows also check the position recorded in the token. "^=" therefore appears as
            // written, not as "<>".
            out += std::string(sql.substr(static_cast<std::size_t>(token.offset),
                                          static_cast<std::size_t>(token.length)));
            break;
        }
    }
    return out;
}

struct LexCase
{
    const char *sql;
    const char *tokens;
};

} // namespace

TEST(Lexer, SplitsStatementsIntoTokens)
{
    // Blanks inside "( + )" do not matter, while "(+1)" must stay three tokens. Unquoted words are
    // raised to upper case for ASCII letters only, so "descrição" keeps its ç and ã in lower case.
    // An unclosed comment runs to the end of the text without an error.
    const LexCase cases[] = {
        { "select Codigo from t", "W:SELECT W:CODIGO W:FROM W:T" },
        { "\"Código\" \"a b\"", "Q:Código Q:a b" },
        { "'it''s' ''", "S:it's S:" },
        { "12 1.5 .5 1e3 2E-2 7.", "N:12 N:1.5 N:.5 N:1e3 N:2E-2 N:7." },
        { ":data_base :1 :X$y", "B:DATA_BASE B:1 B:X$Y" },
        { "a||b <> != ^= <= >= < > =", "W:A || W:B <> != ^= <= >= < > =" },
        { "t.c(+) = x.c ( + )", "W:T . W:C (+) = W:X . W:C (+)" },
        { "(+1)", "( + N:1 )" },
        { "a -- comment :x\nb /* :y 'z */ c", "W:A W:B W:C" },
        { "a /* unterminated", "W:A" },
        { "x - 1 / 2 * 3", "W:X - N:1 / N:2 * N:3" },
        { "descrição", "W:DESCRIçãO" },
        { "a @ b", "W:A ILLEGAL:@" },
        { "'abc", "UNTERMINATED" },
        { "a ; b", "W:A ; W:B" },
    };
    for (const LexCase &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(describe(c.sql), c.tokens);
    }
}

TEST(Lexer, ReportsBadTokensWithOracleCodes)
{
    // Kept in a named string because the table stores only a pointer to its characters, which must
    // stay valid while the loop runs.
    const std::string longName(200, 'A');
    const struct
    {
        const char *sql;
        int code;
    } cases[] = {
        { "'abc", 1756 }, { "\"abc", 1740 }, { "\"\"", 1741 },          { "a | b", 911 },
        { "a ! b", 911 }, { "a := 1", 911 }, { longName.c_str(), 972 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        // Stays 0 if no token is refused, which matches none of the expected codes.
        int code = 0;
        try {
            for (const Token &token : Lexer::tokenize(c.sql))
                Lexer::raiseIfBad(token);
        } catch (const OracleError &error) {
            code = error.code();
        }
        EXPECT_EQ(code, c.code);
    }
}

TEST(Lexer, NamesAControlCharacterByItsCode)
{
    // The length of 8 covers the seven characters of "select " and the control character. That
    // character cannot be printed usefully, so the message must give its number.
    const std::string sql("select \x01", 8);
    try {
        for (const Token &token : Lexer::tokenize(sql))
            Lexer::raiseIfBad(token);
        FAIL() << "no error";
    } catch (const OracleError &error) {
        EXPECT_STREQ(error.what(), "ORA-00911: invalid character: chr(1)");
    }
}

TEST(Lexer, StopsAtTheFirstBadToken)
{
    // The open quote takes in the rest of the text, so b and c never become words: the list is a,
    // the unterminated string and End.
    const std::vector<Token> tokens = Lexer::tokenize("a 'open b c");
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run if
    // it is shorter.
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].kind, TokenKind::UnterminatedString);
    EXPECT_EQ(tokens[2].kind, TokenKind::End);
}
