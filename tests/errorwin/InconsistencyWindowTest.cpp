// The accounting inconsistency window on the fixture database: its grid and footer, the
// report heading, and the printed list on the report engine and in a PDF file.
#include "framework/inconsistency/ShortDateDelegate.h"
#include "framework/inconsistency/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/report/Page.h"
#include "platform/report/PrintSettings.h"
#include "platform/report/Report.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "errorwin/ModalWatcher.h"
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using acceptance::Bind;
using acceptance::ErpFixture;
using framework::TF_ProcessarContabilizacaoInconsistencia;
using platform::report::Page;
using platform::report::TextRun;

namespace {

// Three hundred characters of words, accents included: the grid cuts it, the report does not.
QString longDescription()
{
    // Words 1 to 9 take 12 characters each with their space, 108 in all, and later ones 13. The
    // loop stops after word 24 at 108 + 15 × 13 = 303, and trimming leaves 302, well above the
    // grid's limit of 250.
    QString text;
    for (int word = 1; text.size() < 300; ++word)
        text += QStringLiteral("lançamento%1 ").arg(word);
    // The last space must go, because the report's lines are joined with single spaces and
    // compared with this text.
    return text.trimmed();
}

// Rows are written straight into the record that the window lists, without the staging or the
// error handler, so the window is tested by itself.
class InconsistencyWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rows go in as NF, DUP, CH, the reverse of the order expected on screen and paper: by
        // date, then by kind. CH and DUP share 5 March and NF is of 6 March, so insertion order
        // cannot pass for sorting.
        record(1, QDate(2024, 3, 6), 12, QStringLiteral("NF"), QStringLiteral("000200"),
               QStringLiteral("Histórico ausente"));
        record(2, QDate(2024, 3, 5), 7, QStringLiteral("DUP"), QStringLiteral("000124"),
               QStringLiteral("Conta contábil inexistente"));
        record(1, QDate(2024, 3, 5), 5, QStringLiteral("CH"), QStringLiteral("000001"),
               longDescription());
        // Built last, once the rows exist and the application is there.
        window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    }

    // Values are bound by name, so dates and accented text reach the database without being
    // formatted into the statement.
    void record(int empresa, const QDate &data, int chave, const QString &especie,
                const QString &documento, const QString &descricao)
    {
        erp.execute(
            QStringLiteral("insert into talmo_fis.inconsistencia_contabilizacao "
                           "(codigo_empresa, data, chave, especie, documento, "
                           "descricao_erro) values (:e, :d, :c, :esp, :doc, :descr)"),
            { Bind::number(QStringLiteral("e"), empresa), Bind::date(QStringLiteral("d"), data),
              Bind::number(QStringLiteral("c"), chave), Bind::text(QStringLiteral("esp"), especie),
              Bind::text(QStringLiteral("doc"), documento),
              Bind::text(QStringLiteral("descr"), descricao) });
    }

    // The creation handler runs before the first show.
    void create()
    {
        // Showing does not block here, unlike a modal run, and hiding at once keeps the window
        // usable. Tests that need the heading, the toolbar layout or the report call this first.
        window->show();
        window->hide();
    }

    // The text a grid cell shows: dates through their column's delegate.
    QString gridText(int row, int column) const
    {
        // Row and column are model positions, so hidden columns count as well.
        const QModelIndex index = window->cxGrid1->model()->index(row, column);
        // The model alone would give the date in its raw form. Asking the delegate gives the text
        // the user sees.
        if (auto *dates = qobject_cast<framework::ShortDateDelegate *>(
                window->cxGrid1->itemDelegateForIndex(index)))
            return dates->text(index);
        return index.data().toString();
    }

    // The window is declared last and so destroyed first, while the application and the database
    // still exist.
    ErpFixture erp;
    platform::ui::ModuleApplication app;
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> window;
};

TEST_F(InconsistencyWindowTest, GridListsTheInconsistenciesByDateAndKindWithTheirCount)
{
    // A time of day in the date is not shown.
    erp.execute(QStringLiteral("update talmo_fis.inconsistencia_contabilizacao set data = "
                               "to_date('05/03/2024 14:30:00', 'DD/MM/YYYY HH24:MI:SS') "
                               "where especie = 'DUP'"));
    // The rows were changed after the window was built, so the query is reopened to list the new
    // value.
    window->Q_Inconsistencia->close();
    window->Q_Inconsistencia->open();
    platform::ui::DataGrid &grid = *window->cxGrid1;
    QStringList headers;
    QList<int> widths;
    // Hidden fields are skipped, so headers and widths line up with what is visible, while
    // gridText() below still uses the full numbering.
    for (int column = 0; column < grid.fieldCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        headers << grid.model()->headerData(column, Qt::Horizontal).toString();
        widths << grid.columnWidth(column);
    }
    EXPECT_EQ(headers,
              (QStringList { "Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição" }));
    widths.removeLast(); // the description takes the rest
    EXPECT_EQ(widths, (QList<int> { 76, 74, 69, 126, 146 }));
    EXPECT_EQ(grid.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);

    // Columns: CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO (hidden), DESCRICAO.
    EXPECT_EQ((QStringList { gridText(0, 3), gridText(1, 3), gridText(2, 3) }),
              (QStringList { "CH", "DUP", "NF" }));
    // Row 1 is DUP, whose date now carries 14:30. Only the day may remain.
    EXPECT_EQ(gridText(1, 1), QStringLiteral("05/03/2024"));
    // Row 0 is CH with the 302-character description. Column 6 holds its first 250 characters,
    // while the hidden column 5 is the field named for the full text.
    EXPECT_EQ(gridText(0, 6), longDescription().left(250));
    // The footer counts the listed rows.
    EXPECT_EQ(window->cxGrid1Total->text(), QStringLiteral("Total:3"));
}

TEST_F(InconsistencyWindowTest, WindowHasItsCaptionAndPrintButtonAfterSair)
{
    create(); // the toolbar lays its buttons out when the window shows
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(window->size(), QSize(885, 560));
    EXPECT_EQ(window->B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(window->B_Imprime->hint(), QStringLiteral("Imprimir o relatório"));
    // Strictly greater, so the button must start beyond the right edge of B_Sair and not merely
    // after its left one.
    EXPECT_GT(window->B_Imprime->x(), window->B_Sair->x() + window->B_Sair->width());
}

TEST_F(InconsistencyWindowTest, HeadingNamesTheCurrentCompanyAndTheServerDay)
{
    struct Case
    {
        double company;
        QString name;
    };
    // The same day format as the heading, with day and month in two digits.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Company 0 stands for no particular one and must give the text for all of them. Company 1
    // must give its name from the fixture data.
    for (const Case &c : { Case { 0, QStringLiteral("<Todas>") },
                           Case { 1, QStringLiteral("ALFA COMERCIO LTDA") } }) {
        erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:e); END;"),
                    { Bind::number(QStringLiteral("e"), c.company) });
        // The company is set first and a new window built after it, since the one from SetUp()
        // belongs to the earlier state. The assignment destroys that one.
        window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        create();
        EXPECT_EQ(window->sEmpresaContabil, c.name);
        // Both ends of the period are the same day.
        EXPECT_EQ(window->sPeriodoContabil, today + QStringLiteral(" a ") + today);
    }
}

TEST_F(InconsistencyWindowTest, ReportListsEveryRowWithTheWholeDescription)
{
    create();
    // Moves off the first row before printing. The report must still begin at row 0, and the last
    // check must find the window back on row 1.
    window->Q_Inconsistencia->setCurrentRow(1);
    const std::vector<Page> pages = reporttest::printAll(*window->Relatorio);
    // Everything below reads a single page, and front() needs at least one.
    ASSERT_EQ(pages.size(), 1u);
    const Page &page = pages.front();
    using reporttest::textsNamed;

    const TextRun *title = page.findText(QStringLiteral("Relação Inconsistências Contabilização"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, reporttest::arial(14, true));
    // The expected right edge is 6.35 + 99.748 + 97.102 = 203.2. The tolerance of 0.01 absorbs
    // rounding in the layout.
    EXPECT_NEAR(title->box.right(), 6.35 + 99.748 + 97.102, 0.01);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("pplbEmpresa")), QStringList { "<Todas>" });
    ASSERT_NE(page.findText(QStringLiteral("Descrição")), nullptr);
    // The heading's left edge is expected at 6.35 + 107.95 = 114.3, starting from the same 6.35 as
    // the title.
    EXPECT_NEAR(page.findText(QStringLiteral("Descrição"))->box.left(), 6.35 + 107.95, 0.01);

    // Printed order equals the grid's order. The companies checked next follow it: CH is of 1, DUP
    // of 2 and NF of 1.
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBESPECIE")),
              (QStringList { "CH", "DUP", "NF" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCODIGO_EMPRESA")),
              (QStringList { "1", "2", "1" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBDATA")).first(), QStringLiteral("05/03/2024"));
    // The memo prints all of the description, over several lines, and its row grows.
    const QStringList lines = textsNamed(pages, QStringLiteral("ppDBDESCRICAO_ERRO"));
    // The list holds the wrapped lines of all three descriptions. The two short ones take one line
    // each, so more than four lines means at least three for the long one.
    ASSERT_GT(lines.size(), 4);
    // Dropping the last two lines leaves the first row's description. Wrapping breaks at spaces,
    // so joining with a space restores the text, and a cut or repeated word would show.
    EXPECT_EQ(lines.mid(0, lines.size() - 2).join(u' '), longDescription());
    // Runs come row by row, each row's kind before its description.
    const TextRun *lastLineOfFirstRow = nullptr;
    const TextRun *secondRow = nullptr;
    // Relies on the run order: until the kind DUP turns up, each description run belongs to the
    // first row, and the last one seen is its bottom line.
    for (const TextRun *run : page.texts()) {
        if (run->name == QStringLiteral("ppDBESPECIE") && run->text == QStringLiteral("DUP"))
            secondRow = run;
        if (run->name == QStringLiteral("ppDBDESCRICAO_ERRO") && !secondRow)
            lastLineOfFirstRow = run;
    }
    ASSERT_NE(secondRow, nullptr);
    ASSERT_NE(lastLineOfFirstRow, nullptr);
    // The second row may touch the first but not overlap it. A row of fixed height would put DUP
    // across the long description.
    EXPECT_GE(secondRow->box.top(), lastLineOfFirstRow->box.bottom() - 0.001);

    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppSystemVariablePagina")), QStringList { "1" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppSystemVariableData")),
              QStringList { QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) });
    ASSERT_NE(page.findText(QStringLiteral("Talmo - Sistemas Corporativos - RB")), nullptr);

    // The window's grid keeps its rows and its current row.
    EXPECT_TRUE(window->Q_Inconsistencia->isActive());
    // Printing walks the same query that feeds the grid, so the position must be put back
    // afterwards.
    EXPECT_EQ(window->Q_Inconsistencia->currentRow(), 1);
}

// The "PDFFile" device: the text can be extracted, accents included, and every font is in the
// file (Qt embeds subsets without the subset tag, so pdffonts reports "sub no").
TEST_F(InconsistencyWindowTest, PdfFileDeviceWritesExtractableTextWithEmbeddedFonts)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    // Both tools are needed, so the test is skipped, not failed, when either is absent.
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    create();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    // A reference to the report's own settings, so the assignments below take effect in print().
    platform::report::PrintSettings &settings = window->Relatorio->printSettings();
    settings.deviceType = QStringLiteral("PDFFile");
    settings.textFileName = file;
    ASSERT_TRUE(window->Relatorio->print());

    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. A failed
    // tool then yields its partial output, and the checks on the text fail as well. The wait is
    // limited to 60 seconds.
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // The "-" sends the extracted text to standard output instead of a file.
    const QString text = run(pdftotext, { file, QStringLiteral("-") });
    for (const QString &expected :
         { QStringLiteral("Relação Inconsistências Contabilização"), QStringLiteral("Espécie"),
           QStringLiteral("Descrição"), QStringLiteral("Conta contábil inexistente"),
           QStringLiteral("Período:"), QStringLiteral("Emissão:") })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // The first two lines are the column titles and the dashes under them.
    const QStringList fonts = run(pdffonts, { file }).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // Without this check a PDF with no fonts would pass, since the loop would have nothing to look
    // at.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        // name type encoding emb sub uni object ID: emb is fifth from the end.
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << font.toStdString();
        // Counted from the end because a type such as "CID TrueType" contains a space. In a line
        // ending "yes no yes 12 0" the object ID takes two columns, so the fifth from the end is
        // emb.
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << font.toStdString();
    }
}

// Clicking blocks until the dialog closes. The watcher notes its class and rejects it, so the
// click returns with the printing cancelled.
TEST_F(InconsistencyWindowTest, ImprimePrintsThroughThePrintDialog)
{
    create();
    QStringList dialogs;
    ModalWatcher watcher([&](QWidget *dialog) { dialogs << dialog->metaObject()->className(); });
    QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(window->Relatorio->printSettings().deviceType, QStringLiteral("Printer"));
    EXPECT_EQ(dialogs, QStringList { "QPrintDialog" });
    // Cancelling must leave the list open with its three rows.
    EXPECT_EQ(window->Q_Inconsistencia->recordCount(), 3);
}

} // namespace
