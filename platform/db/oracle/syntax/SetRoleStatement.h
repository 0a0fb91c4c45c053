#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

// SET ROLE role IDENTIFIED BY password, read by a scanner of its own: the text holds a
// password, so no token of it may reach an error message, a cache or a log. Errors name
// what is wrong, never what was written.
class SetRoleStatement
{
public:
    static bool matches(std::string_view sql);
    // Throws OracleError (ORA-01937, ORA-00988, ORA-00933, ORA-03001) without echoing text.
    static SetRoleStatement parse(std::string_view sql);

    std::string role; // upper case unless quoted
    std::string password; // as written, quotes removed
};

} // namespace platform::db::oracle
