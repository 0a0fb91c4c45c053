#pragma once

#include "host/ModuleLibrary.h"
#include "platform/db/session/Session.h"

#include <memory>
#include <string>

namespace host {

// The report module as the ERP's main program drives it: the session opened as the login does,
// the session parameter rows written, the library loaded and attached with DBSync. LibExit runs
// when the object goes, before the library is unloaded and the session closed.
class HostedModule
{
public:
    struct Options
    {
        std::string database;
        std::string user;
        int language = 1;
        int company = 1;
        std::string modulePath;
    };

    explicit HostedModule(const Options &options);
    ~HostedModule();
    HostedModule(const HostedModule &) = delete;
    HostedModule &operator=(const HostedModule &) = delete;

    ModuleLibrary &library() { return m_library; }
    platform::db::session::Session &session() { return *m_session; }

private:
    std::unique_ptr<platform::db::session::Session> m_session;
    ModuleLibrary m_library;
};

} // namespace host
