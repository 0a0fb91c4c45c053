#include "support/QtPrinters.h"

#include "platform/db/SqlLines.h"

#include <gtest/gtest.h>

using platform::db::SqlLines;

namespace {

TEST(SqlLinesTest, EveryChangeNotifiesTheOwner)
{
    int changes = 0;
    SqlLines lines([&] { ++changes; });
    lines.add(QStringLiteral("a"));
    lines.insert(0, QStringLiteral("b"));
    lines.removeAt(1);
    lines.setText(QStringLiteral("x\ny"));
    lines.clear();
    EXPECT_EQ(changes, 5);
}

TEST(SqlLinesTest, AnEntryWithLineBreaksStaysOneEntry)
{
    SqlLines lines;
    lines.add(QStringLiteral("SELECT * FROM ("));
    lines.add(QStringLiteral("select a\nfrom t"));
    lines.add(QStringLiteral(")"));
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.text(), QStringLiteral("SELECT * FROM (\nselect a\nfrom t\n)"));
}

TEST(SqlLinesTest, SetTextSplitsAtEveryKindOfLineBreak)
{
    SqlLines lines;
    lines.setText(QStringLiteral("a\r\nb\rc\nd\n"));
    EXPECT_EQ(lines.lines(), (QStringList{"a", "b", "c", "d"}));
}

TEST(SqlLinesTest, FindsTheLastLineHoldingAText)
{
    SqlLines lines;
    lines.setLines({"/* Clausula WHERE */", "x /* Clausula WHERE */ y", "z"});
    EXPECT_EQ(lines.lastIndexContaining(QStringLiteral("/* Clausula WHERE */")), 1);
    EXPECT_EQ(lines.lastIndexContaining(QStringLiteral("absent")), -1);
}

} // namespace
