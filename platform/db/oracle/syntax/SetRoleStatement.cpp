#include "platform/db/oracle/syntax/SetRoleStatement.h"

#include "platform/db/oracle/OracleError.h"

namespace platform::db::oracle {

namespace {

bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
        || c == '$' || c == '#' || static_cast<unsigned char>(c) >= 0x80;
}

class Scanner
{
public:
    explicit Scanner(std::string_view sql)
        : m_sql(sql)
    {
    }

    // Blanks and comments.
    void skipBlanks()
    {
        for (;;) {
            while (m_pos < m_sql.size()
                   && (m_sql[m_pos] == ' ' || (m_sql[m_pos] >= '\t' && m_sql[m_pos] <= '\r')))
                ++m_pos;
            if (m_sql.substr(m_pos, 2) == "--") {
                const std::size_t end = m_sql.find('\n', m_pos);
                m_pos = end == std::string_view::npos ? m_sql.size() : end;
            } else if (m_sql.substr(m_pos, 2) == "/*") {
                const std::size_t end = m_sql.find("*/", m_pos + 2);
                m_pos = end == std::string_view::npos ? m_sql.size() : end + 2;
            } else {
                return;
            }
        }
    }

    // A word (letters, digits, _ $ #) or a "quoted" name; empty when neither is next.
    std::string word(bool &quoted)
    {
        skipBlanks();
        quoted = false;
        if (m_pos < m_sql.size() && m_sql[m_pos] == '"') {
            const std::size_t end = m_sql.find('"', m_pos + 1);
            if (end == std::string_view::npos || end == m_pos + 1)
                return {};
            std::string text(m_sql.substr(m_pos + 1, end - m_pos - 1));
            m_pos = end + 1;
            quoted = true;
            return text;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_sql.size() && isWordChar(m_sql[m_pos]))
            ++m_pos;
        return std::string(m_sql.substr(start, m_pos - start));
    }

    bool keyword(std::string_view expected)
    {
        bool quoted = false;
        const std::size_t start = m_pos;
        const std::string text = word(quoted);
        if (!quoted && upper(text) == expected)
            return true;
        m_pos = start;
        return false;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_sql.size();
    }

    static std::string upper(std::string text)
    {
        for (char &c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    }

private:
    std::string_view m_sql;
    std::size_t m_pos = 0;
};

} // namespace

bool SetRoleStatement::matches(std::string_view sql)
{
    Scanner scanner(sql);
    return scanner.keyword("SET") && scanner.keyword("ROLE");
}

SetRoleStatement SetRoleStatement::parse(std::string_view sql)
{
    Scanner scanner(sql);
    if (!scanner.keyword("SET") || !scanner.keyword("ROLE"))
        throw OracleError(900, "invalid SQL statement");
    SetRoleStatement statement;
    bool quoted = false;
    statement.role = scanner.word(quoted);
    if (statement.role.empty())
        throw OracleError(1937, "missing or invalid role name");
    if (!quoted)
        statement.role = Scanner::upper(statement.role);
    if (!quoted && (statement.role == "ALL" || statement.role == "NONE"))
        throw OracleError(3001, "unimplemented feature: SET ROLE ALL and NONE");
    if (!scanner.keyword("IDENTIFIED") || !scanner.keyword("BY"))
        throw OracleError(3001, "unimplemented feature: SET ROLE without IDENTIFIED BY");
    statement.password = scanner.word(quoted);
    if (statement.password.empty())
        throw OracleError(988, "missing or invalid password(s)");
    if (!scanner.atEnd())
        throw OracleError(933, "SQL command not properly ended");
    return statement;
}

} // namespace platform::db::oracle
