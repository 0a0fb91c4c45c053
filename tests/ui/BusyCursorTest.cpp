/*
 * Checks that the wait cursor lasts exactly as long as its BusyCursor object.
 */
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::ui::BusyCursor;

namespace {

TEST(BusyCursorTest, HourglassWhileItLivesAndBackAfterwardsEvenOnFailure)
{
    // A cursor left over from an earlier test would make the later checks meaningless.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaves the block by exception, so only the destructor can restore the cursor.
        throw std::runtime_error("query failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
