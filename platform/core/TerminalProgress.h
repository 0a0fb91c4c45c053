#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

namespace platform {

// Shows how far a long task is: on a terminal one line rewritten in place, elsewhere (a log
// file, a pipe) a line at every tenth of the way.
class TerminalProgress
{
public:
    using Writer = std::function<void(const std::string &text)>;

    TerminalProgress(Writer write, bool interactive, std::string what);
    TerminalProgress(std::ostream &out, bool interactive, std::string what);
    TerminalProgress(std::FILE *out, bool interactive, std::string what);

    void update(std::int64_t done, std::int64_t total);
    // Ends the line that a terminal shows.
    void finish();

private:
    Writer m_write;
    bool m_interactive;
    std::string m_what;
    int m_shown = -1; // percent last shown
};

} // namespace platform
