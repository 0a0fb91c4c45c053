/*
 * Checks DataGrid against a real query over a fixture database: reading rows on demand, following
 * the current row, titles, hidden columns, check boxes and column widths. The base fixture ties
 * the query to the grid while the query is still closed, so tests can change the SQL or hooks
 * first and then call openAndShow(). Position is shared between the two: moving the query moves
 * the grid's current row, and keys in the grid move the query. The width tests also share the
 * session's ColumnWidthMemory, which outlives a single grid.
 */
#include "platform/ui/DataGrid.h"
#include "platform/ui/ColumnWidthMemory.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DatasetModel.h"

#include "db/DbFixture.h"
#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"
#include "ui/TitleDrag.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Query;
using platform::db::Variant;
using platform::ui::ColumnWidthMemory;
using platform::ui::DataGrid;
using uitest::dragTitleEdge;

namespace {

class DataGridTest : public testing::Test
{
protected:
    // Derived fixtures pass a smaller row count; the default of 1000 is far more than a grid 200
    // pixels high can show, which the on-demand reading test depends on.
    explicit DataGridTest(int rows = 1000)
        : fixture(rows)
    {
        database.setHandle(&fixture.session());
        query.sql().setText("select codigo, nome from app.pessoa order by codigo");
        grid.resize(300, 200);
        grid.setQuery(&query);
    }

    // Opens before showing, then runs pending events so that the layout and the reading of rows it
    // causes are done before a test counts anything.
    void openAndShow()
    {
        query.open();
        showActive(&grid);
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the grid goes before the query it was given, and
    // the database before the session whose address it holds.
    dbtest::DbFixture fixture;
    Database database { QStringLiteral("Data_Base") };
    Query query;
    DataGrid grid;
};

TEST_F(DataGridTest, GridReadsOnlyTheRowsItShowsAndMoreAsItScrolls)
{
    openAndShow();
    const int firstRead = query.fetchedRowCount();
    EXPECT_GT(firstRead, 0);
    EXPECT_LT(firstRead, 50);
    EXPECT_EQ(grid.model()->rowCount(), firstRead);

    // The maximum covers just the rows read so far, so one jump to the end fetches a further batch
    // and not all 1000.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(query.fetchedRowCount(), firstRead);
    EXPECT_LT(query.fetchedRowCount(), 1000);
}

TEST_F(DataGridTest, TitlesAreTheFieldLabelsAndClickingOneTellsItsColumn)
{
    // The hook runs on opening, when the query has its fields, and the grid must show the label
    // set there.
    query.afterOpen = [](Query &q) { q.field(1).setDisplayLabel("Nome da pessoa"); };
    openAndShow();
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Nome da pessoa"));
    QSignalSpy clicks(&grid, &DataGrid::titleClicked);
    QHeaderView *titles = grid.horizontalHeader();
    // A scroll area gets its mouse events on the viewport. Five pixels past the section's left
    // edge is inside the title of column 1.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(1) + 5, titles->height() / 2));
    // Stops the test on a wrong count, since at(0) below needs a recorded signal.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_EQ(grid.fieldName(1), QStringLiteral("NOME"));
}

TEST_F(DataGridTest, GridFollowsTheQuerysCurrentRowAndTheKeyboardMovesIt)
{
    openAndShow();
    query.next();
    query.next();
    // Rows count from 0: opening stands on row 0, and two next() calls lead to row 2, which alone
    // carries the arrow in its row header.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Vertical).toString(), QString());

    QTest::keyClick(&grid, Qt::Key_Down);
    // Down moves from row 2 to row 3, whose CODIGO is 4 because the codes start at 1.
    EXPECT_EQ(query.currentRow(), 3);
    EXPECT_EQ(query.fieldByName("CODIGO").asInteger(), 4);
}

TEST_F(DataGridTest, RowsTheQueryReadByItselfAppearInTheGrid)
{
    openAndShow();
    // Going to the last record makes the query read all the rows without any scrolling; the model
    // has to announce them so that the grid can stand on row 999.
    query.last();
    EXPECT_EQ(grid.model()->rowCount(), 1000);
    EXPECT_EQ(grid.currentIndex().row(), 999);
}

TEST_F(DataGridTest, SelectedColumnMovesWithoutChangingTheRow)
{
    openAndShow();
    query.next();
    grid.setSelectedColumn(1);
    EXPECT_EQ(grid.selectedColumn(), 1);
    EXPECT_EQ(query.currentRow(), 1);
    EXPECT_EQ(grid.fieldCount(), 2);
}

TEST_F(DataGridTest, HiddenFieldsAreHiddenColumnsAndAClosedQueryShowsNothing)
{
    // A field that is not visible keeps its column and index and is merely hidden, so column
    // numbers still match field numbers.
    query.afterOpen = [](Query &q) { q.field(0).setVisible(false); };
    openAndShow();
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_FALSE(grid.isColumnHidden(1));
    query.close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.model()->columnCount(), 0);
}

// Three rows with a constant 0 in the first column, shown as check boxes. Cached updates keep a
// tick in memory, as the computed column has no table field to write to.
class CheckBoxGridTest : public DataGridTest
{
protected:
    CheckBoxGridTest()
        : DataGridTest(3)
    {
        query.sql().setText("select 0 sel, codigo from app.pessoa order by codigo");
        query.setCachedUpdates(true);
        // The second argument is the value of a ticked box and the third that of an unticked one.
        grid.setCheckBoxColumn(0, Variant::fromString("1"), Variant::fromString("0"));
    }

    QString sel(int row) const { return query.rowValue(row, 0).toString(); }
};

TEST_F(CheckBoxGridTest, SpaceTicksTheCurrentRowInMemoryWhenTheGridIsEditable)
{
    grid.setReadOnly(false);
    openAndShow();
    // Moves from row 0 to row 1, so the checks on both rows show that only the current one is
    // ticked.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(sel(1), QStringLiteral("1"));
    EXPECT_EQ(sel(0), QStringLiteral("0"));
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(sel(1), QStringLiteral("0"));
}

TEST_F(CheckBoxGridTest, ReadOnlyGridTicksNothing)
{
    // The grid is never made editable here, so it is read-only by default and Space leaves the
    // value at 0.
    openAndShow();
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(sel(0), QStringLiteral("0"));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QString());
}

// Two cost objects whose descriptions start alike, under a short title, in a lookup window.
class GridColumnWidthTest : public DataGridTest
{
protected:
    GridColumnWidthTest()
    {
        // The memory belongs to the session, not to a grid, so widths left by another test would
        // replace the fitted ones. The destructor clears it again for the tests that follow.
        ColumnWidthMemory::session().forget();
        grid.setObjectName(QStringLiteral("F_PesquisaGlobal5"));
        query.sql().setText(QStringLiteral(
            "select 'ENERGIA ELÉTRICA' \"Descrição\", 1 \"Código\" from dual "
            "union all select 'ENERGIA INDUSTRIAL', 2 from dual"));
        grid.resize(500, 200);
    }
    ~GridColumnWidthTest() override { ColumnWidthMemory::session().forget(); }
};

TEST_F(GridColumnWidthTest, AColumnIsAsWideAsItsTitleAndTheRowsOnScreen)
{
    openAndShow();
    const QFontMetrics metrics(grid.font());
    // The longer text is in the second row, so a width fitted to the first row alone would fail.
    EXPECT_GT(grid.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("ENERGIA INDUSTRIAL")));
    const QFontMetrics titleMetrics(grid.horizontalHeader()->font());
    EXPECT_GT(grid.columnWidth(1), titleMetrics.horizontalAdvance(QStringLiteral("Código")));
}

TEST_F(GridColumnWidthTest, AColumnIsNeverWiderThanTheGrid)
{
    // Three hundred letters need far more than the grid's 500 pixels, so the fitted width has to
    // be capped at the viewport.
    query.sql().setText(QStringLiteral("select '") + QString(300, QLatin1Char('X'))
                        + QStringLiteral("' \"Descrição\" from dual"));
    openAndShow();
    EXPECT_LE(grid.columnWidth(0), grid.viewport()->width());
}

TEST_F(GridColumnWidthTest, AWidthTheUserDraggedIsKeptWhenTheSameColumnsShowAgain)
{
    openAndShow();
    const int fitted = grid.columnWidth(0);
    dragTitleEdge(grid, 0, 60);
    ASSERT_EQ(grid.columnWidth(0), fitted + 60);
    query.close();
    query.open();
    EXPECT_EQ(grid.columnWidth(0), fitted + 60) << "the query opened again";

    // Has the same object name, SQL and size as the first grid but shares no object with it, so
    // the dragged width can come only from the session's memory.
    DataGrid again;
    again.setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    again.resize(500, 200);
    Query same;
    same.sql().setText(query.sql().text());
    again.setQuery(&same);
    same.open();
    showActive(&again);
    EXPECT_EQ(again.columnWidth(0), fitted + 60) << "a new lookup window of the session";
    EXPECT_LT(again.columnWidth(1), fitted + 60) << "the other column keeps its own width";
}

TEST_F(GridColumnWidthTest, NewRowsOfTheSameColumnsKeepTheWidthsEvenWhenThereAreNone)
{
    openAndShow();
    const int widths[] = { grid.columnWidth(0), grid.columnWidth(1) };
    query.close();
    // Gives the same column titles but no rows. Fitting again would have only the titles to go by
    // and would shrink the first column.
    query.sql().setText(
        QStringLiteral("select 'E' \"Descrição\", 1 \"Código\" from dual where 1 = 0"));
    query.open();
    ASSERT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.columnWidth(0), widths[0]);
    EXPECT_EQ(grid.columnWidth(1), widths[1]);
}

TEST_F(GridColumnWidthTest, AColumnIsNeverNarrowerThanItsMinimumFittedOrDragged)
{
    // Maps column 1 to 90 pixels. Its title and digits need less, so the fitted width is exactly
    // 90, and dragging by -40 stops at 90 instead of reaching 50.
    grid.setMinimumColumnWidths({ { 1, 90 } });
    openAndShow();
    EXPECT_EQ(grid.columnWidth(1), 90);
    dragTitleEdge(grid, 1, -40);
    EXPECT_EQ(grid.columnWidth(1), 90);
}

} // namespace
