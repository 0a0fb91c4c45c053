// The single-choice lookup on the fixture database, driven as a user drives it.
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "lookup/LookupDriver.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

using namespace lookuptest;
using lookup::pgSingle;
using lookup::pgStyle;
using lookup::pgWordSearch;
using lookup::TF_PesquisaGlobal5;
using platform::db::Variant;
using platform::i18n::Language;

namespace {

// Open places these two comment lines in the wrapped statement, the first where a search puts its
// condition and the second ahead of the ORDER BY line. The tests find their place by them: a fresh
// statement has the WHERE marker at line index 3 and the ORDER BY marker at 4, and a search pushes
// the second marker down by one.
const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");

// Reads the statement from the report's own sources, so the lookup is tested with the SQL the
// report uses. The constants below call it while statics are initialised, so sourceText has to
// work before main runs and before a fixture object exists.
QString reportText(const char *name)
{
    return acceptance::ErpFixture::sourceText(
        QStringLiteral("reports/payables_by_cost_object/sql/%1.sql").arg(name));
}

// Description first, code second: ADMINISTRATIVO 10, PRODUCAO 20.
const QString costObjects = reportText("lookup_cost_objects");
// ENERGIA 100, MATERIAL 200, TELEFONE 500.
const QString accounts = reportText("lookup_accounts");
// Code first, name second: 1 FORNECEDOR A, 2 ÁGUA & CIA, 3 ZETA LTDA.
const QString suppliers = reportText("lookup_suppliers");
// Code first: 1 REAL, 2 DOLAR, 3 IGPM.
const QString indexes = reportText("lookup_indexes");

// Each test gets its own database fixture, application and dialog, but many tests open that one
// dialog several times, so what the dialog keeps between calls carries over. The helpers hand Open
// and a callback to whileOpen; the callback plays the user while the dialog is up, and the helper
// returns what Open returned. Statement and rows are read inside the callback because the query is
// closed once the call ends.
class PesquisaGlobal5Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // Errors that reach the application's handler are collected as text, so a test can demand
        // exactly one or none. An error thrown out of Open itself goes to the caller instead and
        // is checked with EXPECT_THROW.
        app.setExceptionHandler(
            [this](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
        dialog = app.createForm<TF_PesquisaGlobal5>();
    }

    // The lookup of descriptions returning codes, as the filter screen calls it.
    Variant openDescriptions(const QString &sql, const std::function<void()> &user,
                             pgStyle style = pgWordSearch)
    {
        // Open counts columns and operators from 1: here column 2, the code, is returned, column 1
        // is searched and operator 1 is preselected. A callback may leave the dialog open, as
        // several tests do; the call still ends, and the result is then null.
        return whileOpen(
            dialog, [&] { return dialog->Open(sql, 2, 1, 1, style, "Descrição"); }, user);
    }
    Variant openSuppliers(const std::function<void()> &user, int defaultOperator = 1)
    {
        // Suppliers list the code first, so the result and search columns are the reverse of those
        // in openDescriptions. Operator 3 preselects "Contendo", which is index 2 in ComboBox2.
        return whileOpen(
            dialog,
            [&] {
                return dialog->Open(suppliers, 1, 2, defaultOperator, pgWordSearch, "Razão Social");
            },
            user);
    }

    // Each string added to the statement counts as one line, so a whole report statement takes up
    // index 1 alone, whatever its length.
    QStringList lines() const { return dialog->Query->sql().lines(); }
    // The field counts from 0 here, unlike the columns given to Open: rows(0) reads what Open
    // calls column 1.
    QStringList rows(int field) { return column(*dialog->Query, field); }

    // Members are built in this order and destroyed in reverse, so the database fixture is there
    // before the application and outlasts it.
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    // Created through the application in SetUp; the fixture holds a plain pointer and does not
    // delete it.
    TF_PesquisaGlobal5 *dialog = nullptr;
    QStringList handled;
};

TEST_F(PesquisaGlobal5Test, OpenWrapsTheStatementWithTheMarkersAndTheInitialOrder)
{
    openDescriptions(costObjects, [&] {
        EXPECT_EQ(lines(),
                  QStringList({ "SELECT * FROM (", costObjects, ")", where, orderBy,
                                "ORDER BY \"Descrição\"" }));
        EXPECT_EQ(rows(0), QStringList({ "ADMINISTRATIVO", "PRODUCAO" }));
    });
    whileOpen(
        dialog, [&] { return dialog->Open(indexes, 1, 2, 1, pgSingle, ""); },
        [&] {
            EXPECT_EQ(lines(), QStringList({ "SELECT * FROM (", indexes, ")", where, orderBy }))
                << "no order field, no ORDER BY line";
            EXPECT_EQ(rows(1).size(), 3);
        });
    // The check stands after the call because the query has to stay active while the callback
    // reads its rows.
    EXPECT_FALSE(dialog->Query->isActive()) << "closed after the call";
}

TEST_F(PesquisaGlobal5Test, WordSearchModeShowsTheSearchPanelWithTheDefaultsSelected)
{
    // Operator 3 is passed instead of the helper's default of 1, so finding "Contendo" selected
    // shows that the argument was used and not merely the first entry of the list.
    openSuppliers(
        [&] {
            EXPECT_TRUE(dialog->Panel1->isVisible());
            EXPECT_TRUE(dialog->B_Localiza->isVisible());
            EXPECT_TRUE(dialog->Pesquisar1->isEnabled());
            QStringList names;
            for (int i = 0; i < dialog->ComboBox1->count(); ++i)
                names << dialog->ComboBox1->itemText(i);
            EXPECT_EQ(names, QStringList({ "Código", "Razão Social" }));
            EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Razão Social"));
            EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("Contendo"));
            EXPECT_TRUE(dialog->Word_Search->hasFocus());
        },
        3);
}

TEST_F(PesquisaGlobal5Test, SingleModeHidesThePanelFocusesTheGridAndF3DoesNothing)
{
    const Variant chosen = openDescriptions(
        accounts,
        [&] {
            EXPECT_FALSE(dialog->Panel1->isVisible());
            EXPECT_FALSE(dialog->B_Localiza->isVisible());
            EXPECT_TRUE(dialog->DBGrid1->hasFocus());
            // A search would put a condition into the statement, so an unchanged text shows that
            // F3 ran none. The one Down that follows moves from ENERGIA to MATERIAL, hence 200;
            // had the list been narrowed or the focus moved, the result would differ.
            const QStringList before = lines();
            press(Qt::Key_F3);
            EXPECT_EQ(lines(), before);
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        },
        pgSingle);
    EXPECT_EQ(chosen.toString(), QStringLiteral("200"));
}

struct CloseCase
{
    const char *why;
    std::function<void(TF_PesquisaGlobal5 *)> close;
};

TEST_F(PesquisaGlobal5Test, EveryWayOfLeavingButConfirmingGivesNull)
{
    const CloseCase cases[] = {
        { "Cancela clicked",
          [](TF_PesquisaGlobal5 *d) { QTest::mouseClick(d->B_Cancela, Qt::LeftButton); } },
        { "Esc in the grid",
          [](TF_PesquisaGlobal5 *d) {
              focusOn(d->DBGrid1);
              press(Qt::Key_Escape);
          } },
        { "the close box", [](TF_PesquisaGlobal5 *d) { d->close(); } },
    };
    for (const CloseCase &c : cases) {
        // A row is current whenever the dialog is left this way, so null shows that the row was
        // ignored, not that there was none. Reopening the same dialog for each case also shows
        // that one cancelled call does not spoil the next.
        const Variant chosen = openDescriptions(costObjects, [&] {
            c.close(dialog);
            EXPECT_FALSE(dialog->isVisible()) << c.why;
        });
        EXPECT_TRUE(chosen.isNull()) << c.why;
    }
}

TEST_F(PesquisaGlobal5Test, ConfirmingReturnsTheResultColumnOfTheCurrentRow)
{
    // The list opens on its first row, so two Downs lead from ENERGIA through MATERIAL to
    // TELEFONE, code 500.
    const Variant byEnter = openDescriptions(accounts, [&] {
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(byEnter.toString(), QStringLiteral("500"));

    const Variant byDoubleClick = openDescriptions(accounts, [&] {
        QTableView *grid = dialog->DBGrid1;
        // Row 1 counts from 0 and is MATERIAL, code 200. The clicks go to the viewport because
        // visualRect gives viewport coordinates.
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        // A double click's first press comes as a click of its own.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(byDoubleClick.toString(), QStringLiteral("200"));

    // Nothing is moved before the click, so 100 also shows that a new call starts on the first row
    // again, although the two calls before it ended on other rows.
    const Variant byButton
        = openDescriptions(accounts, [&] { QTest::mouseClick(dialog->B_OK, Qt::LeftButton); });
    EXPECT_EQ(byButton.toString(), QStringLiteral("100"));
}

TEST_F(PesquisaGlobal5Test, EmptyResultOrNullValueGivesNull)
{
    const Variant fromEmpty = openDescriptions(costObjects, [&] {
        // No description starts with "nada", so the dialog stays open on an empty list and OK is
        // pressed with no current row. That has to give null without an error, which the check on
        // handled at the end covers.
        type("nada");
        press(Qt::Key_Return);
        EXPECT_EQ(dialog->Query->recordCount(), 0);
        QTest::mouseClick(dialog->B_OK, Qt::LeftButton);
    });
    EXPECT_TRUE(fromEmpty.isNull());

    // Here a row is confirmed but its result column holds NULL. The dialog closes as for any other
    // choice, so a caller cannot tell a null value from a cancelled call.
    const QString withoutCodes = "SELECT descricao \"Descrição\", NULL \"Código\" FROM "
                                 "TALMO_GER.objeto_custo";
    const Variant fromNull = openDescriptions(withoutCodes, [&] {
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_TRUE(fromNull.isNull());
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
}

TEST_F(PesquisaGlobal5Test, SearchMatchingOneRowClosesWithItsValue)
{
    const Variant chosen = openDescriptions(costObjects, [&] {
        type("prod");
        press(Qt::Key_Return);
    });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20"));
    // A search that closes the dialog must also take back any override cursor it set, or the whole
    // application would keep showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PesquisaGlobal5Test, SearchMatchingSeveralRowsStaysInTheSearchBoxOnTheFirstRow)
{
    openDescriptions(accounts, [&] {
        // Moves off the first row before searching, otherwise the later check for row 0 would hold
        // even if the search left the position alone.
        focusOn(dialog->DBGrid1);
        press(Qt::Key_Down);
        focusOn(dialog->Word_Search);
        dialog->ComboBox2->setCurrentIndex(2); // Contendo
        // With "Contendo" the letter E is found in ENERGIA, MATERIAL and TELEFONE, so three rows
        // remain and the dialog must not close. The preselected operator matches the start of the
        // text and would leave ENERGIA alone, ending the call.
        type("e");
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
        EXPECT_EQ(dialog->Query->currentRow(), 0);
        EXPECT_EQ(rows(0), QStringList({ "ENERGIA", "MATERIAL", "TELEFONE" }));
        EXPECT_TRUE(handled.isEmpty()) << "the abort is silent";
    });
}

TEST_F(PesquisaGlobal5Test, SearchMatchingNoRowMovesTheFocusToTheEmptyGrid)
{
    openDescriptions(accounts, [&] {
        type("xyz");
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->DBGrid1->hasFocus());
        EXPECT_EQ(dialog->DBGrid1->model()->rowCount(), 0);
    });
}

TEST_F(PesquisaGlobal5Test, SearchMatchingNoRowSaysSoAndKeepsTheColumnsWidths)
{
    openDescriptions(costObjects, [&] {
        platform::ui::DataGrid *grid = dialog->DBGrid1;
        // The widths are taken while rows are listed. The assertion below makes sure the first
        // column is wider than its title needs; without that, a grid that shrank its columns to
        // fit an empty list could still pass.
        const int widths[] = { grid->columnWidth(0), grid->columnWidth(1) };
        ASSERT_GT(widths[0], grid->horizontalHeader()->sectionSizeHint(0))
            << "ADMINISTRATIVO is wider than its title";
        const QImage listed = grid->viewport()->grab().toImage();
        const QRect rowArea = grid->viewport()->geometry();
        type("xyz");
        press(Qt::Key_Return);
        ASSERT_EQ(grid->model()->rowCount(), 0);
        EXPECT_EQ(grid->viewport()->geometry(), rowArea) << "the columns stay in place";
        EXPECT_EQ(grid->columnWidth(0), widths[0]);
        EXPECT_EQ(grid->columnWidth(1), widths[1]);

        EXPECT_EQ(grid->emptyText(), QStringLiteral("Nenhum registro encontrado."));
        const QImage saying = grid->viewport()->grab().toImage();
        // Clearing the text gives a picture of the truly empty list to compare with. The message
        // must differ from it, and so must the listed rows, which shows that the grabbed images do
        // capture what the grid paints.
        grid->setEmptyText({});
        const QImage blank = grid->viewport()->grab().toImage();
        EXPECT_NE(saying, blank) << "the empty list says nothing";
        EXPECT_NE(listed, blank);
    });
}

// A sizeable window gets a resize bar at its foot from the window manager.
TEST_F(PesquisaGlobal5Test, TheLookupsKeepTheirSizeSoNoResizeBarStandsAtTheirFoot)
{
    auto *multiple = app.createForm<lookup::TF_PesquisaGlobal5Report>();
    const std::pair<QWidget *, QSize> lookups[]
        = { { dialog, QSize(540, 438) }, { multiple, QSize(526, 380) } };
    for (const auto &[lookup, size] : lookups) {
        EXPECT_EQ(lookup->size(), size) << lookup->objectName().toStdString();
        // Equal minimum and maximum sizes make the window fixed, so checking the current size
        // alone would not be enough.
        EXPECT_EQ(lookup->minimumSize(), size) << lookup->objectName().toStdString();
        EXPECT_EQ(lookup->maximumSize(), size) << lookup->objectName().toStdString();
    }
}

struct DownCase
{
    const char *name;
    int downs; // Down presses in the search box, the first of which enters the list
    const char *chosen;
};

// ENERGIA 100, MATERIAL 200, TELEFONE 500, ordered by description.
TEST_F(PesquisaGlobal5Test, DownInTheSearchBoxEntersTheListWhereEnterTakesTheHighlightedRow)
{
    // The first Down only enters the list, so n presses end on row n, up to the last: two give
    // MATERIAL, and five stay on TELEFONE, the third. Enter then confirms the row because the
    // focus is in the grid, where in the search box it would search.
    const DownCase cases[] = {
        { "into the list on the first row", 1, "100" },
        { "one row down", 2, "200" },
        { "to the third row", 3, "500" },
        { "past the last row stays on it", 5, "500" },
    };
    for (const DownCase &c : cases) {
        const Variant chosen = openDescriptions(accounts, [&] {
            dialog->Word_Search->clear();
            for (int i = 0; i < c.downs; ++i)
                press(Qt::Key_Down);
            EXPECT_TRUE(dialog->DBGrid1->hasFocus()) << c.name;
            press(Qt::Key_Return);
        });
        EXPECT_EQ(chosen.toString(), QString::fromUtf8(c.chosen)) << c.name;
    }
}

struct LookupLanguageCase
{
    const char *name;
    Language language;
    const char *caption;
    const char *cancel;
    const char *nameTitle; // "Razão Social"
    const char *contains; // "Contendo"
};

class PesquisaGlobal5LanguageTest : public PesquisaGlobal5Test,
                                    public testing::WithParamInterface<LookupLanguageCase>
{
};

// The dialog's captions, column titles and operators in the session's language; the search
// still names the column and the operator as the statement does.
TEST_P(PesquisaGlobal5LanguageTest, TheDialogSpeaksTheSessionsLanguage)
{
    const LookupLanguageCase &c = GetParam();
    // The language is set before Open, so the column titles and operators, which are filled for
    // each statement, have to come out translated as well as the fixed captions.
    dialog->siLang_Pesquisa->setLanguage(c.language);
    const Variant chosen = openSuppliers(
        [&] {
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(dialog->B_Cancela->text(), QString::fromUtf8(c.cancel));
            EXPECT_EQ(dialog->ComboBox1->currentText(), QString::fromUtf8(c.nameTitle));
            EXPECT_EQ(dialog->ComboBox2->currentText(), QString::fromUtf8(c.contains));
            EXPECT_EQ(dialog->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(),
                      QString::fromUtf8(c.nameTitle));
            // Asks the style for the room left to the text inside each combo box, without frame
            // and arrow, and compares it with every entry. A translation longer than the
            // Portuguese word would be cut there without any other check failing.
            for (QComboBox *list : { dialog->ComboBox1, dialog->ComboBox2 }) {
                QStyleOptionComboBox option;
                option.initFrom(list);
                const int room = list->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list)
                                     .width();
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), room)
                        << list->itemText(i).toStdString() << " is cut";
            }
            type("zeta");
            // The list may show "Company Name", but the statement knows the column as "Razão
            // Social". A condition built from the shown title would name a column that does not
            // exist, and the call would not return 3.
            press(Qt::Key_Return);
        },
        3);
    EXPECT_EQ(chosen.toString(), QStringLiteral("3")) << "ZETA LTDA alone matched";
}

// Captions are compared whole, so the trailing blank in the titles and the ampersand marking the
// shortcut letter belong to the expected text.
const LookupLanguageCase lookupLanguages[] = {
    { "Portuguese", Language::Portuguese, "Pesquisa ", "&Cancela", "Razão Social", "Contendo" },
    { "Spanish", Language::Spanish, "Búsqueda ", "&Cancelar", "Razón Social", "Contiene" },
    { "English", Language::English, "Search ", "&Cancel", "Company Name", "Contains" },
};

// The name becomes part of the test's name, where GoogleTest accepts only ASCII letters, digits
// and underscores, so a new row needs a plain, unique name.
INSTANTIATE_TEST_SUITE_P(Languages, PesquisaGlobal5LanguageTest, testing::ValuesIn(lookupLanguages),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(PesquisaGlobal5Test, SecondSearchReplacesTheFirstCondition)
{
    openDescriptions(accounts, [&] {
        dialog->ComboBox2->setCurrentIndex(2); // Contendo
        type("e");
        press(Qt::Key_Return);
        // Selects the old text so that "o" replaces "e". The first search matches all three
        // accounts and keeps the dialog open for the second; TELEFONE alone holds an O, so the
        // second search ends the call, yet the statement can still be read.
        press(Qt::Key_A, Qt::ControlModifier);
        type("o");
        press(Qt::Key_Return);
        // From index 3 on there must be a single condition between the markers. Adding the new one
        // to the old would leave both '%E%' and '%O%' here.
        EXPECT_EQ(lines().mid(3),
                  QStringList({ where, "WHERE Upper(\"Descrição\") LIKE '%O%' ", orderBy,
                                "ORDER BY \"Descrição\"" }));
    });
}

TEST_F(PesquisaGlobal5Test, SortAfterASearchKeepsTheConditionAndASearchAfterASortKeepsTheOrder)
{
    // Indexes: code first; ordered by description DOLAR 2, IGPM 3, REAL 1.
    whileOpen(
        dialog, [&] { return dialog->Open(indexes, 1, 2, 3, pgWordSearch, "Descrição"); },
        [&] {
            type("l");
            press(Qt::Key_Return); // DOLAR and REAL: two rows
            EXPECT_EQ(rows(1), QStringList({ "DOLAR", "REAL" }));
            // Column 0 is the code, so the two rows found turn from DOLAR 2, REAL 1 into REAL 1,
            // DOLAR 2. IGPM staying away shows that sorting kept the condition.
            clickTitle(dialog->DBGrid1, 0);
            EXPECT_EQ(rows(1), QStringList({ "REAL", "DOLAR" }));
            EXPECT_EQ(lines().last(), QStringLiteral("ORDER BY \"Código\""));

            focusOn(dialog->Word_Search);
            // The expected rows need "a" to replace the earlier "l": a text of "la" would match
            // DOLAR alone and close the dialog.
            type("a");
            press(Qt::Key_F3); // REAL, DOLAR, IGPM has no A
            EXPECT_EQ(rows(1), QStringList({ "REAL", "DOLAR" }));
            EXPECT_EQ(lines().last(), QStringLiteral("ORDER BY \"Código\""));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        });
}

struct LetterCaseCase
{
    const char *why;
    // A pointer to member lets the table name a radio button without a dialog at hand; the loop
    // applies it to the fixture's dialog.
    QRadioButton *TF_PesquisaGlobal5::*option;
    const char *text;
    const char *chosen; // empty: no row matched and the dialog stayed open
};

TEST_F(PesquisaGlobal5Test, LetterCaseOptionsCompareAsTheDatabaseDoes)
{
    // The typed text has its plain letters converted but its accented ones left alone, while the
    // database converts the column with its accents. Raising "água" gives "áGUA", which misses
    // "ÁGUA & CIA"; lowering the column gives "água & cia", which a typed "água" finds and "ÁGUA",
    // lowered to "Água", does not.
    const LetterCaseCase cases[] = {
        { "raised text against raised names", &TF_PesquisaGlobal5::RadioMaiuscula, "zeta", "3" },
        { "an accented lower-case letter is never raised", &TF_PesquisaGlobal5::RadioMaiuscula,
          "água", "" },
        { "the accented capital matches the raised name", &TF_PesquisaGlobal5::RadioMaiuscula,
          "ÁGUA", "2" },
        { "an unaccented text misses the accented name", &TF_PesquisaGlobal5::RadioMaiuscula,
          "agua", "" },
        { "lowered names match a lower-case text", &TF_PesquisaGlobal5::RadioMinuscula, "água",
          "2" },
        { "an accented capital is never lowered", &TF_PesquisaGlobal5::RadioMinuscula, "ÁGUA", "" },
        { "identical compares as typed", &TF_PesquisaGlobal5::RadioIdentico, "ÁGUA &", "2" },
        { "identical is case sensitive", &TF_PesquisaGlobal5::RadioIdentico, "Zeta", "" },
    };
    for (const LetterCaseCase &c : cases) {
        const Variant chosen = openSuppliers([&] {
            QTest::mouseClick(dialog->*c.option, Qt::LeftButton);
            focusOn(dialog->Word_Search);
            // The text of the previous case is still in the box when the dialog opens again.
            dialog->Word_Search->clear();
            type(QString::fromUtf8(c.text));
            press(Qt::Key_Return);
        });
        EXPECT_EQ(chosen.toString(), QString::fromUtf8(c.chosen)) << c.why;
    }
}

TEST_F(PesquisaGlobal5Test, TypedQuotesAndCommentsOnlyMatchRowsHoldingThemLiterally)
{
    // Adds a fourth supplier named X' OR '1'='1 LTDA, the quotes being doubled for SQL. If the
    // typed quote ended the literal, the condition would hold for every row and the call would not
    // close with 9.
    erp.execute("insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) "
                "values (9, 'X'' OR ''1''=''1 LTDA')");
    const Variant injected = openSuppliers(
        [&] {
            type("x' or '1'='1");
            press(Qt::Key_Return);
        },
        3);
    EXPECT_EQ(injected.toString(), QStringLiteral("9")) << "one row holds the text";

    // Each text holds something SQL would read as syntax: a closing quote, a comment, a second
    // statement, a parameter name or a quoted identifier. Taken literally, none occurs in a
    // supplier's name, so each search finds no row and, as checked after the loop, raises no
    // error.
    const char *attempts[] = { "' or 1=1 --", "a' /*", "'); delete from talmo_mat.fornecedor",
                               ":WordSearch", "\" from dual --" };
    for (const char *attempt : attempts) {
        openSuppliers(
            [&] {
                dialog->Word_Search->clear();
                type(QString::fromUtf8(attempt));
                press(Qt::Key_Return);
                EXPECT_EQ(dialog->Query->recordCount(), 0) << attempt;
            },
            3);
    }
    EXPECT_TRUE(handled.isEmpty()) << handled.join('\n').toStdString();
    // Three suppliers from the fixture and the one inserted above.
    EXPECT_EQ(erp.select("select count(*) from talmo_mat.fornecedor").at(0).at(0),
              QStringLiteral("4"));
}

TEST_F(PesquisaGlobal5Test, RowIdColumnsAreNeitherShownNorOffered)
{
    const QString withRowId = "SELECT codigo_objeto_custo \"RowId\", descricao \"Descrição\" "
                              "FROM TALMO_GER.objeto_custo WHERE ativo = 1";
    const Variant chosen = whileOpen(
        dialog, [&] { return dialog->Open(withRowId, 1, 2, 1, pgWordSearch, "Descrição"); },
        [&] {
            EXPECT_TRUE(dialog->DBGrid1->isColumnHidden(0));
            EXPECT_FALSE(dialog->DBGrid1->isColumnHidden(1));
            // With the RowId column left out, entry 0 of the list stands for the statement's
            // second column, so list positions and column numbers differ. The numbers given to
            // Open still count the hidden column: 1 returns it and 2 searches the description.
            EXPECT_EQ(dialog->ComboBox1->count(), 1);
            EXPECT_EQ(dialog->ComboBox1->itemText(0), QStringLiteral("Descrição"));
            type("prod");
            press(Qt::Key_Return);
        });
    EXPECT_EQ(chosen.toString(), QStringLiteral("20")) << "the hidden column is still returned";
}

using ControlOf = QWidget *(*)(TF_PesquisaGlobal5 *);

struct KeyCase
{
    ControlOf control;
    Qt::Key key;
    const char *chosen; // "" for null
};

TEST_F(PesquisaGlobal5Test, F3SearchesEscCancelsAndEnterConfirmsOrSearchesFromEachControl)
{
    // The search box holds "mat": a search finds MATERIAL alone and closes with 200; a
    // confirmation takes the first row, ENERGIA 100.
    const ControlOf box = [](TF_PesquisaGlobal5 *d) -> QWidget * { return d->Word_Search; };
    const ControlOf columns = [](TF_PesquisaGlobal5 *d) -> QWidget * { return d->ComboBox1; };
    const ControlOf operators = [](TF_PesquisaGlobal5 *d) -> QWidget * { return d->ComboBox2; };
    const ControlOf upper = [](TF_PesquisaGlobal5 *d) -> QWidget * { return d->RadioMaiuscula; };
    const ControlOf grid = [](TF_PesquisaGlobal5 *d) -> QWidget * { return d->DBGrid1; };
    // F3 searches from every control, but Enter searches only from the search box; from the lists,
    // the radio button and the grid it confirms the current row. The two results differ, 200
    // against 100, so each case shows which of the two ran.
    const KeyCase cases[] = {
        { box, Qt::Key_F3, "200" },         { box, Qt::Key_Return, "200" },
        { box, Qt::Key_Escape, "" },        { columns, Qt::Key_F3, "200" },
        { columns, Qt::Key_Return, "100" }, { columns, Qt::Key_Escape, "" },
        { operators, Qt::Key_F3, "200" },   { operators, Qt::Key_Return, "100" },
        { operators, Qt::Key_Escape, "" },  { upper, Qt::Key_F3, "200" },
        { upper, Qt::Key_Return, "100" },   { upper, Qt::Key_Escape, "" },
        { grid, Qt::Key_F3, "200" },        { grid, Qt::Key_Return, "100" },
        { grid, Qt::Key_Escape, "" },
    };
    for (const KeyCase &c : cases) {
        QWidget *control = c.control(dialog);
        const Variant chosen = openDescriptions(accounts, [&] {
            // Typing goes to the search box because it has the focus when the dialog opens; the
            // control under test gets the focus only afterwards.
            dialog->Word_Search->clear();
            type("mat");
            focusOn(control);
            press(c.key);
        });
        EXPECT_EQ(chosen.toString(), QString::fromUtf8(c.chosen))
            << control->objectName().toStdString() << " key " << c.key;
    }
}

TEST_F(PesquisaGlobal5Test, DisabledLocalizarRefusesClicksButF3StillSearches)
{
    openDescriptions(accounts, [&] {
        ASSERT_TRUE(dialog->Word_Search->text().isEmpty());
        EXPECT_FALSE(dialog->B_Localiza->isEnabled());
        QTest::mouseClick(dialog->B_Localiza, Qt::LeftButton);
        // The two markers are still next to each other, so no condition was put between them.
        EXPECT_EQ(lines().mid(3, 2), QStringList({ where, orderBy })) << "no search ran";

        press(Qt::Key_F3);
        // An empty text with the starts-with operator becomes the pattern '%', which matches every
        // description that is not null. All three accounts remain, so the dialog stays open for
        // the next step.
        EXPECT_EQ(lines().at(4), QStringLiteral("WHERE Upper(\"Descrição\") LIKE '%' "));
        EXPECT_TRUE(dialog->isVisible()) << "all three rows match";

        type("tel");
        EXPECT_TRUE(dialog->B_Localiza->isEnabled());
        QTest::mouseClick(dialog->B_Localiza, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << "TELEFONE alone matched";
    });
}

TEST_F(PesquisaGlobal5Test, SearchTextAndLetterCaseStayForTheNextCallWithTheTextSelected)
{
    // This call ends without a search or a confirmation, so the text and the option are kept even
    // when the dialog is just left.
    openDescriptions(costObjects, [&] {
        type("adm");
        QTest::mouseClick(dialog->RadioMinuscula, Qt::LeftButton);
    });
    openDescriptions(costObjects, [&] {
        EXPECT_TRUE(dialog->Word_Search->hasFocus());
        EXPECT_EQ(dialog->Word_Search->selectedText(), QStringLiteral("adm"));
        EXPECT_TRUE(dialog->RadioMinuscula->isChecked());
        EXPECT_TRUE(dialog->B_Localiza->isEnabled());
        // Six lines are the three that wrap the statement, the two markers and one ORDER BY line.
        EXPECT_EQ(lines().size(), 6) << "the statement is built anew";
        type("p");
        EXPECT_EQ(dialog->Word_Search->text(), QStringLiteral("p")) << "typing replaces it";
    });
}

TEST_F(PesquisaGlobal5Test, FailedSearchIsReportedAndTheDialogStaysOpen)
{
    openDescriptions(costObjects, [&] {
        dialog->ComboBox1->setCurrentIndex(1); // Código, a number
        dialog->ComboBox2->setCurrentIndex(4); // <
        // The number has to be compared as it is with "abc" for the database to fail; an Upper
        // around the column, as in the searches above, would turn it into text and make the
        // comparison valid.
        QTest::mouseClick(dialog->RadioIdentico, Qt::LeftButton);
        focusOn(dialog->Word_Search);
        type("abc");
        press(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(handled.size(), 1);
        EXPECT_TRUE(handled.first().startsWith("ORA-01722")) << handled.first().toStdString();
        // The cursor has to be restored on the failing path too, since the dialog stays in use.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
}

TEST_F(PesquisaGlobal5Test, FailingStatementReachesTheCallerWithoutShowingTheDialog)
{
    // Open is called directly, without whileOpen, because the statement fails before there is a
    // dialog for a user to act on.
    EXPECT_THROW(dialog->Open("SELECT nada FROM lugar_nenhum", 1, 1, 1, pgWordSearch, ""),
                 platform::Error);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PesquisaGlobal5Test, ResultFieldOutsideTheColumnsRaisesWhenConfirmed)
{
    // The statement has two columns, yet asking for the third does not stop the dialog from
    // opening. The error comes when Enter reads the result, and it passes through whileOpen to the
    // caller.
    EXPECT_THROW(whileOpen(
                     dialog, [&] { return dialog->Open(costObjects, 3, 1, 1, pgSingle, ""); },
                     [&] { press(Qt::Key_Return); }),
                 platform::Error);
}

TEST_F(PesquisaGlobal5Test, ReportsStatementsOpenWithTheirRows)
{
    // The statement in the file stops inside a text literal, and its user supplies the rest: the
    // value, the closing quote and the closing parenthesis. Without this ending it could not be
    // run.
    const QString kinds = reportText("lookup_kinds") + "TALMO')";
    whileOpen(
        dialog, [&] { return dialog->Open(kinds, 2, 1, 1, pgWordSearch, "Descrição"); },
        [&] {
            EXPECT_EQ(rows(1), QStringList({ "DP", "NF" }));
        });
    EXPECT_EQ(dialog->objectName(), QStringLiteral("F_PesquisaGlobal5"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pesquisa "));
}

} // namespace
