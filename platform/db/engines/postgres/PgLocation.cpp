/*
 * Reads a connection URI for the login and makes text fit to show. loginOf() leaves the parsing to
 * libpq, while shown() only searches for delimiters, because it must also serve the error for a
 * URI that libpq has refused. withoutSecret() handles free text in which a known secret may turn
 * up.
 */
#include "platform/db/engines/postgres/PgLocation.h"

#include "platform/db/oracle/OracleError.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace platform::db::postgres {

namespace {

constexpr const char *Hidden = "***";

bool isSecretParameter(std::string key)
{
    // Keys are compared in lower case, so PassWord= is dropped too.
    for (char &c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key == "password" || key == "sslpassword";
}

// The parameters after '?' without password=... and sslpassword=...
std::string withoutSecretParameters(const std::string &uri, std::size_t query)
{
    std::string out = uri.substr(0, query);
    std::size_t at = query;
    // Here at stands on the '?' or '&' before a parameter. From ?password=x&a=1&b=2 comes
    // ?a=1&b=2: the first one kept takes the '?', and if none is kept the '?' goes too.
    while (at < uri.size()) {
        const std::size_t end = std::min(uri.find('&', at + 1), uri.size());
        const std::string parameter = uri.substr(at + 1, end - at - 1);
        if (!isSecretParameter(parameter.substr(0, parameter.find('='))))
            out += (out.size() > query ? "&" : "?") + parameter;
        at = end;
    }
    return out;
}

} // namespace

std::string PgLocation::shown(const std::string &uri)
{
    const std::size_t scheme = uri.find("://");
    if (scheme == std::string::npos)
        return uri;
    std::string out = uri;
    // The user part ends at the last '@' before the parameters: a password that holds an
    // unencoded '@', '/' or '%' is left out all the same.
    const std::size_t start = scheme + 3;
    const std::size_t query = out.find('?', start);
    const std::size_t at = out.rfind('@', query == std::string::npos ? std::string::npos : query);
    if (at != std::string::npos && at >= start) {
        const std::size_t colon = out.find(':', start);
        if (colon < at)
            out.erase(colon, at - colon);
    }
    // Searched again, because the erase may have moved the '?'.
    const std::size_t parameters = out.find('?', start);
    return parameters == std::string::npos ? out : withoutSecretParameters(out, parameters);
}

PgLocation::Login PgLocation::loginOf(const std::string &uri)
{
    char *error = nullptr;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(uri.c_str(), &error), &PQconninfoFree);
    // libpq's own reason may quote the URI's parts, the password among them.
    PQfreemem(error);
    if (!options)
        throw oracle::OracleError(12162,
                                  "TNS:net service name is incorrectly specified (not a "
                                  "valid postgresql:// URI: "
                                      + shown(uri) + ")");
    Login login;
    // The array ends with a null keyword; an option the URI does not set has a null val.
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        const std::string keyword = option->keyword;
        if (keyword == "user" && option->val)
            login.user = option->val;
        else if (keyword == "password" && option->val)
            login.password = option->val;
    }
    return login;
}

std::string PgLocation::withoutSecret(std::string text, const std::string &secret)
{
    // An empty secret would be found at every position.
    if (secret.empty())
        return text;
    // The search goes on behind the three stars, so a secret such as "*" is not found again in its
    // own replacement.
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + 3))
        text.replace(at, secret.size(), Hidden);
    return text;
}

} // namespace platform::db::postgres
