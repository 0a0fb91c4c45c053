/*
 * Compares the exact text a progress display writes to a stream, for a terminal and for a log,
 * after replaying a list of counts.
 */
#include "platform/core/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::TerminalProgress;

std::string shown(bool interactive, std::int64_t total, std::vector<std::int64_t> steps)
{
    std::ostringstream out;
    TerminalProgress progress(out, interactive, "titles");
    for (const std::int64_t done : steps)
        progress.update(done, total);
    progress.finish();
    return out.str();
}

TEST(TerminalProgress, ATerminalSeesOneLineRewrittenAtEachPercent)
{
    // 1 of 200 shows as 0% and 2 as 1%; 3 is still 1%, so it adds nothing.
    EXPECT_EQ(shown(true, 200, {1, 2, 3, 200}),
              "\rtitles: 1 of 200 (0%)\rtitles: 2 of 200 (1%)\rtitles: 200 of 200 (100%)\n");
}

TEST(TerminalProgress, ALogSeesALineAtEveryTenth)
{
    EXPECT_EQ(shown(false, 100, {1, 5, 10, 15, 19, 20, 100}),
              "titles: 1 of 100 (1%)\ntitles: 10 of 100 (10%)\ntitles: 20 of 100 (20%)\n"
              "titles: 100 of 100 (100%)\n");
}

TEST(TerminalProgress, NothingToDoShowsItIsDone)
{
    EXPECT_EQ(shown(false, 0, {0}), "titles: 0 of 0 (100%)\n");
    // Without an update first, finish writes nothing, not even the newline.
    EXPECT_EQ(shown(true, 0, {}), "");
}

} // namespace
