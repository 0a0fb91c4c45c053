#include "host/HostSession.h"

#include "erpdb/ErpServer.h"

namespace host {

using platform::db::engine::Session;
using platform::db::engine::Value;

std::unique_ptr<Session> HostSession::open(const std::string &path, const std::string &user,
                                           int company)
{
    std::unique_ptr<Session> session = Session::open(path, user, erpdb::server());
    session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    session->execute("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;",
                     { { "empresa", Value::fromNumber(company) } });
    return session;
}

} // namespace host
