// The multi-choice lookup on the fixture database, driven as a user drives it.
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ColumnWidthMemory.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "lookup/LookupDriver.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/TitleDrag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace lookuptest;
using lookup::CellColours;
using lookup::TF_PesquisaGlobal5Report;
using lookup::TParametrosPesquisa;

namespace {

// Both markers are SQL comments. The search condition goes below the first and the active filter
// below the second, so the filter's leading AND still continues the WHERE above it.
const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");
// Background expected on the focused row.
const QColor navy(10, 36, 106);

// SEL, code, description and the flag: 10 ADMINISTRATIVO and 20 PRODUCAO active, 30 OBRA
// ANTIGA inactive.
const QString costObjects
    = "SELECT 0 SEL, codigo_objeto_custo \"Código\", descricao \"Descrição\", ativo "
      "FROM talmo_ger.objeto_custo";
// SEL, code, description, no flag: 100 ENERGIA, 200 MATERIAL, 300 SERVICOS, 400 ANTIGO,
// 500 TELEFONE.
const QString commitments = "SELECT 0 SEL, codigo_empenho \"Código\", descricao \"Descrição\" "
                            "FROM talmo_ger.empenho";
// Four entries with SEL, so the grid sizes the columns: a one-letter first data column, then
// code and description.
const QString commitmentsWide
    = "SELECT 0 SEL, 'X' \"N\", codigo_empenho \"Código\", descricao \"Descrição\" "
      "FROM talmo_ger.empenho";
// The same rows without SEL, for single selection, which has no check boxes.
const QString commitmentsSingle
    = "SELECT codigo_empenho \"Código\", descricao \"Descrição\" FROM talmo_ger.empenho";

// Leaves ResultField at its default, which returns the code. Result columns are counted from 1
// without SEL, so 2 is the description in both costObjects and commitments.
TParametrosPesquisa multiple(const QString &sql)
{
    TParametrosPesquisa p;
    p.Sql = sql;
    p.utilizaMultiplasSelecao = true;
    return p;
}

// Leaves utilizaMultiplasSelecao at its default, which means single selection.
TParametrosPesquisa single(const QString &sql)
{
    TParametrosPesquisa p;
    p.Sql = sql;
    return p;
}

class PesquisaGlobal5ReportTest : public testing::Test
{
protected:
    // Errors that reach the application end up in handled. Tests that expect a clean run check
    // that it is empty, and the one with a failing search checks its single message.
    void SetUp() override
    {
        app.setExceptionHandler(
            [this](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
        dialog = app.createForm<TF_PesquisaGlobal5Report>();
    }

    // Takes the parameters on each call because Open resets them when it ends; they cannot be set
    // once and reused. The result is null when the dialog was left without confirming, and a list,
    // possibly empty, when it was confirmed.
    std::unique_ptr<QStringList> open(const TParametrosPesquisa &p,
                                      const std::function<void()> &user)
    {
        dialog->parametrosPesquisa = p;
        return whileOpen(
            dialog, [&] { return dialog->Open(); }, user);
    }

    QStringList lines() const { return dialog->Query->sql().lines(); }
    // Reads the open query, so it has to be called while the dialog is up. Field 0 is SEL in
    // multiple selection, which makes field 1 the code in costObjects and commitments.
    QStringList rows(int field) { return column(*dialog->Query, field); }
    // Titles of the visible columns only. The check box column has an empty title, so multiple
    // selection starts with "".
    QStringList shownTitles() const
    {
        QStringList titles;
        platform::ui::DataGrid *grid = dialog->cxGrid1;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (!grid->isColumnHidden(c))
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return titles;
    }
    QStringList searchColumns() const
    {
        QStringList names;
        for (int i = 0; i < dialog->ComboBox1->count(); ++i)
            names << dialog->ComboBox1->itemText(i);
        return names;
    }
    // The keyboard on the check box of the current row.
    void onCheckBoxes()
    {
        focusOn(dialog->cxGrid1);
        // Column 0 holds the check boxes, so a following Space toggles the tick of the current
        // row.
        dialog->cxGrid1->setSelectedColumn(0);
    }

    // Destroyed in reverse order, so the application goes before the database fixture.
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    TF_PesquisaGlobal5Report *dialog = nullptr;
    QStringList handled;
};

TEST_F(PesquisaGlobal5ReportTest, ShowingRunsTheSearchOnTheDerivedTableWithTheActiveFilter)
{
    open(multiple(costObjects), [&] {
        // An empty search text gives LIKE '%%', which keeps each row that has a description. The
        // row missing from the result, 30, is removed by the ATIVO line alone.
        EXPECT_EQ(lines(),
                  QStringList({ "SELECT T.*  FROM (", costObjects, ") T ", where,
                                "WHERE Upper(\"Descrição\") LIKE '%%' ", orderBy,
                                " AND \"ATIVO\" = 1 " }));
        EXPECT_EQ(rows(1), QStringList({ "10", "20" })) << "only the active rows";
        EXPECT_EQ(searchColumns(), QStringList({ "Código", "Descrição" }));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(dialog->pnlAtivo->isVisible());
        EXPECT_TRUE(dialog->pnlMultiplasSelecao->isVisible());
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
        // Ticks are changes to the result set's rows; cached updates hold them back from the
        // database.
        EXPECT_TRUE(dialog->Query->cachedUpdates());
    });
    EXPECT_FALSE(dialog->Query->isActive()) << "closed after the call";
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(PesquisaGlobal5ReportTest, SingleModeReturnsTheCurrentRowsResultColumn)
{
    // Down moves from 100 to 200, and Enter returns that row's code. Nothing has to be ticked in
    // single selection.
    const auto chosen = open(single(commitmentsSingle), [&] {
        EXPECT_FALSE(dialog->pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(dialog->pnlAtivo->isVisible());
        EXPECT_EQ(shownTitles(), QStringList({ "Código", "Descrição" }));
        focusOn(dialog->cxGrid1);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "200" }));
}

TEST_F(PesquisaGlobal5ReportTest, MultipleSelectionReturnsTheTickedRowsInTheStatementsOrder)
{
    // An empty list and null mean different things to the caller: OK with nothing ticked confirms
    // an empty choice, while null says that the dialog was not confirmed.
    const auto none
        = open(multiple(commitments), [&] { QTest::mouseClick(dialog->B_OK, Qt::LeftButton); });
    ASSERT_NE(none, nullptr) << "nothing ticked among several rows is an empty list";
    EXPECT_TRUE(none->isEmpty());

    auto p = multiple(commitments);
    p.ResultField = 2;
    // 400 is ticked before 100, yet ENERGIA comes before ANTIGO: the list is built in row order
    // and not in the order of the ticks. ResultField 2 makes it return descriptions in place of
    // codes.
    const auto ticked = open(p, [&] {
        onCheckBoxes();
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Space); // 400, ticked first
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Up);
        press(Qt::Key_Space); // 100
        press(Qt::Key_Return);
    });
    ASSERT_NE(ticked, nullptr);
    EXPECT_EQ(*ticked, QStringList({ "ENERGIA", "ANTIGO" }));
}

TEST_F(PesquisaGlobal5ReportTest, ClickingACheckBoxTicksItsRowInMemoryOnly)
{
    const auto chosen = open(multiple(commitments), [&] {
        QTableView *grid = dialog->cxGrid1;
        // Row 2 counted from 0, which is 300.
        const QModelIndex cell = grid->model()->index(2, 0);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = grid->visualRect(cell);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        // Asks the grid's style where it draws the check box, since its place inside the cell
        // depends on the style in use.
        const QRect box
            = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        EXPECT_EQ(grid->model()->data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
        QTest::mouseClick(dialog->B_OK, Qt::LeftButton);
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "300" }));
    // SEL is a constant 0 in the statement and no column of the table, whose five rows are still
    // there after the tick.
    EXPECT_EQ(erp.select("select count(*) from talmo_ger.empenho"), acceptance::Rows({ { "5" } }));
}

TEST_F(PesquisaGlobal5ReportTest, TheFirstSearchNeverClosesAndOneRowIsChosenEvenUnticked)
{
    // Set before the call, so the search made on show already uses it and finds one row. On show
    // that only fills the grid, while the same result from a search by the user would confirm. OK
    // then returns the row although it is unticked, because it is the only one.
    dialog->Word_Search->setText(QStringLiteral("ENERGIA"));
    const auto chosen = open(multiple(commitments), [&] {
        EXPECT_TRUE(dialog->isVisible()) << "one row found on show does not confirm";
        EXPECT_EQ(rows(1), QStringList({ "100" }));
        EXPECT_EQ(dialog->Word_Search->selectedText(), QStringLiteral("ENERGIA"));
        QTest::mouseClick(dialog->B_OK, Qt::LeftButton);
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "100" }));
}

TEST_F(PesquisaGlobal5ReportTest, ASearchFindingOneRowConfirmsItSeveralKeepTheDialogOpen)
{
    // The letter a matches ENERGIA, MATERIAL and ANTIGO, so the dialog stays open. The text lefo
    // matches only TELEFONE, which confirms the dialog and returns 500.
    const auto chosen = open(multiple(commitments), [&] {
        type("a");
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->Word_Search->hasFocus()) << "the silent end skips the focus move";
        EXPECT_EQ(dialog->Query->recNo(), 1);
        // Typing adds to the text already there; without clearing, the search would be for alefo.
        dialog->Word_Search->clear();
        type("lefo");
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "500" }));
}

TEST_F(PesquisaGlobal5ReportTest, AWidthTheUserDraggedOutlivesEverySearchAndTheNextCall)
{
    // Dragged widths are kept in a memory that outlives a single call. It is emptied before the
    // test, so that it starts from fitted widths, and again afterwards, so that later tests do
    // too.
    platform::ui::ColumnWidthMemory::session().forget();
    int dragged = 0;
    open(multiple(commitmentsWide), [&] {
        platform::ui::DataGrid *grid = dialog->cxGrid1;
        // A failed ASSERT returns from this lambda only, so whileOpen still gets to cancel the
        // dialog. Section 3 is the description, after SEL, N and the code. Its edge can be dragged
        // because four entries make the columns interactive and not stretched.
        ASSERT_EQ(grid->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
        uitest::dragTitleEdge(*grid, 3, 80);
        dragged = grid->columnWidth(3);
        // SERVICOS, ANTIGO and TELEFONE contain an o. Three rows do not confirm, so the width can
        // be read after the grid has been filled again.
        type("o");
        press(Qt::Key_F3); // several rows: the dialog stays
        EXPECT_EQ(grid->columnWidth(3), dragged) << "after a search";
    });
    open(multiple(commitmentsWide),
         [&] { EXPECT_EQ(dialog->cxGrid1->columnWidth(3), dragged) << "the next call"; });
    platform::ui::ColumnWidthMemory::session().forget();
}

TEST_F(PesquisaGlobal5ReportTest, TheFirstDataColumnIsNeverNarrowerThanFiftyPixels)
{
    open(multiple(commitmentsWide), [&] {
        platform::ui::DataGrid *grid = dialog->cxGrid1;
        // Column 1 is N, which holds just an X. The lower limit applies both to the fitted width
        // and to a drag: 30 pixels less would be 20, but the column stays at 50.
        EXPECT_EQ(grid->columnWidth(1), 50) << "fitted to its one letter";
        uitest::dragTitleEdge(*grid, 1, -30);
        EXPECT_EQ(grid->columnWidth(1), 50) << "dragged narrower";
    });
}

TEST_F(PesquisaGlobal5ReportTest, TypedQuotesStayInsideTheLiteral)
{
    open(multiple(commitments), [&] {
        // This choice compares without Upper, so the typed case is kept in the literal.
        QTest::mouseClick(dialog->RadioIdentico, Qt::LeftButton);
        // Typing goes to the control with the focus, so it is set again after the click on the
        // radio button.
        focusOn(dialog->Word_Search);
        type("x' OR 'a'='a");
        press(Qt::Key_F3);
        // Each typed quote is doubled, so the whole text is searched for as it stands and matches
        // no description. Had the first quote ended the literal, the rest would have become a
        // condition that is true for each row.
        EXPECT_TRUE(lines().contains("WHERE \"Descrição\" LIKE '%x'' OR ''a''=''a%' "));
        EXPECT_EQ(dialog->Query->recordCount(), 0);
    });
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, AStatementMentioningAtivoAnywhereTurnsTheFilterOn)
{
    // The report's own cost-object lookup filters on ativo but has no such column: the
    // filter's searches fail in the database and the dialog stays open.
    const QString mentioning = acceptance::ErpFixture::sourceText(
        "reports/payables_by_cost_object/sql/lookup_cost_objects.sql");
    auto p = single(mentioning);
    p.DefaultField = 1;
    open(p, [&] {
        // The test does not set this name: Open fills it in after finding ativo in the statement's
        // text.
        EXPECT_EQ(dialog->parametrosPesquisa.nomeCampoAtivo, QStringLiteral("ATIVO"));
        EXPECT_TRUE(dialog->pnlAtivo->isVisible());
        EXPECT_TRUE(dialog->isVisible());
    });
    // The error goes to the application's handler and not to the caller. ORA-00904 is Oracle's
    // invalid identifier: the filter asks for "ATIVO", which the inner statement does not select.
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled.first().contains("ORA-00904")) << handled.first().toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, AFlagNamedInLowerCaseStaysInTheColumnListAndStillFilters)
{
    auto p = multiple(costObjects);
    p.nomeCampoAtivo = "ativo";
    open(p, [&] {
        // Matching the flag against the column names is exact, so the lower-case name hides
        // nothing and ATIVO stays in both lists. The filter line raises the name first, so row 30
        // is still left out.
        EXPECT_EQ(searchColumns(), QStringList({ "Código", "Descrição", "ATIVO" }));
        EXPECT_EQ(shownTitles(), QStringList({ "", "Código", "Descrição", "ATIVO" }));
        EXPECT_EQ(rows(1), QStringList({ "10", "20" }));
    });
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, TheStateBoxesSearchAndOneOfThemMustStayChecked)
{
    const auto chosen = open(multiple(costObjects), [&] {
        {
            MessageBoxWatcher watcher;
            // Ativos starts checked and Inativos unchecked, so this click would leave neither and
            // brings up the message.
            QTest::mouseClick(dialog->chkAtivos, Qt::LeftButton);
            // Runs the event loop for a moment, so the watcher can see the message box before its
            // records are read.
            QTest::qWait(50);
            ASSERT_EQ(watcher.seen().size(), 1);
            EXPECT_EQ(watcher.seen().first().text,
                      QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
            EXPECT_EQ(watcher.seen().first().buttons, QStringList({ "OK" }));
        }
        EXPECT_EQ(rows(1), QStringList({ "10", "20" })) << "the grid keeps its rows";
        // The box stayed unchecked after the message, so this click checks it again. The next one
        // adds Inativos, and with both states wanted the filter line is left out.
        QTest::mouseClick(dialog->chkAtivos, Qt::LeftButton);
        QTest::mouseClick(dialog->chkInativos, Qt::LeftButton);
        EXPECT_EQ(rows(1), QStringList({ "10", "20", "30" })) << "both: every row";
        // Only the inactive ones: the one row found confirms the dialog.
        QTest::mouseClick(dialog->chkAtivos, Qt::LeftButton);
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "30" }));
}

TEST_F(PesquisaGlobal5ReportTest, ShowingResetsTheStateBoxes)
{
    // The first call ends with both boxes checked. Since the form is reused, row 30 would appear
    // in the second call if showing did not set them back.
    open(multiple(costObjects), [&] { QTest::mouseClick(dialog->chkInativos, Qt::LeftButton); });
    open(multiple(costObjects), [&] {
        EXPECT_TRUE(dialog->chkAtivos->isChecked());
        EXPECT_FALSE(dialog->chkInativos->isChecked());
        EXPECT_EQ(rows(1), QStringList({ "10", "20" }));
    });
}

TEST_F(PesquisaGlobal5ReportTest, ADoubleClickConfirmsAndTicksInMultipleSelection)
{
    auto doubleClickRow = [&](int row) {
        QTableView *grid = dialog->cxGrid1;
        // Column 1 keeps the clicks off the check box in multiple selection; the tick then comes
        // from the double click itself.
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        // A double click's first press comes as a click of its own.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    const auto inSingle = open(single(commitmentsSingle), [&] { doubleClickRow(2); });
    ASSERT_NE(inSingle, nullptr);
    EXPECT_EQ(*inSingle, QStringList({ "300" }));

    // 100 was ticked with the keyboard. The double click adds 400 to it and confirms, so earlier
    // ticks are kept and not replaced.
    const auto inMultiple = open(multiple(commitments), [&] {
        onCheckBoxes();
        press(Qt::Key_Space); // 100
        doubleClickRow(3); // 400
    });
    ASSERT_NE(inMultiple, nullptr);
    EXPECT_EQ(*inMultiple, QStringList({ "100", "400" }));
}

TEST_F(PesquisaGlobal5ReportTest, SelectionButtonsTickUntickAndInvertEveryRow)
{
    auto ticks = [&] { return rows(0); };
    const auto chosen = open(multiple(commitments), [&] {
        focusOn(dialog->cxGrid1);
        press(Qt::Key_Down);
        QTest::mouseClick(dialog->b_SelecionarTodos, Qt::LeftButton);
        EXPECT_EQ(ticks(), QStringList({ "1", "1", "1", "1", "1" }));
        // recNo counts from 1, so 2 is the row reached with Down. Ticking the whole grid must not
        // move the user's place in it.
        EXPECT_EQ(dialog->Query->recNo(), 2) << "back on the row that was current";
        QTest::mouseClick(dialog->b_DesmarcarTodos, Qt::LeftButton);
        EXPECT_EQ(ticks(), QStringList({ "0", "0", "0", "0", "0" }));
        onCheckBoxes();
        // The current row is still the second, so Space ticks 200. Inverting then ticks the other
        // four, and those are the codes returned.
        press(Qt::Key_Space);
        QTest::mouseClick(dialog->b_InverterSelecao, Qt::LeftButton);
        EXPECT_EQ(ticks(), QStringList({ "1", "0", "1", "1", "1" }));
        QTest::mouseClick(dialog->B_OK, Qt::LeftButton);
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(*chosen, QStringList({ "100", "300", "400", "500" }));
    EXPECT_EQ(dialog->b_SelecionarTodos->hint(), QStringLiteral("Selecionar Todos"));
    EXPECT_EQ(dialog->b_DesmarcarTodos->hint(), QStringLiteral("Desmarcar Todos"));
    EXPECT_EQ(dialog->b_InverterSelecao->hint(), QStringLiteral("Inverter Seleção"));
}

TEST_F(PesquisaGlobal5ReportTest, ACallWithFewerColumnsHidesTheSurplusAndMoreShowThemAgain)
{
    // Four data columns and no SEL. The fourth, Grupo, has the same position as the hidden flag of
    // costObjects, so the call in between leaves a hidden column that the last call has to show
    // again.
    const QString four = "SELECT codigo_empenho \"Código\", descricao \"Descrição\", "
                         "tipo_empenho_financeiro \"Tipo\", codigo_grupo_empenho \"Grupo\" "
                         "FROM talmo_ger.empenho";
    QHeaderView *titles = dialog->cxGrid1->horizontalHeader();
    open(single(four), [&] {
        EXPECT_EQ(shownTitles(), QStringList({ "Código", "Descrição", "Tipo", "Grupo" }));
        EXPECT_EQ(titles->sectionResizeMode(1), QHeaderView::Interactive) << "sized to content";
    });
    open(multiple(costObjects), [&] {
        EXPECT_EQ(shownTitles(), QStringList({ "", "Código", "Descrição" })) << "flag hidden";
        // costObjects also has four fields, but the flag is hidden and does not count, so the
        // columns share the width. The resize mode must therefore be set on each call, in both
        // directions.
        EXPECT_EQ(titles->sectionResizeMode(1), QHeaderView::Stretch) << "sharing the width";
        EXPECT_EQ(titles->sectionSize(0), 41);
    });
    open(single(four), [&] {
        EXPECT_EQ(shownTitles(), QStringList({ "Código", "Descrição", "Tipo", "Grupo" }));
    });
}

// One way for the user to leave the dialog. The field confirmed says whether the call must then
// return a list.
struct WayOut
{
    const char *why;
    std::function<void(TF_PesquisaGlobal5Report *)> leave;
    bool confirmed;
};

TEST_F(PesquisaGlobal5ReportTest, TheParametersAreResetOnEveryWayOut)
{
    EXPECT_EQ(dialog->parametrosPesquisa, TParametrosPesquisa()) << "at creation";
    const WayOut ways[] = {
        { "OK", [](TF_PesquisaGlobal5Report *d) { QTest::mouseClick(d->B_OK, Qt::LeftButton); },
          true },
        { "Cancela",
          [](TF_PesquisaGlobal5Report *d) { QTest::mouseClick(d->B_Cancela, Qt::LeftButton); },
          false },
        { "Esc in the grid",
          [](TF_PesquisaGlobal5Report *d) {
              // Keys go to the control with the focus, so the grid has to take it from the search
              // box first.
              focusOn(d->cxGrid1);
              press(Qt::Key_Escape);
          },
          false },
        { "the close box", [](TF_PesquisaGlobal5Report *d) { d->close(); }, false },
    };
    for (const WayOut &way : ways) {
        // Rebuilt for each way out. The values differ from the defaults, so the comparison after
        // the call can tell a reset from parameters that were never set.
        auto p = multiple(costObjects);
        p.ResultField = 2;
        p.DefaultField = 1;
        const auto chosen = open(p, [&] {
            // The parameters must last while the dialog is up, because its searches and its result
            // use them; the reset belongs to the end of the call.
            EXPECT_EQ(dialog->parametrosPesquisa.ResultField, 2) << way.why;
            way.leave(dialog);
            EXPECT_FALSE(dialog->isVisible()) << way.why;
        });
        // Compares the pointer and not the size: OK with two rows and no tick returns a list that
        // is empty, but not null.
        EXPECT_EQ(chosen != nullptr, way.confirmed) << way.why;
        EXPECT_EQ(dialog->parametrosPesquisa, TParametrosPesquisa()) << way.why;
    }
}

TEST_F(PesquisaGlobal5ReportTest, AFailingCallShowsNothingReturnsNoListAndResets)
{
    // Eleven data columns, one more than the grid takes in single selection. The statement itself
    // is valid, so the failure comes from planning the columns, while the other statement already
    // fails in the database.
    const QString tooWide = "SELECT 1 a1, 2 a2, 3 a3, 4 a4, 5 a5, 6 a6, 7 a7, 8 a8, 9 a9, "
                            "10 a10, 11 a11 FROM dual";
    const QString broken = "SELECT nada FROM talmo_ger.nao_existe";
    for (const QString &sql : { tooWide, broken }) {
        dialog->parametrosPesquisa = single(sql);
        // Open is called directly because whileOpen needs a dialog that is really shown, and these
        // calls fail before that.
        EXPECT_EQ(dialog->Open(), nullptr) << sql.toStdString();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->parametrosPesquisa, TParametrosPesquisa());
        EXPECT_FALSE(dialog->Query->isActive());
    }
    // A result column past the data columns fails when the list is built.
    auto p = multiple(commitments);
    // commitments has two data columns, so 3 does not exist. Searching works and the dialog
    // appears; the failure comes after OK and gives null, just as a cancel does.
    p.ResultField = 3;
    const auto chosen = open(p, [&] { QTest::mouseClick(dialog->B_OK, Qt::LeftButton); });
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(dialog->parametrosPesquisa, TParametrosPesquisa());
}

// The colour of a point well inside a cell, away from its text.
QColor backgroundAt(QTableView *grid, int row, int column)
{
    // Grabs the viewport and not the whole grid, because visualRect counts from the viewport's
    // corner, without the titles.
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return image.pixelColor(cell.right() - 3, cell.top() + 2);
}

// Looks through the cell's pixels for one that is strongly red with little green and blue. White
// has high values in all three and black in none, so neither they nor the navy background count,
// while pure red text does.
bool hasRedText(QTableView *grid, int row, int column)
{
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 70 && c.blue() < 70)
                return true;
        }
    }
    return false;
}

TEST_F(PesquisaGlobal5ReportTest, InactiveRowsAreRedAndTheFocusedRowWhiteOnNavy)
{
    open(multiple(costObjects), [&] {
        // Brings in row 30, the only inactive one. Row 0 keeps the focus, so the three rows show
        // the focused, active and inactive colours in turn.
        QTest::mouseClick(dialog->chkInativos, Qt::LeftButton);
        ASSERT_EQ(rows(1), QStringList({ "10", "20", "30" }));
        platform::ui::DataGrid *grid = dialog->cxGrid1;
        const QColor base = grid->palette().color(QPalette::Base);
        // Asks the drawing handler for its colours without painting. The pixel checks further down
        // show that the grid really paints with them.
        auto colours = [&](int row, int column) {
            return dialog->cxGrid1DBTableView1CustomDrawCell(grid->model()->index(row, column));
        };
        // Columns 0 to 2 are the visible ones; the flag in column 3 is hidden.
        for (int column = 0; column < 3; ++column) {
            const CellColours focused = colours(0, column);
            EXPECT_EQ(focused.text, QColor(Qt::white));
            EXPECT_EQ(focused.background, navy);
            EXPECT_EQ(colours(1, column).text, QColor(Qt::black)) << "active";
            EXPECT_EQ(colours(1, column).background, base);
            EXPECT_EQ(colours(2, column).text, QColor(Qt::red)) << "inactive";
            EXPECT_EQ(colours(2, column).background, base);
        }
        EXPECT_EQ(backgroundAt(grid, 0, 2), navy);
        EXPECT_EQ(backgroundAt(grid, 1, 2), base);
        EXPECT_TRUE(hasRedText(grid, 2, 2));
        EXPECT_FALSE(hasRedText(grid, 1, 2));

        focusOn(grid);
        // Moves from row 0 to row 1. Both rows have to be repainted: the old one returns to the
        // base colour, and the new one turns navy in each cell and not just in the selected one.
        press(Qt::Key_Down);
        EXPECT_EQ(backgroundAt(grid, 0, 2), base) << "the colours follow the focused row";
        EXPECT_EQ(backgroundAt(grid, 1, 2), navy);
        EXPECT_EQ(backgroundAt(grid, 1, 1), navy) << "every cell of the row";
    });
}

TEST_F(PesquisaGlobal5ReportTest, WithoutTheActiveFilterNoRowIsRed)
{
    open(multiple(commitments), [&] {
        EXPECT_FALSE(dialog->pnlAtivo->isVisible());
        platform::ui::DataGrid *grid = dialog->cxGrid1;
        // Starts at 1 because row 0 has the focus and is drawn in white. commitments has no ativo,
        // so there is no state that could turn a row red.
        for (int row = 1; row < 5; ++row)
            EXPECT_EQ(dialog->cxGrid1DBTableView1CustomDrawCell(grid->model()->index(row, 1)).text,
                      QColor(Qt::black));
    });
}

} // namespace
