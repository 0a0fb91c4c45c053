/*
 * Keeps the process's one wait handler in a function-local static, created empty on first use, and
 * hands it out by reference.
 */
#include "platform/db/session/Session.h"

namespace platform::db::session {

namespace {
Session::WaitHandler &theWaitHandler()
{
    static Session::WaitHandler handler;
    return handler;
}
} // namespace

void Session::setWaitHandler(WaitHandler handler)
{
    theWaitHandler() = std::move(handler);
}

const Session::WaitHandler &Session::waitHandler()
{
    return theWaitHandler();
}

} // namespace platform::db::session
