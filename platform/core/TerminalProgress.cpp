/*
 * Reports progress as text through a writer function, to which the stream and FILE constructors
 * adapt their targets. Each update computes a percentage and writes only when it enters a new
 * step; finish() closes the rewritten line. The stream or FILE must outlive the object.
 */
#include "platform/core/TerminalProgress.h"

namespace platform {

TerminalProgress::TerminalProgress(Writer write, bool interactive, std::string what)
    : m_write(std::move(write))
    , m_interactive(interactive)
    , m_what(std::move(what))
{
}

TerminalProgress::TerminalProgress(std::ostream &out, bool interactive, std::string what)
    : TerminalProgress([&out](const std::string &text) { out << text << std::flush; },
                       interactive, std::move(what))
{
}

TerminalProgress::TerminalProgress(std::FILE *out, bool interactive, std::string what)
    : TerminalProgress(
        [out](const std::string &text) {
            std::fputs(text.c_str(), out);
            std::fflush(out);
        },
        interactive, std::move(what))
{
}

void TerminalProgress::update(std::int64_t done, std::int64_t total)
{
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    const int step = m_interactive ? 1 : 10;
    // Compares steps, not percentages: off a terminal, 12 then 19 writes once, and 20 writes
    // again. The test for m_shown >= 0 lets a first 0% through, since -1 / 10 is also 0.
    if (percent / step == m_shown / step && m_shown >= 0)
        return;
    m_shown = percent;
    const std::string line = m_what + ": " + std::to_string(done) + " of " + std::to_string(total)
        + " (" + std::to_string(percent) + "%)";
    m_write(m_interactive ? '\r' + line : line + '\n');
}

void TerminalProgress::finish()
{
    if (m_interactive && m_shown >= 0)
        m_write("\n");
}

} // namespace platform
