#include "platform/db/oracle/syntax/Lexer.h"

#include "platform/db/oracle/OracleError.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform::db::oracle {

namespace {

enum class CharClass : std::uint8_t {
    Illegal,
    Space,
    Letter, // A-Z, a-z and every byte of a multi-byte UTF-8 character
    Digit,
    IdentifierPart, // _ $ #: inside an identifier, never at its start
    Quote,
    DoubleQuote,
    Minus,
    Slash,
    LeftParen,
    RightParen,
    Comma,
    Dot,
    Semicolon,
    Plus,
    Star,
    Pipe,
    Less,
    Greater,
    Equal,
    Bang,
    Caret,
    Colon,
};

constexpr std::array<CharClass, 256> makeClasses()
{
    std::array<CharClass, 256> classes {};
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = CharClass::Letter;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = CharClass::Letter;
    for (int c = 0x80; c <= 0xFF; ++c)
        classes[c] = CharClass::Letter;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = CharClass::Digit;
    for (char c : { ' ', '\t', '\n', '\r', '\f', '\v' })
        classes[static_cast<unsigned char>(c)] = CharClass::Space;
    classes['_'] = classes['$'] = classes['#'] = CharClass::IdentifierPart;
    classes['\''] = CharClass::Quote;
    classes['"'] = CharClass::DoubleQuote;
    classes['-'] = CharClass::Minus;
    classes['/'] = CharClass::Slash;
    classes['('] = CharClass::LeftParen;
    classes[')'] = CharClass::RightParen;
    classes[','] = CharClass::Comma;
    classes['.'] = CharClass::Dot;
    classes[';'] = CharClass::Semicolon;
    classes['+'] = CharClass::Plus;
    classes['*'] = CharClass::Star;
    classes['|'] = CharClass::Pipe;
    classes['<'] = CharClass::Less;
    classes['>'] = CharClass::Greater;
    classes['='] = CharClass::Equal;
    classes['!'] = CharClass::Bang;
    classes['^'] = CharClass::Caret;
    classes[':'] = CharClass::Colon;
    return classes;
}

constexpr std::array<CharClass, 256> Classes = makeClasses();

class Scanner
{
public:
    explicit Scanner(std::string_view sql)
        : m_sql(sql)
    {
    }

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        tokens.reserve(m_sql.size() / 4 + 2);
        for (;;) {
            Token token = next();
            const TokenKind kind = token.kind;
            tokens.push_back(std::move(token));
            if (kind == TokenKind::End || kind == TokenKind::Illegal
                || kind == TokenKind::UnterminatedString
                || kind == TokenKind::UnterminatedIdentifier || kind == TokenKind::EmptyIdentifier)
                break;
        }
        if (tokens.back().kind != TokenKind::End)
            tokens.push_back(Token { TokenKind::End, {}, static_cast<int>(m_sql.size()), 0 });
        return tokens;
    }

private:
    CharClass classAt(std::size_t i) const
    {
        return i < m_sql.size() ? Classes[static_cast<unsigned char>(m_sql[i])]
                                : CharClass::Illegal;
    }
    char charAt(std::size_t i) const { return i < m_sql.size() ? m_sql[i] : '\0'; }
    bool isIdentifierChar(std::size_t i) const
    {
        const CharClass c = classAt(i);
        return c == CharClass::Letter || c == CharClass::Digit || c == CharClass::IdentifierPart;
    }

    Token make(TokenKind kind, std::size_t start, std::size_t end, std::string text = {})
    {
        m_pos = end;
        return Token { kind, std::move(text), static_cast<int>(start),
                       static_cast<int>(end - start) };
    }

    // Where the character at start ends: a multi-byte character is taken whole.
    std::size_t characterEnd(std::size_t start) const
    {
        std::size_t end = start + 1;
        if (static_cast<unsigned char>(m_sql[start]) >= 0xC0)
            while (end < m_sql.size() && (static_cast<unsigned char>(m_sql[end]) & 0xC0) == 0x80)
                ++end;
        return end;
    }

    Token illegal(std::size_t start)
    {
        const std::size_t end = characterEnd(start);
        return make(TokenKind::Illegal, start, end, std::string(m_sql.substr(start, end - start)));
    }

    Token next()
    {
        for (;;) {
            const std::size_t start = m_pos;
            if (start >= m_sql.size())
                return make(TokenKind::End, start, start);
            const char c = m_sql[start];
            switch (Classes[static_cast<unsigned char>(c)]) {
            case CharClass::Space:
                ++m_pos;
                continue;
            case CharClass::Minus:
                if (charAt(start + 1) == '-') {
                    while (m_pos < m_sql.size() && m_sql[m_pos] != '\n')
                        ++m_pos;
                    continue;
                }
                return make(TokenKind::Minus, start, start + 1);
            case CharClass::Slash:
                if (charAt(start + 1) == '*') {
                    const std::size_t close = m_sql.find("*/", start + 2);
                    m_pos = close == std::string_view::npos ? m_sql.size() : close + 2;
                    continue;
                }
                return make(TokenKind::Slash, start, start + 1);
            case CharClass::Letter:
                return word(start);
            case CharClass::Digit:
                return number(start);
            case CharClass::Dot:
                if (classAt(start + 1) == CharClass::Digit)
                    return number(start);
                return make(TokenKind::Dot, start, start + 1);
            case CharClass::Quote:
                return string(start, start);
            case CharClass::DoubleQuote:
                return quotedIdentifier(start);
            case CharClass::Colon:
                return bind(start);
            case CharClass::LeftParen:
                return leftParen(start);
            case CharClass::RightParen:
                return make(TokenKind::RightParen, start, start + 1);
            case CharClass::Comma:
                return make(TokenKind::Comma, start, start + 1);
            case CharClass::Semicolon:
                return make(TokenKind::Semicolon, start, start + 1);
            case CharClass::Plus:
                return make(TokenKind::Plus, start, start + 1);
            case CharClass::Star:
                return make(TokenKind::Star, start, start + 1);
            case CharClass::Pipe:
                if (charAt(start + 1) == '|')
                    return make(TokenKind::Concat, start, start + 2);
                return illegal(start);
            case CharClass::Less:
                if (charAt(start + 1) == '=')
                    return make(TokenKind::LessEqual, start, start + 2);
                if (charAt(start + 1) == '>')
                    return make(TokenKind::NotEqual, start, start + 2);
                return make(TokenKind::Less, start, start + 1);
            case CharClass::Greater:
                if (charAt(start + 1) == '=')
                    return make(TokenKind::GreaterEqual, start, start + 2);
                return make(TokenKind::Greater, start, start + 1);
            case CharClass::Equal:
                if (charAt(start + 1) == '>')
                    return make(TokenKind::Arrow, start, start + 2);
                return make(TokenKind::Equal, start, start + 1);
            case CharClass::Bang:
            case CharClass::Caret:
                if (charAt(start + 1) == '=')
                    return make(TokenKind::NotEqual, start, start + 2);
                return illegal(start);
            case CharClass::IdentifierPart:
            case CharClass::Illegal:
                return illegal(start);
            }
            return illegal(start);
        }
    }

    Token word(std::size_t start)
    {
        std::size_t end = start;
        while (isIdentifierChar(end))
            ++end;
        const std::string text = upper(m_sql.substr(start, end - start));
        // N'...' (national character), Q'[...]' (alternative quoting) and NQ'[...]' are text
        // literals, however the prefix is cased.
        if (charAt(end) == '\'') {
            if (text == "N")
                return string(end, start);
            if (text == "Q" || text == "NQ")
                return alternativeQuoted(end, start);
        }
        return make(TokenKind::Word, start, end, text);
    }

    static std::string upper(std::string_view text)
    {
        std::string result(text);
        for (char &c : result)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return result;
    }

    Token number(std::size_t start)
    {
        std::size_t end = start;
        while (classAt(end) == CharClass::Digit)
            ++end;
        if (charAt(end) == '.' && charAt(end + 1) != '.') {
            ++end;
            while (classAt(end) == CharClass::Digit)
                ++end;
        }
        if (charAt(end) == 'e' || charAt(end) == 'E') {
            std::size_t exponent = end + 1;
            if (charAt(exponent) == '+' || charAt(exponent) == '-')
                ++exponent;
            if (classAt(exponent) == CharClass::Digit) {
                end = exponent;
                while (classAt(end) == CharClass::Digit)
                    ++end;
            }
        }
        return make(TokenKind::Number, start, end, std::string(m_sql.substr(start, end - start)));
    }

    // quote: the opening quote; tokenStart: where the literal starts, its prefix included.
    Token string(std::size_t quote, std::size_t tokenStart)
    {
        std::string text;
        std::size_t i = quote + 1;
        for (;;) {
            if (i >= m_sql.size())
                return make(TokenKind::UnterminatedString, tokenStart, m_sql.size());
            const char c = m_sql[i];
            if (c == '\0')
                return illegal(i);
            if (c == '\'') {
                if (charAt(i + 1) != '\'')
                    return make(TokenKind::String, tokenStart, i + 1, std::move(text));
                ++i;
            }
            text += c;
            ++i;
        }
    }

    // q'<delimiter>text<closing>': the text is taken as written, quotes included. The closing
    // delimiter is ], }, ) or > for an opening [, {, ( or <, and the delimiter itself for any
    // other character (a multi-byte one too); blanks cannot delimit.
    Token alternativeQuoted(std::size_t quote, std::size_t tokenStart)
    {
        const std::size_t open = quote + 1;
        if (open >= m_sql.size())
            return make(TokenKind::UnterminatedString, tokenStart, m_sql.size());
        if (classAt(open) == CharClass::Space || m_sql[open] == '\0')
            return illegal(open);
        const std::size_t delimiterEnd = characterEnd(open);
        std::string closing(m_sql.substr(open, delimiterEnd - open));
        switch (m_sql[open]) {
        case '[':
            closing = "]";
            break;
        case '{':
            closing = "}";
            break;
        case '(':
            closing = ")";
            break;
        case '<':
            closing = ">";
            break;
        default:
            break;
        }
        const std::size_t close = m_sql.find(closing + '\'', delimiterEnd);
        if (close == std::string_view::npos)
            return make(TokenKind::UnterminatedString, tokenStart, m_sql.size());
        const std::string_view text = m_sql.substr(delimiterEnd, close - delimiterEnd);
        if (text.find('\0') != std::string_view::npos)
            return illegal(delimiterEnd + text.find('\0'));
        return make(TokenKind::String, tokenStart, close + closing.size() + 1, std::string(text));
    }

    Token quotedIdentifier(std::size_t start)
    {
        const std::size_t close = m_sql.find('"', start + 1);
        if (close == std::string_view::npos)
            return make(TokenKind::UnterminatedIdentifier, start, m_sql.size());
        if (close == start + 1)
            return make(TokenKind::EmptyIdentifier, start, close + 1);
        const std::string_view name = m_sql.substr(start + 1, close - start - 1);
        if (name.find('\0') != std::string_view::npos)
            return illegal(start + 1 + name.find('\0'));
        return make(TokenKind::QuotedIdentifier, start, close + 1, std::string(name));
    }

    Token bind(std::size_t start)
    {
        if (charAt(start + 1) == '=')
            return make(TokenKind::Assign, start, start + 2);
        const CharClass first = classAt(start + 1);
        if (first != CharClass::Letter && first != CharClass::Digit)
            return illegal(start);
        std::size_t end = start + 1;
        while (isIdentifierChar(end))
            ++end;
        return make(TokenKind::Bind, start, end, upper(m_sql.substr(start + 1, end - start - 1)));
    }

    // "(+)", blanks allowed inside, is the outer-join mark; any other "(" is a parenthesis.
    Token leftParen(std::size_t start)
    {
        std::size_t i = start + 1;
        while (classAt(i) == CharClass::Space)
            ++i;
        if (charAt(i) == '+') {
            ++i;
            while (classAt(i) == CharClass::Space)
                ++i;
            if (charAt(i) == ')')
                return make(TokenKind::OuterJoin, start, i + 1);
        }
        return make(TokenKind::LeftParen, start, start + 1);
    }

    std::string_view m_sql;
    std::size_t m_pos = 0;
};

} // namespace

std::vector<Token> Lexer::tokenize(std::string_view sql)
{
    return Scanner(sql).run();
}

void Lexer::raiseIfBad(const Token &token)
{
    switch (token.kind) {
    case TokenKind::Illegal: {
        // A control character or a blank is named by its code, so that the message stays readable.
        const unsigned char first = static_cast<unsigned char>(token.text.front());
        if (first <= 0x20 || first == 0x7F)
            throw OracleError(911, "invalid character: chr(" + std::to_string(first) + ")");
        throw OracleError(911, "invalid character: " + token.text);
    }
    case TokenKind::Assign:
        throw OracleError(911, "invalid character: :=");
    case TokenKind::UnterminatedString:
        throw OracleError(1756, "quoted string not properly terminated");
    case TokenKind::UnterminatedIdentifier:
        throw OracleError(1740, "missing double quote in identifier");
    case TokenKind::EmptyIdentifier:
        throw OracleError(1741, "illegal zero-length identifier");
    case TokenKind::Word:
    case TokenKind::QuotedIdentifier:
        if (token.text.size() > static_cast<std::size_t>(MaxIdentifierLength))
            throw OracleError(972, "identifier is too long");
        return;
    default:
        return;
    }
}

} // namespace platform::db::oracle
