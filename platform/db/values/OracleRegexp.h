#pragma once

#include <regex>
#include <string_view>

namespace platform::db::values {

// A pattern of Oracle's regular expression functions, compiled once: POSIX extended syntax
// with Perl's \d \w \s and lazy quantifiers, which ECMAScript's grammar reads alike (whether a
// match exists does not depend on leftmost-longest against leftmost-first). It runs over
// characters, not bytes, so that . and [[:alpha:]] take an accented letter whole.
class OracleRegexp
{
public:
    // matchParameter: Oracle's letters i c n m x (ORA-01760 for others); a bad pattern raises
    // the ORA-127xx error Oracle gives for it.
    OracleRegexp(std::string_view pattern, std::string_view matchParameter);

    bool foundIn(std::string_view text) const;

private:
    std::wregex m_regex;
};

} // namespace platform::db::values
