/*
 * Opens a session and brings it to the state the module works in: user, role, formats, company.
 * The order matters on a server, where the TALMO calls must wait until the role is taken. A file
 * needs no role, and a file that can't be used gets an error that tells the user how to make one.
 * If a step throws, the unique_ptr drops the session and the caller gets none.
 */
#include "host/HostSession.h"

#include "erpdb/RolePassword.h"
#include "erpdb/sqlite/ErpServer.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/OpenSession.h"
#include "platform/db/session/Errors.h"

#include <filesystem>

namespace host {

using platform::db::session::Session;
using platform::db::values::Value;

namespace {

// On the server, ERP users are logins that hold the module's rights only once they take
// the role, as the ERP's own login does with the role password of its settings.
void takeRole(Session &session)
{
    const platform::Settings settings = platform::Settings::load();
    const std::optional<std::string> password = settings.value(platform::Settings::RolePassword);
    if (!password)
        throw platform::Error(
            "the database role password is not set ("
            + platform::Settings::environmentName(platform::Settings::RolePassword) + " or "
            + settings.filePath() + "): ask the database's administrator for it");
    session.execute(std::string("SET ROLE ") + erpdb::RolePassword::Role + " IDENTIFIED BY "
                    + *password);
}

// What is wrong with a database file the engine could not open, and how to make one.
platform::db::OracleError unusableFile(const platform::db::OracleError &error,
                                       const std::string &path)
{
    // The error_code overloads don't throw; a path that can't be examined counts as missing.
    std::error_code ignored;
    const char *problem = !std::filesystem::exists(path, ignored) ? "does not exist"
        : std::filesystem::is_directory(path, ignored) ? "is a folder, not a database file"
                                                       : "is not an ERP database";
    // The text is cut after the first colon and the character that follows it. In "ORA-12154: abc"
    // the colon is at index 9, so substr(11) leaves "abc"; the code travels separately in
    // error.code().
    const std::string message = error.what();
    return platform::db::OracleError(
        error.code(),
        message.substr(message.find(':') + 2) + ": " + path + " " + problem
            + "; create an ERP database with: talmo db init --db " + path + " --demo");
}

std::unique_ptr<Session> openSession(const std::string &location, const std::string &user)
{
    try {
        return platform::db::openSession(location, user, erpdb::server());
    } catch (const platform::db::OracleError &error) {
        // Only a file that gives this code is reworded; other errors, and those from a server,
        // pass unchanged.
        if (error.code() != platform::db::ora::CouldNotResolveIdentifier
            || platform::db::isServerLocation(location))
            throw;
        throw unusableFile(error, location);
    }
}

} // namespace

std::unique_ptr<Session> HostSession::open(const std::string &location, const std::string &user,
                                           int company)
{
    std::unique_ptr<Session> session = openSession(location, user);
    if (platform::db::isServerLocation(location))
        takeRole(*session);
    session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    session->execute("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;",
                     { { "empresa", Value::fromNumber(company) } });
    return session;
}

} // namespace host
