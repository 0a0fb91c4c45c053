#pragma once

#include "platform/db/session/Session.h"

#include <memory>
#include <string>

namespace host {

// Opens a session on an ERP database (a file, or a postgresql:// URI) the way the ERP's login
// does: as the user, on the server with the role TALMO_USER taken, then with the ERP's
// session formats (TALMO.SET_NLS_PARAMETERS) and a current company
// (TALMO.PKG_TALMO.SET_EMPRESA). Throws OracleError (ORA-12154 for a file that is not there).
class HostSession
{
public:
    static constexpr const char *DefaultUser = "TALMO";

    static std::unique_ptr<platform::db::session::Session>
    open(const std::string &location, const std::string &user, int company);
};

} // namespace host
