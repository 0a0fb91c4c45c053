#pragma once

#include "platform/db/oracle/Catalog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::db::session {

// A role password's salted digest, as the database keeps it (never the password itself).
struct RoleDigest
{
    std::vector<std::uint8_t> salt;
    int iterations = 0;
    std::vector<std::uint8_t> digest;
};

// The database a session runs against, as every engine knows it: its catalog, which the
// translator reads, and the check of a role's password. An engine that runs the database's
// stored routines itself extends it with them. One Server serves every session of a process.
class Server
{
public:
    virtual ~Server();

    oracle::Catalog &catalog() { return m_catalog; }
    const oracle::Catalog &catalog() const { return m_catalog; }

    // Whether a password is the one of a stored digest: the server engine checks SET ROLE
    // ... IDENTIFIED BY with it, since the database server has no password-protected roles.
    std::function<bool(const RoleDigest &, const std::string &password)> matchesRoleDigest;

    // The server that logins without an explicit one use (the process's embedded database).
    static void setDefault(Server *server);
    static Server *defaultServer();

private:
    oracle::Catalog m_catalog;
};

} // namespace platform::db::session
