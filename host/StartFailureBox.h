#pragma once

#include <string>

namespace host {

// A start-up failure of the window's job on a display: launched from the desktop's menu, the
// program has no terminal to read, so the reason shows in a message window too. `language` is
// the host's number (1 Portuguese, 2 Spanish, 3 English); `reason` the failure's own line.
// Returns when the user closes the window.
void showStartFailure(int language, const std::string &reason);

} // namespace host
