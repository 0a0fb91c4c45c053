#pragma once

#include "platform/db/session/Session.h"
#include "support/server/ServerTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace server_test {

// A copy of the ERP database on the test cluster and sessions on it, as the ERP's users work
// there: a login that has taken the role TALMO_USER.
class ServerSessionFixture : public testing::Test
{
protected:
    static constexpr const char *RolePassword = "TEST0ROLE0PASSWORD00000000000";

    void SetUp() override;
    std::unique_ptr<platform::db::session::Session> open(const std::string &user = "TALMO");
    // Every row of a query: columns joined by '|', rows by ';'.
    static std::string rows(platform::db::session::Session &session, const std::string &sql);

    std::unique_ptr<ServerTestDatabase> m_database;
};

// The Oracle code of the error an action raises (0 when none) and its message.
struct RaisedError
{
    int code = 0;
    std::string message;
};
RaisedError errorOf(const std::function<void()> &action);

} // namespace server_test
