/*
 * Tests writeTextTypedSheet, which types each cell by how its text reads, and the two exports that
 * ask before they replace a file, exportar_excel and exportar_pdf. TextTypedSheetTest opens a
 * query on the test database, writes planilha.xlsx and reads it back. OverwriteTest adds a small
 * report, opens the query in its constructor and runs the same checks over both exports through
 * the list from exports(). A MessageBoxWatcher must exist before an export runs, since the
 * messages are answered within the call.
 */
#include "framework/export/TextTypedSheet.h"
#include "framework/export/ExportServices.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/Label.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"

#include "export/XlsxReader.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using exporttest::readXlsx;
using exporttest::XlsxBook;
using platform::db::Query;

namespace {

// One record of seven fields. The tests refer to them by position, so a change of order or number
// here has to be followed there.
const QString textRows = QStringLiteral(
    "select '00123' codigo, '15/03/2024' vencimento_texto, 'ABC 12' nome, 12.5 valor,"
    "       to_date('20/01/2025', 'DD/MM/YYYY') vencimento,"
    "       to_date('20/01/2025 08:00:00', 'DD/MM/YYYY HH24:MI:SS') criacao,"
    "       'Fornecedor de nome comprido' fornecedor"
    "  from dual");

class TextTypedSheetTest : public testing::Test
{
protected:
    void open(const QString &sql)
    {
        query.sql().setText(sql);
        query.open();
    }
    QString path() const { return dir.filePath(QStringLiteral("planilha.xlsx")); }

    acceptance::ErpFixture erp;
    QTemporaryDir dir;
    Query query;
};

// What a cell of the first record, row 1 of the sheet, must hold. For text cells number is 0.
struct TypedCase
{
    int column;
    const char *why;
    const char *kind;
    double number;
    const char *text;
};

TEST_F(TextTypedSheetTest, CellsAreTypedByWhatTheirTextReadsAs)
{
    open(textRows);
    // A column count of 0 means all fields, as the seven labels below show.
    framework::writeTextTypedSheet(query, path(), 0);
    const XlsxBook book = readXlsx(path());

    EXPECT_EQ(book.sheetNames, QStringList { QStringLiteral("Relatório") });
    EXPECT_EQ(book.rowTexts(0),
              (QStringList { "CODIGO", "VENCIMENTO_TEXTO", "NOME", "VALOR", "VENCIMENTO", "CRIACAO",
                             "FORNECEDOR" }));
    // The text 00123 loses its zeros here, whereas writeQuerySheet keeps them by going by the
    // field's type. The second serial follows from the first: 20/01/2025 is 311 days after
    // 15/03/2024, and 45366 + 311 = 45677.
    const TypedCase cases[] = {
        { 0, "a text of digits only is a number", "number", 123, "123" },
        { 1, "a text that reads as a short date is a date", "date", 45366, "2024-03-15T00:00:00" },
        { 2, "any other text stays text", "text", 0, "ABC 12" },
        { 3, "a float is a number", "number", 12.5, "12.5" },
        { 4, "a date field reads as a short date", "date", 45677, "2025-01-20T00:00:00" },
        { 5, "a date with a time of day is no short date: its text", "text", 0,
          "20/01/2025 08:00:00" },
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(c.why);
        const exporttest::XlsxCell cell = book.cells.value({ 1, c.column });
        EXPECT_EQ(cell.kind, QString::fromLatin1(c.kind));
        EXPECT_DOUBLE_EQ(cell.number, c.number);
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text));
    }
}

TEST_F(TextTypedSheetTest, ColumnsWidenToTheirLabelsAndValues)
{
    open(textRows);
    framework::writeTextTypedSheet(query, path(), 0);
    const XlsxBook book = readXlsx(path());

    // The reader adds the writer's padding of about 0.7 characters.
    EXPECT_FALSE(book.widths.contains(0)) << "CODIGO and 00123 fit the default width";
    // A label sets a width of its length plus 3, here 19. The value 15/03/2024 is 10 long and does
    // not widen the column further. The tolerance of 1 takes in the writer's padding.
    EXPECT_NEAR(book.widths.value(1), 16 + 3, 1) << "label VENCIMENTO_TEXTO, 16 long";
    // FORNECEDOR alone would give 10 + 3 = 13; the value is longer than that, so the width becomes
    // its length plus 10, here 37.
    EXPECT_NEAR(book.widths.value(6), 27 + 10, 1) << "a value 27 long beyond the label's 13";
}

TEST_F(TextTypedSheetTest, ColumnCountTakesTheFirstFieldsOnly)
{
    open(textRows);
    framework::writeTextTypedSheet(query, path(), 2);

    EXPECT_EQ(readXlsx(path()).rowTexts(0), (QStringList { "CODIGO", "VENCIMENTO_TEXTO" }));
}

TEST_F(TextTypedSheetTest, EmptyQueryGivesASheetWithoutHeader)
{
    // Fields without records. Unlike writeQuerySheet, this writer leaves out the header then, but
    // it still creates the file and its named sheet.
    open(QStringLiteral("select 1 valor from dual where 1 = 0"));
    framework::writeTextTypedSheet(query, path(), 0);

    const XlsxBook book = readXlsx(path());
    EXPECT_EQ(book.sheetNames, QStringList { QStringLiteral("Relatório") });
    EXPECT_EQ(book.rowCount(), 0);
}

TEST_F(TextTypedSheetTest, ColumnCountBeyondTheFieldsFailsAndWritesNothing)
{
    open(textRows);
    // textRows has seven fields, so a count of 8 asks for one that does not exist. The error must
    // come before anything is on disk.
    EXPECT_THROW(framework::writeTextTypedSheet(query, path(), 8), platform::db::DatabaseError);
    EXPECT_FALSE(QFile::exists(path()));
}

// The exports that ask before replacing a file: exportar_excel and exportar_pdf.
class OverwriteTest : public TextTypedSheetTest
{
protected:
    // Gives the PDF export a one-label report and opens the query for the Excel export, so both
    // can run in each test.
    OverwriteTest()
        : rows({ QStringLiteral("NOME") }, { { QStringLiteral("Título") } })
    {
        report.setPipeline(&rows);
        report.detail().setHeight(5);
        auto *name = report.detail().add<platform::report::Label>(QStringLiteral("nome"));
        name->setCaption(QStringLiteral("Relatório de teste"));
        name->setGeometry(10, 0, 80, 5);
        open(textRows);
    }

    // One export under a common signature. The fixture is passed in because exports() is static
    // and has no object of its own.
    struct Export
    {
        const char *name;
        std::function<void(OverwriteTest &, const QString &)> run;
    };
    static std::vector<Export> exports()
    {
        return {
            { "exportar_excel",
              [](OverwriteTest &t, const QString &p) {
                  framework::exportar_excel(t.query, p, 0);
              } },
            { "exportar_pdf",
              [](OverwriteTest &t, const QString &p) { framework::exportar_pdf(t.report, p); } },
        };
    }
    // Opening for writing empties the file, so each round of a loop starts from the same content.
    // A failed ASSERT ends only this helper, not the test that called it.
    void writeOldFile()
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    // Gives empty content for a missing file too, which fails the checks on size and on the old
    // text.
    QByteArray fileContent() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The report points to these rows, so they are declared first and destroyed last.
    platform::report::MemoryPipeline rows;
    platform::report::Report report;
};

const QString overwriteQuestion
    = QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString exported = QStringLiteral("Relatório exportado com sucesso");

TEST_F(OverwriteTest, ANewFileIsWrittenAndTheUserToldSo)
{
    for (const Export &e : exports()) {
        SCOPED_TRACE(e.name);
        // Both exports write to the same path. Without the removal the second would find the first
        // one's file and ask about it.
        QFile::remove(path());
        MessageBoxWatcher user;
        e.run(*this, path());
        ASSERT_EQ(user.seen().size(), 1);
        EXPECT_EQ(user.seen()[0].text, exported);
        EXPECT_EQ(user.seen()[0].icon, QMessageBox::Information);
        // Guards against a success message over an empty or nearly empty file.
        EXPECT_GT(fileContent().size(), 100);
    }
}

TEST_F(OverwriteTest, NoAtTheOverwriteQuestionLeavesTheFileUntouched)
{
    for (const Export &e : exports()) {
        SCOPED_TRACE(e.name);
        writeOldFile();
        MessageBoxWatcher user(QStringLiteral("&No"));
        e.run(*this, path());
        ASSERT_EQ(user.seen().size(), 1) << "nothing more is shown";
        EXPECT_EQ(user.seen()[0].text, overwriteQuestion);
        EXPECT_EQ(user.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(user.seen()[0].buttons, (QStringList { "&Yes", "&No" }));
        EXPECT_EQ(fileContent(), QByteArray("old content"));
    }
}

TEST_F(OverwriteTest, YesAtTheOverwriteQuestionReplacesTheFile)
{
    for (const Export &e : exports()) {
        SCOPED_TRACE(e.name);
        writeOldFile();
        MessageBoxWatcher user(QStringLiteral("&Yes"));
        e.run(*this, path());
        // The question first, then the success message, read at index 1 below.
        ASSERT_EQ(user.seen().size(), 2);
        EXPECT_EQ(user.seen()[1].text, exported);
        EXPECT_NE(fileContent(), QByteArray("old content"));
    }
}

TEST_F(OverwriteTest, ThePdfExportLeavesTheReportOnThePdfDevice)
{
    MessageBoxWatcher user;
    // The export changes the print settings of the report it is given and does not restore them.
    // Code that prints the same report afterwards has to set the device, file name and dialog
    // option itself.
    framework::exportar_pdf(report, path());

    EXPECT_EQ(report.printSettings().deviceType, QStringLiteral("PDFFile"));
    EXPECT_EQ(report.printSettings().textFileName, path());
    EXPECT_FALSE(report.printSettings().showPrintDialog);
    // The marker that a PDF file starts with.
    EXPECT_TRUE(fileContent().startsWith("%PDF"));
}

} // namespace
