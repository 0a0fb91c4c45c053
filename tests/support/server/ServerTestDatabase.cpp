/*
 * Creates and drops databases on the PostgreSQL test cluster, each through a short admin
 * connection. The ERP schema is built once per process in a template database, and tests get
 * copies of it made by the server. Names carry the process id and a counter, so test processes can
 * share a cluster. Apart from adminUri() and the engine check, the functions that reach the
 * cluster need TALMO_TEST_PG_URI to be set.
 */
#include "support/server/ServerTestDatabase.h"

#include "erpdb/postgres/CreateServerDatabase.h"

#include <atomic>
#include <cstdlib>
#include <regex>
#include <stdexcept>

#include <unistd.h>

namespace server_test {

using platform::db::postgres::PgConnection;

std::optional<std::string> adminUri()
{
    const char *uri = std::getenv("TALMO_TEST_PG_URI");
    if (!uri || !*uri)
        return std::nullopt;
    return std::string(uri);
}

std::string uriOf(const std::string &uri, const std::string &database, const std::string &user)
{
    static const std::regex parts(
        R"(^(postgres(?:ql)?://)(?:([^@/]*)@)?([^/?]*)(?:/[^?]*)?(\?.*)?$)");
    std::smatch match;
    if (!std::regex_match(uri, match, parts))
        throw std::runtime_error("TALMO_TEST_PG_URI is not a postgresql:// URI");
    const std::string login = user.empty() ? match[2].str() : user;
    return match[1].str() + (login.empty() ? "" : login + "@") + match[3].str() + "/" + database
        + match[4].str();
}

std::string ServerTestDatabase::uniqueName(const std::string &prefix)
{
    // The process id separates processes and the atomic counter separates calls within one, as in
    // talmo_test_4711_3.
    static std::atomic<int> counter { 0 };
    return prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

bool serverEngineSelected()
{
    const char *engine = std::getenv("TALMO_TEST_ENGINE");
    return engine && std::string(engine) == "server";
}

void ensureLogin(const std::string &user)
{
    PgConnection admin(*adminUri());
    if (scalar(admin, "SELECT count(*) FROM pg_roles WHERE rolname = " + admin.literal(user)) != "0")
        return;
    // Another test process may make it at the same moment: its role is as good as ours.
    try {
        // NOINHERIT leaves the login without the rights of TALMO_USER until it runs SET ROLE.
        admin.execute("CREATE ROLE " + admin.identifier(user)
                      + " LOGIN NOINHERIT IN ROLE \"TALMO_USER\"");
    } catch (const std::exception &) {
        // If the role is there now, another process won the race; if not, the failure was a real
        // one and goes on.
        if (scalar(admin, "SELECT count(*) FROM pg_roles WHERE rolname = " + admin.literal(user))
            == "0")
            throw;
    }
}

ServerTestDatabase::ServerTestDatabase(const std::string &templateName)
    : m_name(uniqueName("talmo_test"))
{
    const std::string admin = *adminUri();
    m_uri = uriOf(admin, m_name);
    PgConnection(admin).execute("CREATE DATABASE " + m_name
                                + (templateName.empty() ? "" : " TEMPLATE " + templateName));
}

const std::string &erpTemplate()
{
    // Built on the first call and dropped when the process ends. PostgreSQL refuses to copy a
    // template with other sessions on it, so no test should stay connected to this one.
    static const struct Template
    {
        ServerTestDatabase database;
        Template() { erpdb::postgres::createServerDatabase(database.uri()); }
    } erp;
    return erp.database.name();
}

ServerTestDatabase::~ServerTestDatabase()
{
    try {
        // FORCE ends sessions a test left open, which would otherwise block the drop.
        PgConnection(*adminUri()).execute("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (...) {
        // The cluster is a throw-away one; a database left behind goes with it.
    }
}

std::unique_ptr<PgConnection> ServerTestDatabase::connect(const std::string &user) const
{
    return std::make_unique<PgConnection>(user.empty() ? m_uri : uriOf(m_uri, m_name, user));
}

std::string scalar(PgConnection &db, const std::string &sql)
{
    const platform::db::postgres::TextResult result = db.query(sql);
    // A missing row is an error, while a null value comes back as the text NULL.
    if (result.rows() == 0)
        throw std::runtime_error("no row from: " + sql);
    return result.isNull(0, 0) ? "NULL" : result.text(0, 0);
}

} // namespace server_test
