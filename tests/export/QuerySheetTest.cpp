/*
 * Runs writeQuerySheet on queries against the test database and reads the file back with readXlsx
 * to check sheet name, header, cell types and formats. QuerySheetTest holds the database, a
 * temporary folder and the query; a test must call open() before it writes a sheet, unless the
 * derived fixture has done so. ExportarExcel2Test opens the query in SetUp and adds a
 * RecordingDesktop, so a Yes to viewing the sheet ends in a recorded start and no program runs.
 */
#include "framework/export/QuerySheet.h"
#include "framework/export/ExportServices.h"
#include "framework/export/SpreadsheetOpener.h"
#include "platform/db/Query.h"

#include "export/RecordingDesktop.h"
#include "export/XlsxReader.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using exporttest::readXlsx;
using exporttest::XlsxBook;
using platform::db::FieldType;
using platform::db::Query;

namespace {

// One field of each type the engine returns, a record with values and a record of nulls.
const QString typedRows = QStringLiteral(
    "select 1234.5 valor, 'Fornecedor Ação' nome,"
    "       to_date('15/03/2024', 'DD/MM/YYYY') vencimento,"
    "       to_date('15/03/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS') criacao,"
    "       '00123' codigo"
    "  from dual"
    " union all "
    "select to_number(null), to_char(null), to_date(null), to_date(null), to_char(null)"
    "  from dual");

class QuerySheetTest : public testing::Test
{
protected:
    void open(const QString &sql)
    {
        query.sql().setText(sql);
        query.open();
    }
    // Gives the same path on each call with the same name, so a test can write and read back
    // without keeping it. The file itself is not created here.
    QString path(const QString &name = QStringLiteral("relatorio.xlsx")) const
    {
        return dir.filePath(name);
    }

    // Declared before the query and so destroyed after it: the database outlives the query that
    // reads from it.
    acceptance::ErpFixture erp;
    QTemporaryDir dir;
    Query query;
};

TEST_F(QuerySheetTest, EngineGivesFloatDateTimeAndStringFields)
{
    open(typedRows);
    // An ASSERT, because the field(n) calls below need all five fields to be there.
    ASSERT_EQ(query.fieldCount(), 5);
    EXPECT_EQ(query.field(0).dataType(), FieldType::Float);
    EXPECT_EQ(query.field(1).dataType(), FieldType::String);
    EXPECT_EQ(query.field(2).dataType(), FieldType::DateTime);
    EXPECT_EQ(query.field(3).dataType(), FieldType::DateTime);
    EXPECT_EQ(query.field(4).dataType(), FieldType::String);
}

TEST_F(QuerySheetTest, SheetRelatorioStartsWithTheDisplayLabels)
{
    open(typedRows);
    // The label is set before writing because the header is taken from it. The other four fields
    // keep their default, the upper-case column name: nome gives NOME.
    query.field(0).setDisplayLabel(QStringLiteral("Valor Aberto"));
    framework::writeQuerySheet(query, path());

    const XlsxBook book = readXlsx(path());
    EXPECT_EQ(book.sheetNames, QStringList { QStringLiteral("Relatório") });
    EXPECT_EQ(book.rowTexts(0),
              (QStringList { "Valor Aberto", "NOME", "VENCIMENTO", "CRIACAO", "CODIGO" }));
    // The header and the two records of typedRows.
    EXPECT_EQ(book.rowCount(), 3);
}

// What one cell must hold. Rows and columns count from 0 and row 0 is the header, so the records
// are rows 1 and 2. For text and blank cells number is 0.
struct CellCase
{
    int row;
    int column;
    const char *why;
    const char *kind;
    double number;
    const char *text;
    const char *format;
};

TEST_F(QuerySheetTest, CellsAreTypedByTheirField)
{
    open(typedRows);
    framework::writeQuerySheet(query, path());
    const XlsxBook book = readXlsx(path());

    // The fraction of a date serial is the part of the day gone by: 10:30 is 10.5 / 24 = 0.4375,
    // hence 45366.4375. The format tells the two date fields apart, since both have the same field
    // type.
    const CellCase cases[] = {
        { 1, 0, "a float is a number", "number", 1234.5, "1234.5", "General" },
        { 1, 1, "a string is its text", "text", 0, "Fornecedor Ação", "@" },
        { 1, 2, "a date is a date (serial 45366 is 15/03/2024)", "date", 45366,
          "2024-03-15T00:00:00", "dd/mm/yyyy" },
        { 1, 3, "a date with its time keeps the time", "date", 45366.4375, "2024-03-15T10:30:00",
          "dd/mm/yyyy hh:mm:ss" },
        { 1, 4, "a code of digits in a string stays text", "text", 0, "00123", "@" },
        { 2, 0, "a null float is 0", "number", 0, "0", "General" },
        { 2, 1, "a null string is a blank text cell", "blank", 0, "", "@" },
        { 2, 2, "a null date is the zero date-time (the reader shows serial 0 as a time)", "date",
          0, "00:00:00", "dd/mm/yyyy" },
        { 2, 4, "a null code is a blank text cell", "blank", 0, "", "@" },
    };
    for (const CellCase &c : cases) {
        SCOPED_TRACE(c.why);
        // Checked first, because value() answers a missing key with a default cell, which would
        // hide that nothing was written there.
        ASSERT_TRUE(book.cells.contains({ c.row, c.column })) << "no cell at all";
        const exporttest::XlsxCell &cell = book.cells.value({ c.row, c.column });
        EXPECT_EQ(cell.kind, QString::fromLatin1(c.kind));
        EXPECT_DOUBLE_EQ(cell.number, c.number);
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text));
        EXPECT_EQ(cell.format, QString::fromLatin1(c.format));
    }
}

TEST_F(QuerySheetTest, EmptyQueryGivesTheHeaderOnly)
{
    // The condition is false for each row, so the query has fields but no records; the header must
    // come from the fields alone.
    open(QStringLiteral("select 1 valor, 'x' nome from dual where 1 = 0"));
    framework::writeQuerySheet(query, path());

    const XlsxBook book = readXlsx(path());
    EXPECT_EQ(book.rowCount(), 1);
    EXPECT_EQ(book.rowTexts(0), (QStringList { "VALOR", "NOME" }));
}

TEST_F(QuerySheetTest, WalksFromTheFirstRecordAndLeavesTheQueryAfterTheLast)
{
    open(typedRows);
    // Moves to the second record. A writer that started from the current record would give two
    // rows, not the three expected below.
    query.last();
    framework::writeQuerySheet(query, path());

    // Callers that read the query again after an export must move it back first.
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(readXlsx(path()).rowCount(), 3);
}

TEST_F(QuerySheetTest, ReplacesAnExistingFile)
{
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a spreadsheet");
    // Closing flushes the text to disk before the sheet is written over the same path.
    old.close();
    open(typedRows);
    framework::writeQuerySheet(query, path());

    EXPECT_EQ(readXlsx(path()).rowCount(), 3);
}

// exportar_excel2: the sheet, then the question whether to open it.
class ExportarExcel2Test : public QuerySheetTest
{
protected:
    // Registers soffice but no default handler, so the opener reaches its LibreOffice fallback and
    // finds a program there.
    void SetUp() override
    {
        open(typedRows);
        desktop.executables.insert(QStringLiteral("soffice"), QStringLiteral("/usr/bin/soffice"));
    }

    RecordingDesktop desktop;
};

TEST_F(ExportarExcel2Test, AsksToViewTheSheetAndOpensItOnYes)
{
    // The watcher has to exist before the export starts, because the question is shown and
    // answered inside that call.
    MessageBoxWatcher user(QStringLiteral("&Yes"));
    framework::exportar_excel2(query, path(), nullptr, desktop);

    // One message only: RecordingDesktop reports each start as successful by default, so no
    // warning follows the question.
    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen()[0].caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(user.seen()[0].text,
              QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(user.seen()[0].icon, QMessageBox::Question);
    EXPECT_EQ(user.seen()[0].buttons, (QStringList { "&Yes", "&No" }));
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].arguments,
              (QStringList { "--calc", framework::SpreadsheetOpener::officeAddress(path()) }));
    EXPECT_EQ(readXlsx(path()).rowCount(), 3);
}

TEST_F(ExportarExcel2Test, NoLeavesTheSheetUnopened)
{
    MessageBoxWatcher user(QStringLiteral("&No"));
    framework::exportar_excel2(query, path(), nullptr, desktop);

    EXPECT_EQ(user.seen().size(), 1);
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(ExportarExcel2Test, AFileThatCannotBeWrittenIsToldAndNotThrown)
{
    MessageBoxWatcher user;
    // The parent folder does not exist, so the file cannot be created.
    const QString unwritable = dir.filePath(QStringLiteral("no-such-folder/relatorio.xlsx"));
    EXPECT_NO_THROW(framework::exportar_excel2(query, unwritable, nullptr, desktop));

    // The count also shows that the offer to view the sheet is not made after a failure.
    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen()[0].text,
              QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                             "programa: Office ou OpenOffice."));
    EXPECT_EQ(user.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(user.seen()[0].buttons, QStringList { "OK" });
    EXPECT_FALSE(QFile::exists(unwritable));
}

} // namespace
