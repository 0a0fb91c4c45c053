/*
 * Gives a test its own copy of the ERP database, opens sessions on it with the role taken, and
 * turns results and errors into plain text and codes to compare. SetUp must have made the database
 * before open is called.
 */
#include "ServerSessionFixture.h"

#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/OpenSession.h"
#include "platform/db/oracle/OracleError.h"

#include <charconv>
#include <cstdlib>

namespace server_test {

using platform::db::session::Cursor;
using platform::db::session::Session;

void ServerSessionFixture::SetUp()
{
    if (!adminUri())
        GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: no test cluster for the server engine";
    // The template database keeps the digest of this password.
    setenv("TALMO_ROLE_PASSWORD", RolePassword, 0);
    m_database = std::make_unique<ServerTestDatabase>(erpTemplate());
    ensureLogin("TALMO");
}

std::unique_ptr<Session> ServerSessionFixture::open(const std::string &user)
{
    std::unique_ptr<Session> session
        = platform::db::openSession(m_database->uri(), user, erpdb::server());
    // Read from the environment and not from RolePassword: SetUp does not overwrite a value that
    // is already set, so the two may differ.
    session->execute(std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + std::getenv("TALMO_ROLE_PASSWORD"));
    return session;
}

std::string ServerSessionFixture::rows(Session &session, const std::string &sql)
{
    const std::unique_ptr<Cursor> cursor = session.execute(sql);
    std::string out;
    while (cursor->next()) {
        if (!out.empty())
            out += ';';
        for (std::size_t i = 0; i < cursor->columns().size(); ++i) {
            const platform::db::values::Value value = cursor->value(int(i));
            if (i > 0)
                out += '|';
            if (value.isNull) {
                out += "NULL";
            } else if (value.type == platform::db::oracle::DataType::Number) {
                char text[32];
                // std::to_chars ignores the locale and writes no terminator, so the text ends at
                // the pointer it returns.
                out.append(text, std::to_chars(text, text + sizeof text, value.number).ptr);
            } else {
                out += value.text;
            }
        }
    }
    return out;
}

// Catches OracleError alone; another exception passes through to the test and fails it there.
RaisedError errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::db::oracle::OracleError &error) {
        return { error.code(), error.what() };
    }
    return {};
}

} // namespace server_test
