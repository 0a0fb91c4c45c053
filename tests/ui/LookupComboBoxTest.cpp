/*
 * Checks a combo box that holds one field of a query's current choice as its key and shows another
 * field of the same row. The fixture wires combo to query but leaves the query closed, so each
 * test decides whether the key or the rows come first. The tests then read back the text, the key
 * and the change signal, and one follows an error raised during opening to the application's
 * handler.
 */
#include "platform/ui/LookupComboBox.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ModuleApplication.h"

#include "db/DbFixture.h"
#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Query;
using platform::db::Variant;
using platform::ui::LookupComboBox;
using platform::ui::ModuleApplication;

namespace {

class LookupComboBoxTest : public testing::Test
{
protected:
    LookupComboBoxTest()
    {
        database.setHandle(&fixture.session());
        query.sql().setText("select codigo, nome from app.pessoa order by codigo");
        combo.setListSource(&query, "CODIGO", "NOME");
    }

    // Members are destroyed in reverse order: combo goes before the query it lists, and the
    // session outlives the database that holds its handle.
    dbtest::DbFixture fixture { 3 };
    Database database { QStringLiteral("Data_Base") };
    Query query;
    LookupComboBox combo;
};

TEST_F(LookupComboBoxTest, ShownTextIsTheListFieldOfTheRowWithTheKey)
{
    query.open();
    combo.setKeyValue(Variant::fromInteger(2));
    EXPECT_EQ(combo.text(), QStringLiteral("Nome 2"));
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(LookupComboBoxTest, KeyWithoutARowShowsNothingButIsKept)
{
    query.open();
    combo.setKeyValue(Variant::fromInteger(9));
    EXPECT_EQ(combo.text(), QString());
    EXPECT_EQ(combo.keyValue().toString(), QStringLiteral("9"));
}

TEST_F(LookupComboBoxTest, KeySetWhileTheListIsClosedShowsOnceItOpens)
{
    // The key is a double here, integers elsewhere, and must still find its row.
    combo.setKeyValue(Variant::fromDouble(3));
    EXPECT_EQ(combo.text(), QString());
    query.open();
    EXPECT_EQ(combo.text(), QStringLiteral("Nome 3"));
    // The key isn't set again after closing, so the second opening has to look it up anew.
    query.close();
    query.open();
    EXPECT_EQ(combo.text(), QStringLiteral("Nome 3"));
}

TEST_F(LookupComboBoxTest, ChoosingAnotherRowChangesTheKey)
{
    query.open();
    combo.setKeyValue(Variant::fromInteger(1));
    showActive(&combo);
    // The spy starts after the key is set to 1, so it counts just the change from 1 to 2.
    QSignalSpy changes(&combo, &LookupComboBox::keyValueChanged);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo.keyValue().toString(), QStringLiteral("2"));
    EXPECT_EQ(combo.text(), QStringLiteral("Nome 2"));
}

TEST_F(LookupComboBoxTest, MisnamedFieldIsReportedWhenTheListOpens)
{
    // The application has to exist with its handler before the query opens, because the error is
    // delivered there instead of being thrown out of open().
    ModuleApplication app;
    QStringList handled;
    app.setExceptionHandler(
        [&](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
    combo.setListSource(&query, "CODIGOX", "NOME");
    EXPECT_NO_THROW(query.open());
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled[0].contains("CODIGOX"));
}

} // namespace
