/*
 * Turns done and total counts into a percentage and prints a line only when that enters a new
 * step.
 */
#include "host/TerminalProgress.h"

namespace host {

TerminalProgress::TerminalProgress(std::ostream &out, bool interactive, std::string what)
    : m_out(out)
    , m_interactive(interactive)
    , m_what(std::move(what))
{
}

void TerminalProgress::update(std::int64_t done, std::int64_t total)
{
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    const int step = m_interactive ? 1 : 10;
    // With step 10, 19 after 10 gives 1 on both sides and prints nothing. The check on m_shown
    // lets a first 0% through, since -1 / 10 is 0 too.
    if (percent / step == m_shown / step && m_shown >= 0)
        return;
    m_shown = percent;
    const std::string line = m_what + ": " + std::to_string(done) + " of " + std::to_string(total)
        + " (" + std::to_string(percent) + "%)";
    if (m_interactive)
        m_out << '\r' << line << std::flush;
    else
        m_out << line << '\n' << std::flush;
}

void TerminalProgress::finish()
{
    if (m_interactive && m_shown >= 0)
        m_out << '\n' << std::flush;
}

} // namespace host
