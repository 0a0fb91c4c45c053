// The oldest lookup: the caller's statement with its WordSearch parameter, Results, and the
// title sort that alternates directions.
#include "lookup/TF_PesquisaGlobal.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleApplication.h"

#include "lookup/LookupDriver.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace lookuptest;
using lookup::TF_PesquisaGlobal;
using platform::db::Variant;

namespace {

// ADMINISTRATIVO 10, PRODUCAO 20, OBRA ANTIGA 30.
const QString costObjects
    = QStringLiteral("select descricao \"Descrição\", codigo_objeto_custo \"Código\"\n"
                     "  from talmo_ger.objeto_custo\n"
                     " where upper(descricao) like :WordSearch");

// Runs the dialog over the ERP fixture's cost objects. The database fixture is declared before the
// application, so it exists when SetUp creates the dialog and is destroyed after the application.
// The dialog pointer is not deleted here.
class PesquisaGlobalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Errors that reach the application's handler are collected instead of shown, so a test
        // can check that none came or read the one that did.
        app.setExceptionHandler(
            [this](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
        dialog = app.createForm<TF_PesquisaGlobal>();
        dialog->Query->sql().setText(costObjects);
        // Result fields count from 1, so 2 is the code column: confirming PRODUCAO makes Open
        // return 20.
        dialog->ResultField = 2;
        dialog->WordSearch = true;
    }

    // Hands the call to Open and the user's steps to whileOpen, and gives back what Open returned:
    // the chosen value, or null after a cancel.
    Variant open(const std::function<void()> &user)
    {
        return whileOpen(
            dialog, [&] { return dialog->Open(); }, user);
    }
    // Reads the value bound to the query, not the text in the box. The two differ while typed text
    // has not been searched for yet.
    QString pattern() { return dialog->Query->paramByName("WordSearch").asString(); }
    // Column numbers count from 0 here, unlike the numbers given to GetResults.
    QStringList descriptions() { return column(*dialog->Query, 0); }

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    TF_PesquisaGlobal *dialog = nullptr;
    QStringList handled;
};

TEST_F(PesquisaGlobalTest, EveryShowStartsWithAnEmptyBoxAndRunsThePatternOfTheEmptyText)
{
    // Before the first show the box holds a percent sign; Open has to clear it, as the next check
    // inside the run proves.
    EXPECT_EQ(dialog->Word_Search->text(), QStringLiteral("%"));
    open([&] {
        EXPECT_TRUE(dialog->Word_Search->text().isEmpty());
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
        // The contents mode puts a percent sign on both sides of the empty text, which gives %%
        // and matches all three cost objects.
        EXPECT_EQ(pattern(), QStringLiteral("%%"));
        EXPECT_EQ(descriptions().size(), 3);
        // Leaves a text and another mode behind without searching, so that the second run shows
        // which of the two is kept.
        type("obra");
        QTest::mouseClick(dialog->RadioIniciado, Qt::LeftButton);
    });
    // The text is gone but the mode is not: a starts-with pattern of the empty text is a single
    // percent sign.
    open([&] {
        EXPECT_TRUE(dialog->Word_Search->text().isEmpty());
        EXPECT_EQ(pattern(), QStringLiteral("%")) << "Iniciado por stays chosen";
    });
}

struct SearchCase
{
    // A pointer to member, because the table names a radio button without needing a dialog; the
    // loop applies it with dialog->*c.mode.
    QRadioButton *TF_PesquisaGlobal::*mode;
    const char *text;
    const char *pattern;
    QStringList rows;
};

TEST_F(PesquisaGlobalTest, SearchBindsTheRaisedTextAsAPatternOfTheChosenMode)
{
    // The text is trimmed and raised before the percent signs are added: " obra " becomes OBRA%,
    // which finds OBRA ANTIGA. The text with quotes stays data, because it is bound as a
    // parameter, and simply finds no row.
    const SearchCase cases[] = {
        { &TF_PesquisaGlobal::RadioConteudo, "ti", "%TI%", { "ADMINISTRATIVO", "OBRA ANTIGA" } },
        { &TF_PesquisaGlobal::RadioIniciado, " obra ", "OBRA%", { "OBRA ANTIGA" } },
        { &TF_PesquisaGlobal::RadioFinalizado, "cao", "%CAO", { "PRODUCAO" } },
        { &TF_PesquisaGlobal::RadioConteudo, "x' or '1'='1", "%X' OR '1'='1%", {} },
    };
    for (const SearchCase &c : cases) {
        open([&] {
            QTest::mouseClick(dialog->*c.mode, Qt::LeftButton);
            // The click on the radio button comes first, so the focus is put on the box again
            // before typing.
            focusOn(dialog->Word_Search);
            type(QString::fromUtf8(c.text));
            press(Qt::Key_Return);
            EXPECT_EQ(pattern(), QString::fromUtf8(c.pattern));
            EXPECT_EQ(descriptions(), c.rows) << c.text;
            EXPECT_TRUE(dialog->DBGrid1->hasFocus());
        });
    }
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
}

TEST_F(PesquisaGlobalTest, ConfirmKeepsTheRowInResultsAndACancelLeavesThem)
{
    // "prod" is bound as %PROD%, which leaves PRODUCAO as the single row, so Enter in the grid
    // confirms code 20.
    const Variant chosen = open([&] {
        type("prod");
        QTest::mouseClick(dialog->B_Pesquisa, Qt::LeftButton);
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20"));
    EXPECT_EQ(dialog->GetResults(1).toString(), QStringLiteral("PRODUCAO"));
    EXPECT_EQ(dialog->GetResults(2).toString(), QStringLiteral("20"));

    // This must follow the confirmed run: the cancel returns null, while GetResults still answers
    // with the row confirmed before.
    const Variant cancelled = open([&] {
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_EQ(dialog->GetResults(1).toString(), QStringLiteral("PRODUCAO"));
    // The statement has two columns, so 1 and 2 are the valid numbers and both neighbours throw.
    EXPECT_THROW(dialog->GetResults(0), platform::Error);
    EXPECT_THROW(dialog->GetResults(3), platform::Error);
}

TEST_F(PesquisaGlobalTest, InTheSearchPanelOnlyEnterHasAShortcut)
{
    open([&] {
        press(Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "Esc in the search panel does nothing";
        // Keeps the pattern bound when the window opened. F3 pressed in the box must leave it
        // alone although "adm" has been typed.
        const QString before = pattern();
        type("adm");
        press(Qt::Key_F3);
        EXPECT_EQ(pattern(), before) << "F3 belongs to the grid's menu";
        // The same key with the focus in the grid does run the search, and the waiting text is
        // bound as %ADM%.
        focusOn(dialog->DBGrid1);
        press(Qt::Key_F3);
        EXPECT_EQ(pattern(), QStringLiteral("%ADM%"));
        EXPECT_EQ(descriptions(), QStringList { "ADMINISTRATIVO" });
    });
}

TEST_F(PesquisaGlobalTest, WithoutWordSearchThePanelHidesAndTheCallersParameterStays)
{
    dialog->WordSearch = false;
    // With WordSearch off the dialog binds no pattern of its own, so the caller sets the parameter
    // before Open.
    dialog->Query->paramByName("WordSearch").setAsString("PROD%");
    const Variant chosen = open([&] {
        EXPECT_FALSE(dialog->Panel1->isVisible());
        EXPECT_FALSE(dialog->Pesquisar1->isEnabled());
        EXPECT_EQ(descriptions(), QStringList { "PRODUCAO" });
        focusOn(dialog->DBGrid1);
        press(Qt::Key_F3);
        EXPECT_EQ(pattern(), QStringLiteral("PROD%"));
        press(Qt::Key_Return);
    });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20"));
}

TEST_F(PesquisaGlobalTest, FailingStatementIsReportedAndTheWindowOpensWithAnEmptyGrid)
{
    // The parameter is kept in the statement, so the failure comes from running it and not from
    // binding the pattern.
    dialog->Query->sql().setText("select nada from lugar_nenhum where x like :WordSearch");
    open([&] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->DBGrid1->model()->rowCount(), 0);
        // ASSERT leaves the lambda here if nothing was handled, before first() would read an empty
        // list.
        ASSERT_EQ(handled.size(), 1);
        EXPECT_TRUE(handled.first().startsWith("ORA-")) << handled.first().toStdString();
    });
}

TEST_F(PesquisaGlobalTest, TitleClicksAlternateTheDirectionAndKeepTheParameters)
{
    open([&] {
        type("ti");
        press(Qt::Key_Return);
        // Titles count from 0, so this is the code column.
        clickTitle(dialog->DBGrid1, 1);
        // The sorted statement comes back as one entry with CR LF between its lines, ending in the
        // order and a comment that repeats the direction.
        EXPECT_EQ(dialog->Query->sql().lines(),
                  QStringList { "select descricao \"Descrição\", codigo_objeto_custo \"Código\"\r\n"
                                "  from talmo_ger.objeto_custo\r\n  where upper(descricao) like "
                                ":WordSearch order by \"Código\" ASC /* ORDER ASC */" });
        EXPECT_EQ(column(*dialog->Query, 1), QStringList({ "10", "30" }));
        clickTitle(dialog->DBGrid1, 1);
        EXPECT_EQ(column(*dialog->Query, 1), QStringList({ "30", "10" }));
        clickTitle(dialog->DBGrid1, 1);
        EXPECT_EQ(column(*dialog->Query, 1), QStringList({ "10", "30" }));
        // A click on the other title gives the rows in ascending order of description, and the
        // bound pattern is still %TI%.
        clickTitle(dialog->DBGrid1, 0);
        EXPECT_EQ(descriptions(), QStringList({ "ADMINISTRATIVO", "OBRA ANTIGA" }));
        EXPECT_EQ(pattern(), QStringLiteral("%TI%"));
        // No override cursor may stay behind once the sort has finished.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
}

TEST_F(PesquisaGlobalTest, FailedSortSaysErroNoFiltroAndRunsThePreviousStatementAgain)
{
    // "where" inside the alias splits the statement in the wrong place.
    const QString statement = "select descricao \"Somewhere\", codigo_objeto_custo \"Código\" "
                              "from talmo_ger.objeto_custo where upper(descricao) like :WordSearch";
    dialog->Query->sql().setText(statement);
    MessageBoxWatcher boxes;
    open([&] {
        type("ti");
        press(Qt::Key_Return);
        clickTitle(dialog->DBGrid1, 1);
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen().first().text, QStringLiteral("Erro no filtro!"));
        EXPECT_EQ(boxes.seen().first().buttons.size(), 1);
        // The statement is back as it was before the click and open again with its parameter, so
        // the two rows matching %TI% are still there.
        EXPECT_EQ(dialog->Query->sql().lines(), QStringList { statement });
        EXPECT_TRUE(dialog->Query->isActive());
        EXPECT_EQ(pattern(), QStringLiteral("%TI%"));
        EXPECT_EQ(column(*dialog->Query, 1).size(), 2);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(handled.isEmpty()) << "the action ends silently";
}

} // namespace
