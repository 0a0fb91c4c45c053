/*
 * Checks the text rewriting behind a click on a column title. The statement goes in with the
 * clicked column's name and comes out with its condition kept and its order replaced. The
 * direction lives in the statement itself, so feeding a result back in with the same column flips
 * it.
 */
#include "lookup/OrdenaPorColuna.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ReorderCase
{
    const char *why;
    const char *text;
    const char *field;
    const char *expected;
};

TEST(OrdenaPorColunaTest, StatementIsSplitAtTheFirstWhereAndOrderByAndReordered)
{
    // A statement ordered by "A" ASC with its ORDER ASC comment turns to DESC when A is clicked,
    // and back to ASC the next time. A bare order by "A" has no direction to flip, so the order is
    // removed. The split looks for letters and not for whole words, which is why somewhere becomes
    // some where.
    const ReorderCase cases[] = {
        { "neither: the order goes after the whole text", "select a from t\r\n", "A",
          "select a from t\r\n order by \"A\" ASC /* ORDER ASC */" },
        { "where only: the condition is kept, blanks trimmed",
          "select a from t\r\nwhere  a like :WordSearch \r\n", "A",
          "select a from t\r\n where a like :WordSearch order by \"A\" ASC /* ORDER ASC */" },
        { "order by only: the old order goes", "select a from t\r\norder by b\r\n", "A",
          "select a from t\r\n order by \"A\" ASC /* ORDER ASC */" },
        { "both", "select a from t\r\nWHERE a = 1\r\nORDER BY b\r\n", "A",
          "select a from t\r\n where a = 1 order by \"A\" ASC /* ORDER ASC */" },
        { "the same title again sorts descending",
          "select a from t where a = 1 order by \"A\" ASC /* ORDER ASC */\r\n", "A",
          "select a from t  where a = 1 order by \"A\" DESC /* ORDER DESC */" },
        { "and then ascending again",
          "select a from t where a = 1 order by \"A\" DESC /* ORDER DESC */\r\n", "A",
          "select a from t  where a = 1 order by \"A\" ASC /* ORDER ASC */" },
        { "another title starts ascending",
          "select a, b from t order by \"A\" ASC /* ORDER ASC */\r\n", "B",
          "select a, b from t  order by \"B\" ASC /* ORDER ASC */" },
        { "an old order of exactly the clicked column is dropped",
          "select a from t order by \"A\"\r\n", "A", "select a from t " },
        { "a where inside a longer word counts", "select somewhere from t\r\n", "A",
          "select some where from t order by \"A\" ASC /* ORDER ASC */" },
        { "quotes in the column name are doubled", "select 1 from dual\r\n", "x\"y",
          "select 1 from dual\r\n order by \"x\"\"y\" ASC /* ORDER ASC */" },
    };
    for (const ReorderCase &c : cases) {
        EXPECT_EQ(lookup::reorderedStatement(QString::fromUtf8(c.text), QString::fromUtf8(c.field)),
                  QString::fromUtf8(c.expected))
            << c.why;
    }
}

} // namespace
