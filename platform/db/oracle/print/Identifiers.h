#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

// Identifiers as the engines read them.
struct Identifiers
{
    // SQLite: a plain name stays bare, anything else (a SQLite keyword, a name with other
    // characters) is double-quoted with quotes doubled.
    static void append(std::string &out, std::string_view name);
    // Double-quoted exactly as given, quotes doubled.
    static void appendQuoted(std::string &out, std::string_view name);
    // PostgreSQL, whose objects are stored in lower case: a name as Oracle folds it (upper-case
    // letters, digits, _, $ and #) is quoted in lower case; any other (a quoted Oracle name
    // in mixed case) exactly. Always quoted, so that no server keyword is in the way.
    static void appendServer(std::string &out, std::string_view name);
};

} // namespace platform::db::oracle
