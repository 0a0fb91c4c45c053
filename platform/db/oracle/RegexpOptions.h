#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

// The match parameter of Oracle's regular expression functions, read once for both engines:
// the translator checks it and writes the server's embedded options from it, the embedded
// engine compiles its pattern under it.
struct RegexpOptions
{
    bool ignoreCase = false; // i (c turns it off; the last of the two wins)
    bool dotMatchesNewline = false; // n
    bool multiline = false; // m: ^ and $ at every line
    bool ignoreWhitespace = false; // x: blanks in the pattern are not part of it

    // Letters other than i, c, n, m and x raise ORA-01760; an empty parameter is the default.
    static RegexpOptions parse(std::string_view matchParameter);

    // PostgreSQL's embedded options for the same meaning, "(?p)" and the like: an advanced
    // expression is newline-sensitive only when told, Oracle's . stops at a line break unless
    // told otherwise.
    std::string serverPrefix() const;
};

} // namespace platform::db::oracle
