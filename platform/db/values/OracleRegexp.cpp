/*
 * Compiles a pattern into a std::wregex and searches text with it, turning the library's errors
 * into OracleError. The constructor maps the case and multiline options to regex flags and has the
 * other two written into the pattern itself. Pattern and searched text both go through wideText,
 * so the two are compared in the same wide characters.
 */
#include "platform/db/values/OracleRegexp.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RegexpOptions.h"
#include "platform/db/values/TextFunctions.h"

#include <cwctype>

namespace platform::db::values {

using oracle::OracleError;

namespace {

// Character classes and case folding beyond ASCII (ç, É) need a UTF-8 locale's tables.
std::locale characterLocale()
{
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error &) {
        // A system without that locale makes the constructor throw; matching then goes on with the
        // classic locale's character tables.
        return std::locale::classic();
    }
}

// The end of the bracket expression opening at pattern[open] ("[]a]", "[^]a]" and
// "[[:alpha:].]" included): the index of its ], or the pattern's size when it has none.
std::size_t bracketEnd(const std::wstring &pattern, std::size_t open)
{
    std::size_t at = open + 1;
    if (at < pattern.size() && pattern[at] == L'^')
        ++at;
    // A ] directly after [ or [^ is a member of the set, not its end, so the scan starts behind
    // it.
    if (at < pattern.size() && pattern[at] == L']')
        ++at;
    while (at < pattern.size() && pattern[at] != L']') {
        const bool classStart = pattern[at] == L'[' && at + 1 < pattern.size()
            && (pattern[at + 1] == L':' || pattern[at + 1] == L'=' || pattern[at + 1] == L'.');
        if (!classStart) {
            ++at;
            continue;
        }
        // The search starts after the two opening characters, so that the colon of [: is not taken
        // for its own end. In "[[:alpha:].]" it finds :] at 8 and goes on at the dot at 10.
        // Without a closing pair the whole bracket counts as unclosed.
        const std::size_t close = pattern.find(std::wstring { pattern[at + 1], L']' }, at + 2);
        at = close == std::wstring::npos ? pattern.size() : close + 2;
    }
    return at;
}

// Oracle's n and x options, which ECMAScript lacks, become the pattern they mean: . outside a
// bracket expression matches any character, unescaped white space is dropped.
std::wstring rewritten(const std::wstring &pattern, const oracle::RegexpOptions &options)
{
    std::wstring out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        // An escaped character is copied with its backslash, so \. stays a literal dot, \[ opens
        // no bracket and an escaped space survives the x option. A lone backslash at the end falls
        // through and is copied as it is.
        if (c == L'\\' && i + 1 < pattern.size()) {
            out += c;
            out += pattern[++i];
        } else if (c == L'[') {
            const std::size_t end = bracketEnd(pattern, i);
            // The bracket goes over unchanged, its dots and spaces included. When it is unclosed,
            // end is the pattern's size: append stops at the last character, the loop ends, and
            // judging the pattern is left to the regex compiler.
            out.append(pattern, i, end + 1 - i);
            i = end;
        } else if (c == L'.' && options.dotMatchesNewline) {
            // \s and \S together cover every character, including the line ends that ECMAScript's
            // dot leaves out.
            out += L"[\\s\\S]";
        } else if (!options.ignoreWhitespace || !std::iswspace(static_cast<wint_t>(c))) {
            out += c;
        }
    }
    return out;
}

// Codes with no case of their own, such as error_escape and error_badrepeat, end in the default's
// internal error.
OracleError patternError(std::regex_constants::error_type code)
{
    using namespace std::regex_constants;
    switch (code) {
    case error_paren:
        return OracleError(12725, "unmatched parentheses in regular expression");
    case error_brack:
        return OracleError(12726, "unmatched bracket in regular expression");
    case error_backref:
        return OracleError(12727, "invalid back reference in regular expression");
    case error_range:
        return OracleError(12728, "invalid range in regular expression");
    case error_ctype:
        return OracleError(12729, "invalid character class in regular expression");
    case error_collate:
        return OracleError(12731, "invalid collation class in regular expression");
    case error_brace:
    case error_badbrace:
        return OracleError(12732, "invalid interval value in regular expression");
    case error_complexity:
    case error_stack:
    case error_space:
        return OracleError(12733, "regular expression too long");
    default:
        return OracleError(12722, "regular expression internal error");
    }
}

} // namespace

OracleRegexp::OracleRegexp(std::string_view pattern, std::string_view matchParameter)
{
    const oracle::RegexpOptions options = oracle::RegexpOptions::parse(matchParameter);
    auto flags = std::regex_constants::ECMAScript;
    if (options.ignoreCase)
        flags |= std::regex_constants::icase;
    if (options.multiline)
        flags |= std::regex_constants::multiline;
    // The locale has to be set before assign: the pattern is compiled with the locale in force,
    // and a later imbue would leave the regex matching nothing.
    m_regex.imbue(characterLocale());
    try {
        m_regex.assign(rewritten(wideText(pattern), options), flags);
    } catch (const std::regex_error &error) {
        throw patternError(error.code());
    }
}

bool OracleRegexp::foundIn(std::string_view text) const
{
    // A pattern that compiled can still fail here, when a search grows too complex or runs out of
    // stack, so the same translation applies.
    try {
        return std::regex_search(wideText(text), m_regex);
    } catch (const std::regex_error &error) {
        throw patternError(error.code());
    }
}

} // namespace platform::db::values
