#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace host {

// Shows how far a long task is: on a terminal one line rewritten in place, elsewhere (a log
// file, a pipe) a line at every tenth of the way.
class TerminalProgress
{
public:
    TerminalProgress(std::ostream &out, bool interactive, std::string what);

    void update(std::int64_t done, std::int64_t total);
    // Ends the line that a terminal shows.
    void finish();

private:
    std::ostream &m_out;
    bool m_interactive;
    std::string m_what;
    int m_shown = -1; // percent last shown
};

} // namespace host
