#include "platform/db/oracle/RegexpOptions.h"

#include "platform/db/oracle/OracleError.h"

namespace platform::db::oracle {

RegexpOptions RegexpOptions::parse(std::string_view matchParameter)
{
    RegexpOptions options;
    for (char letter : matchParameter) {
        switch (letter) {
        case 'i':
            options.ignoreCase = true;
            break;
        case 'c':
            options.ignoreCase = false;
            break;
        case 'n':
            options.dotMatchesNewline = true;
            break;
        case 'm':
            options.multiline = true;
            break;
        case 'x':
            options.ignoreWhitespace = true;
            break;
        default:
            throw OracleError(1760, "illegal argument for function");
        }
    }
    return options;
}

std::string RegexpOptions::serverPrefix() const
{
    // p: . stops at a newline, ^ $ at the ends; n: both by line; w: ^ $ by line only;
    // s: neither.
    std::string flags;
    if (multiline)
        flags = dotMatchesNewline ? "w" : "n";
    else
        flags = dotMatchesNewline ? "s" : "p";
    flags += ignoreCase ? 'i' : 'c';
    if (ignoreWhitespace)
        flags += 'x';
    return "(?" + flags + ")";
}

} // namespace platform::db::oracle
