/*
 * Ties one session and one loaded library into a single lifetime. Members are built in declaration
 * order, so the session rows are in place before DBSync hands over the session, and torn down in
 * reverse, so the library unloads while the session is still open.
 */
#include "host/HostedModule.h"

#include "host/HostSession.h"
#include "host/SessionRows.h"

#include <iostream>

namespace host {

namespace {

std::unique_ptr<platform::db::session::Session> openSession(const HostedModule::Options &options)
{
    auto session = HostSession::open(options.database, options.user, options.company);
    writeSessionRows(*session, options.language, options.company);
    return session;
}

} // namespace

HostedModule::HostedModule(const Options &options)
    : m_session(openSession(options))
    , m_library(options.modulePath)
{
    // The module gets a bare pointer; m_session keeps ownership.
    m_library.DBSync(0, m_session.get(), 0);
}

HostedModule::~HostedModule()
{
    // An exception leaving a destructor would end the process.
    try {
        m_library.LibExit();
    } catch (const std::exception &error) {
        // The module's windows are gone either way once the library unloads.
        std::cerr << "talmo: LibExit: " << error.what() << '\n';
    }
}

} // namespace host
