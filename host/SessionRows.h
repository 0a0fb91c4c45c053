#pragma once

#include <string>

namespace platform::db::session {
class Session;
}

namespace host {

// Writes the session parameter rows the module takes over in DBSync, as the ERP's login does:
// *BDE*LANGUAGE and *BDE*DEFAULT COMPANY.
void writeSessionRows(platform::db::session::Session &session, int language, int company);

// The language number of a --lang word (pt 1, es 2, en 3); 0 for another word.
int languageNumber(const std::string &word);

} // namespace host
