#include "host/HostSession.h"

#include "erpdb/ErpServer.h"
#include "erpdb/RolePassword.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"

namespace host {

using platform::db::engine::Session;
using platform::db::engine::Value;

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

} // namespace

std::unique_ptr<Session> HostSession::open(const std::string &location, const std::string &user,
                                           int company)
{
    std::unique_ptr<Session> session = Session::open(location, user, erpdb::server());
    if (Session::isServerLocation(location))
        takeRole(*session);
    session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    session->execute("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;",
                     { { "empresa", Value::fromNumber(company) } });
    return session;
}

} // namespace host
