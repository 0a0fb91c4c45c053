#include "erpdb/SqlScript.h"

#include <cctype>

namespace erpdb {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first word of the text after blanks and comments, upper-cased; empty when the text
// holds none yet.
std::string firstWord(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text.substr(i, 2) == "--") {
            i = text.find('\n', i);
        } else if (text.substr(i, 2) == "/*") {
            i = text.find("*/", i + 2);
            if (i != std::string_view::npos)
                i += 2;
        } else {
            break;
        }
    }
    std::string word;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i)
        word += char(std::toupper(static_cast<unsigned char>(text[i])));
    return word;
}

bool isCommentLine(std::string_view line)
{
    return line.substr(0, 2) == "--";
}

class Splitter
{
public:
    void addLine(std::string_view line, int number)
    {
        const std::string_view content = trimmed(line);
        if (m_text.empty()) {
            if (content.empty() || content == "/" || isCommentLine(content))
                return;
            m_line = number;
        }
        const std::string word = firstWord(m_text + '\n' + std::string(line));
        if (word == "BEGIN" || word == "DECLARE") {
            if (content == "/")
                finish();
            else
                append(line);
        } else if (!word.empty() && !content.empty() && content.back() == ';') {
            append(line.substr(0, line.find_last_of(';')));
            finish();
        } else {
            append(line);
        }
    }

    std::vector<ScriptStatement> finishScript()
    {
        if (!firstWord(m_text).empty())
            finish();
        return std::move(m_statements);
    }

private:
    void append(std::string_view line)
    {
        if (!m_text.empty())
            m_text += '\n';
        m_text += line;
    }

    void finish()
    {
        m_statements.push_back({ m_text, m_line });
        m_text.clear();
    }

    std::string m_text;
    int m_line = 0;
    std::vector<ScriptStatement> m_statements;
};

} // namespace

std::vector<ScriptStatement> scriptStatements(std::string_view script)
{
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
    for (ScriptStatement &statement : scriptStatements(script))
        texts.push_back(std::move(statement.text));
    return texts;
}

} // namespace erpdb
