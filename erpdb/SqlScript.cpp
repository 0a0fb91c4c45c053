#include "erpdb/SqlScript.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace erpdb {

namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads a script line by line, keeping across line breaks whether it is inside quoted text,
// a quoted name or a comment, so that neither a ';' nor a line break in them ends anything.
class LineScanner
{
public:
    enum class State { Code, Quoted, AlternativeQuoted, QuotedName, Comment };

    struct Line
    {
        bool significant = false;               // holds something besides blanks and comments
        std::size_t terminator = std::string_view::npos; // its last significant character, a ';'
    };

    State state() const { return m_state; }

    Line scan(std::string_view line)
    {
        Line result;
        const auto mark = [&result](std::size_t i, bool terminates) {
            result.significant = true;
            result.terminator = terminates ? i : std::string_view::npos;
        };
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            switch (m_state) {
            case State::Code:
                if (line.substr(i, 2) == "--")
                    return result;
                if (line.substr(i, 2) == "/*") {
                    m_state = State::Comment;
                    i += 2;
                    continue;
                }
                if (c == '\'') {
                    mark(i, false);
                    if (opensAlternativeQuote(line, i)) {
                        m_closing = closingOf(line[i + 1]);
                        m_state = State::AlternativeQuoted;
                        i += 2;
                        continue;
                    }
                    m_state = State::Quoted;
                } else if (c == '"') {
                    mark(i, false);
                    m_state = State::QuotedName;
                } else if (!isBlank(c)) {
                    mark(i, c == ';');
                }
                ++i;
                break;
            case State::Quoted:
                mark(i, false);
                if (c == '\'' && line.substr(i, 2) == "''") {
                    i += 2;
                    continue;
                }
                if (c == '\'')
                    m_state = State::Code;
                ++i;
                break;
            case State::AlternativeQuoted:
                mark(i, false);
                if (c == m_closing && line.substr(i + 1, 1) == "'") {
                    m_state = State::Code;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            case State::QuotedName:
                mark(i, false);
                if (c == '"')
                    m_state = State::Code;
                ++i;
                break;
            case State::Comment:
                if (line.substr(i, 2) == "*/") {
                    m_state = State::Code;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
        }
        if (m_state != State::Code)
            result.terminator = std::string_view::npos;
        return result;
    }

private:
    // q'[...]', Q'{...}', nq'<...>' and the like: the quote follows a q that starts a word
    // (or an n that does), and the next character picks the delimiter.
    static bool opensAlternativeQuote(std::string_view line, std::size_t quote)
    {
        if (quote == 0 || quote + 1 >= line.size())
            return false;
        if (std::toupper(static_cast<unsigned char>(line[quote - 1])) != 'Q')
            return false;
        std::size_t start = quote - 1;
        if (start > 0 && std::toupper(static_cast<unsigned char>(line[start - 1])) == 'N')
            --start;
        return (start == 0 || !isNameCharacter(line[start - 1])) && !isBlank(line[quote + 1]);
    }

    static char closingOf(char opening)
    {
        switch (opening) {
        case '[': return ']';
        case '{': return '}';
        case '(': return ')';
        case '<': return '>';
        default: return opening;
        }
    }

    State m_state = State::Code;
    char m_closing = 0;
};

// The first words of a statement, upper-cased, after blanks and comments; stops at the first
// character that is neither.
std::vector<std::string> leadingWords(std::string_view text, std::size_t count)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size() && words.size() < count) {
        if (isBlank(text[i])) {
            ++i;
        } else if (text.substr(i, 2) == "--") {
            i = text.find('\n', i);
        } else if (text.substr(i, 2) == "/*") {
            i = text.find("*/", i + 2);
            if (i != std::string_view::npos)
                i += 2;
        } else if (std::isalpha(static_cast<unsigned char>(text[i]))) {
            std::string word;
            for (; i < text.size() && isNameCharacter(text[i]); ++i)
                word += char(std::toupper(static_cast<unsigned char>(text[i])));
            words.push_back(std::move(word));
        } else {
            break;
        }
    }
    return words;
}

// Whether the statement is PL/SQL, which holds ';' of its own and ends at a '/' line.
bool isBlock(std::string_view text)
{
    const std::vector<std::string> words = leadingWords(text, 6);
    if (words.empty())
        return false;
    if (words.front() == "BEGIN" || words.front() == "DECLARE")
        return true;
    if (words.front() != "CREATE")
        return false;
    static const std::array<const char *, 4> modifiers = { "OR", "REPLACE", "EDITIONABLE",
                                                           "NONEDITIONABLE" };
    static const std::array<const char *, 5> kinds = { "FUNCTION", "PROCEDURE", "PACKAGE",
                                                       "TRIGGER", "TYPE" };
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto is = [&words, i](const char *word) { return words[i] == word; };
        if (std::any_of(kinds.begin(), kinds.end(), is))
            return true;
        if (std::none_of(modifiers.begin(), modifiers.end(), is))
            return false;
    }
    return false;
}

std::string openPieceError(LineScanner::State state)
{
    switch (state) {
    case LineScanner::State::Quoted:
    case LineScanner::State::AlternativeQuoted:
        return "ORA-01756: quoted string not properly terminated";
    case LineScanner::State::QuotedName:
        return "ORA-01740: missing double quote in identifier";
    case LineScanner::State::Comment:
        return "ORA-01742: comment not properly terminated";
    case LineScanner::State::Code:
        break;
    }
    return {};
}

class Splitter
{
public:
    void addLine(std::string_view line, int number)
    {
        const bool startsInCode = m_scanner.state() == LineScanner::State::Code;
        if (startsInCode && trimmed(line) == "/") {
            if (m_significant)
                finish();
            else
                clear();
            return;
        }
        const LineScanner::Line scanned = m_scanner.scan(line);
        const bool endsInCode = m_scanner.state() == LineScanner::State::Code;
        if (!m_started && !scanned.significant && startsInCode && endsInCode)
            return; // a blank or comment line between statements
        if (!m_started)
            m_line = number;
        m_significant = m_significant || scanned.significant;
        const std::size_t lineStart = m_started ? m_text.size() + 1 : 0;
        append(line);
        if (scanned.terminator != std::string_view::npos && !isBlock(m_text)) {
            m_text.resize(lineStart + scanned.terminator);
            finish();
        }
    }

    std::vector<ScriptStatement> finishScript()
    {
        if (m_scanner.state() != LineScanner::State::Code)
            m_statements.push_back({ m_text, m_line, openPieceError(m_scanner.state()) });
        else if (m_significant)
            finish();
        return std::move(m_statements);
    }

private:
    void append(std::string_view line)
    {
        if (m_started)
            m_text += '\n';
        m_text += line;
        m_started = true;
    }

    void finish()
    {
        m_statements.push_back({ m_text, m_line, {} });
        clear();
    }

    void clear()
    {
        m_text.clear();
        m_started = false;
        m_significant = false;
    }

    LineScanner m_scanner;
    std::string m_text;
    bool m_started = false;     // a line of the next statement is in m_text
    bool m_significant = false; // ... and more than blanks and comments
    int m_line = 0;
    std::vector<ScriptStatement> m_statements;
};

} // namespace

std::vector<ScriptStatement> scriptStatements(std::string_view script)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (script.substr(0, byteOrderMark.size()) == byteOrderMark)
        script.remove_prefix(byteOrderMark.size());
    Splitter splitter;
    int number = 0;
    while (!script.empty()) {
        ++number;
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        splitter.addLine(line, number);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    }
    return splitter.finishScript();
}

std::vector<std::string> splitScript(std::string_view script)
{
    std::vector<std::string> texts;
    for (ScriptStatement &statement : scriptStatements(script)) {
        if (!statement.error.empty())
            throw platform::Error("line " + std::to_string(statement.line) + ": " + statement.error);
        texts.push_back(std::move(statement.text));
    }
    return texts;
}

} // namespace erpdb
