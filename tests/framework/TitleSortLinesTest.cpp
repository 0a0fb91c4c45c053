#include "framework/TitleSortLines.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");

struct SortCase
{
    const char *why;
    QStringList lines;
    QString field;
    QStringList expected;
};

TEST(TitleSortLinesTest, ClickedTitleReplacesTheOrderingAfterTheLastMarker)
{
    const SortCase cases[] = {
        { "no marker: both markers and the order are appended",
          { "select a, b from t" },
          "B",
          { "select a, b from t", where, orderBy, "ORDER BY \"B\"" } },
        { "a marker on the first line counts as absent",
          { orderBy, "select a, b from t" },
          "A",
          { orderBy, "select a, b from t", where, orderBy, "ORDER BY \"A\"" } },
        { "a second click replaces the first order",
          { "select a, b from t", where, orderBy, "ORDER BY \"B\"" },
          "A",
          { "select a, b from t", where, orderBy, "ORDER BY \"A\"" } },
        { "lines after the marker go with it",
          { "select a, b from t", where, orderBy, "ORDER BY \"B\"", "where a = 1" },
          "A",
          { "select a, b from t", where, orderBy, "ORDER BY \"A\"" } },
        { "the last of two markers counts, found inside a longer line",
          { "select a from t", "  " + orderBy + " x", "where a = 1", orderBy, "ORDER BY 1" },
          "A",
          { "select a from t", "  " + orderBy + " x", "where a = 1", orderBy, "ORDER BY \"A\"" } },
        { "a filter before the marker stays",
          { "select a from t", where, "where a = 1", orderBy },
          "A",
          { "select a from t", where, "where a = 1", orderBy, "ORDER BY \"A\"" } },
        { "quotes in the name are doubled",
          { "select 1 \"x\"\"y\" from dual" },
          "x\"y",
          { "select 1 \"x\"\"y\" from dual", where, orderBy, "ORDER BY \"x\"\"y\"" } },
    };
    for (const SortCase &c : cases)
        EXPECT_EQ(framework::titleSortLines(c.lines, c.field), c.expected) << c.why;
}

} // namespace
