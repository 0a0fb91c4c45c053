#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace erpdb::postgres {

// A statement's result: rows of text values.
class PgResult
{
public:
    explicit PgResult(pg_result *result);

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;

private:
    std::shared_ptr<pg_result> m_result;
};

// A libpq connection that turns every failure into a platform::Error of one line naming the
// server, the database and the user (never the password), followed by the server's message.
class PgConnection
{
public:
    // A libpq URI or connection string.
    explicit PgConnection(const std::string &location);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Runs one or more statements without parameters.
    void execute(const std::string &sql);
    // Runs one statement with its parameters bound as text ($1, $2, ...; nullopt is NULL).
    PgResult query(const std::string &sql,
                   const std::vector<std::optional<std::string>> &parameters = {});
    // Runs COPY ... FROM STDIN with the data in COPY's text format.
    void copyIn(const std::string &copySql, std::string_view data);

    // Quoted for SQL with libpq's own rules.
    std::string identifier(std::string_view name) const;
    std::string literal(std::string_view text) const;

    // "host:port, database D, user U".
    const std::string &where() const { return m_where; }
    pg_conn *handle() const { return m_connection; }

    [[noreturn]] void fail(const std::string &what) const;

private:
    PgResult checked(pg_result *result, bool copyIn, const char *what);

    pg_conn *m_connection = nullptr;
    std::string m_where;
};

} // namespace erpdb::postgres
