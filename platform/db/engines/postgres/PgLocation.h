#pragma once

#include <string>

namespace platform::db::postgres {

// A server's location, a libpq URI (postgresql://[user[:password]@]host[:port]/dbname[?...]),
// as the login reads it and as a message may show it.
struct PgLocation
{
    // The URI without its secrets (its user's password, password= and sslpassword=
    // parameters), whatever its form: a malformed URI is shown as safely as a good one.
    static std::string shown(const std::string &uri);

    struct Login
    {
        std::string user;
        std::string password;
    };
    // The user and password the URI itself names. A URI libpq cannot read raises ORA-12162,
    // naming it as shown().
    static Login loginOf(const std::string &uri);

    // The text with every occurrence of the secret as "***".
    static std::string withoutSecret(std::string text, const std::string &secret);
};

} // namespace platform::db::postgres
