// The earlier single-choice lookup: what it shares with TF_PesquisaGlobal5 and where it
// differs.
#include "lookup/TF_PesquisaGlobal2.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleApplication.h"

#include "lookup/LookupDriver.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lookuptest;
using lookup::pgSingle;
using lookup::pgWordSearch;
using lookup::TF_PesquisaGlobal2;
using platform::db::Variant;

namespace {

// Marker lines that the dialog puts below the wrapped statement. A search writes its condition on
// the line after the first marker, so the markers show where each clause belongs.
const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");
// Description first, code second: ADMINISTRATIVO 10, PRODUCAO 20.
const QString costObjects = acceptance::ErpFixture::sourceText(
    "reports/payables_by_cost_object/sql/lookup_cost_objects.sql");

class PesquisaGlobal2Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // Errors that reach the application are collected as text in handled.
        app.setExceptionHandler(
            [this](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
        dialog = app.createForm<TF_PesquisaGlobal2>();
    }

    // Opens the word search on one form that is reused for each call in a test. The value returned
    // is the second column's, so choosing ADMINISTRATIVO gives 10.
    Variant open(const std::function<void()> &user, const QString &sql = costObjects)
    {
        return whileOpen(
            dialog, [&] { return dialog->Open(sql, 2, 1, 1, pgWordSearch); }, user);
    }

    QStringList lines() const { return dialog->Query->sql().lines(); }

    // Members are destroyed in reverse order, so the application goes before the database fixture
    // that its form queries.
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    TF_PesquisaGlobal2 *dialog = nullptr;
    QStringList handled;
};

TEST_F(PesquisaGlobal2Test, OpensWithoutAnOrderAndItsFirstOperatorIsContendo)
{
    open([&] {
        EXPECT_EQ(lines(), QStringList({ "SELECT * FROM (", costObjects, ")", where, orderBy }));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
    });
    EXPECT_EQ(dialog->objectName(), QStringLiteral("F_PesquisaGlobal2"));
    EXPECT_EQ(dialog->size(), QSize(705, 440));
}

TEST_F(PesquisaGlobal2Test, SearchMatchingOneRowLeavesTheDialogOpenWithTheFocusInTheGrid)
{
    const Variant chosen = open([&] {
        type("adm");
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Query->recordCount(), 1);
        EXPECT_TRUE(dialog->DBGrid1->hasFocus());
        EXPECT_EQ(lines().at(4), QStringLiteral("WHERE Upper(\"Descrição\") LIKE '%ADM%' "));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(chosen.toString(), QStringLiteral("10"));
}

TEST_F(PesquisaGlobal2Test, EnterAnywhereInTheSearchPanelSearchesThenMovesToTheGrid)
{
    // Both ADMINISTRATIVO and PRODUCAO contain an o. Enter is pressed in the operator box, not in
    // the text box, to show that the whole panel reacts to it.
    open([&] {
        type("o");
        focusOn(dialog->ComboBox2);
        press(Qt::Key_Return);
        EXPECT_EQ(dialog->Query->recordCount(), 2) << "several rows never end the action";
        EXPECT_TRUE(dialog->DBGrid1->hasFocus());
        EXPECT_TRUE(dialog->isVisible());
    });
}

TEST_F(PesquisaGlobal2Test, PesquisarF3AndEscWorkAsTheirMenusSay)
{
    // The button searches for prod, then F3 pressed in the grid searches again with the text set
    // meanwhile. Esc leaves through a cancel, so the value returned is null.
    const Variant chosen = open([&] {
        type("prod");
        QTest::mouseClick(dialog->B_Pesquisa, Qt::LeftButton);
        EXPECT_EQ(dialog->Query->recordCount(), 1);
        focusOn(dialog->DBGrid1);
        dialog->Word_Search->setText("adm");
        press(Qt::Key_F3);
        EXPECT_EQ(column(*dialog->Query, 0), QStringList { "ADMINISTRATIVO" });
        EXPECT_TRUE(dialog->B_Pesquisa->isEnabled()) << "no handler watches the text";
        focusOn(dialog->ComboBox1);
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(chosen.isNull());
}

TEST_F(PesquisaGlobal2Test, ShiftEnterInTheGridConfirmsThroughItsKeyDownHandler)
{
    // Down moves from the first row to PRODUCAO, whose code is 20.
    const Variant chosen = open([&] {
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Down);
        press(Qt::Key_Return, Qt::ShiftModifier);
    });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20"));
}

TEST_F(PesquisaGlobal2Test, RowIdStaysVisibleAndSearchable)
{
    // The code is given the alias ROWID to show that this name gets no special treatment. The
    // statement has no condition on ativo, so the inactive OBRA ANTIGA, code 30, can be found as
    // well.
    const QString withRowId = "SELECT descricao \"Descrição\", codigo_objeto_custo \"ROWID\" "
                              "FROM TALMO_GER.objeto_custo";
    open(
        [&] {
            EXPECT_FALSE(dialog->DBGrid1->isColumnHidden(1));
            EXPECT_EQ(dialog->ComboBox1->count(), 2);
            dialog->ComboBox1->setCurrentIndex(1);
            dialog->ComboBox2->setCurrentIndex(3); // =
            type("30");
            press(Qt::Key_Return);
            EXPECT_EQ(column(*dialog->Query, 0), QStringList { "OBRA ANTIGA" });
        },
        withRowId);
}

TEST_F(PesquisaGlobal2Test, ShowPutsTheFocusInTheSearchBoxWithoutSelectingItsText)
{
    // The first call leaves adm in the box, and the text is still there on the next call because
    // the form is the same. TF_PesquisaGlobal5Report selects such a text on show; here a typed
    // letter would be added to it.
    open([&] { type("adm"); });
    open([&] {
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
        EXPECT_EQ(dialog->Word_Search->text(), QStringLiteral("adm"));
        EXPECT_TRUE(dialog->Word_Search->selectedText().isEmpty());
    });
}

TEST_F(PesquisaGlobal2Test, SingleModeHidesThePanelAndTitlesSortAsInTheNewerLookup)
{
    // Calls whileOpen directly because the open helper is tied to pgWordSearch.
    const Variant chosen = whileOpen(
        dialog, [&] { return dialog->Open(costObjects, 2, 1, 1, pgSingle); },
        [&] {
            EXPECT_FALSE(dialog->Panel1->isVisible());
            EXPECT_FALSE(dialog->Pesquisar1->isEnabled());
            // Section 1 is the code. Sorted by it, the rows are 10 and 20, so one Down reaches 20.
            clickTitle(dialog->DBGrid1, 1);
            EXPECT_EQ(lines().last(), QStringLiteral("ORDER BY \"Código\""));
            focusOn(dialog->DBGrid1);
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20"));
}

} // namespace
