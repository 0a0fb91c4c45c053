#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

// SQLite identifiers: a plain name stays bare, anything else (a SQLite keyword, a name with
// other characters) is double-quoted with quotes doubled.
struct Identifiers
{
    static void append(std::string &out, std::string_view name);
    static void appendQuoted(std::string &out, std::string_view name);
};

} // namespace platform::db::oracle
