/*
 * Hands start-up values to the module through a table: two rows go in over the session, where
 * DBSync later takes them over, so they must be written before it.
 */
#include "host/SessionRows.h"

#include "platform/db/session/Session.h"

namespace host {

using platform::db::values::Value;

void writeSessionRows(platform::db::session::Session &session, int language, int company)
{
    // Numbers are stored as text in c_value, while n_value holds the row's position. Language 3
    // gives ('*BDE*LANGUAGE', '3', 1).
    const char *insert = "insert into talmo.talmo_session (name, c_value, n_value) "
                         "values (:name, :value, :position)";
    session.execute(insert, {{"name", Value::fromText("*BDE*LANGUAGE")},
                             {"value", Value::fromText(std::to_string(language))},
                             {"position", Value::fromNumber(1)}});
    session.execute(insert, {{"name", Value::fromText("*BDE*DEFAULT COMPANY")},
                             {"value", Value::fromText(std::to_string(company))},
                             {"position", Value::fromNumber(2)}});
}

// Matching is exact, so "PT" gives 0 as well; callers treat 0 as a usage error.
int languageNumber(const std::string &word)
{
    if (word == "pt")
        return 1;
    if (word == "es")
        return 2;
    if (word == "en")
        return 3;
    return 0;
}

} // namespace host
