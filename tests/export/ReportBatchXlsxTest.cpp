// `talmo report --xlsx` on the fixture database, run as a script runs it: the sheet holds
// exactly the rows `--rows` prints, typed.
#include "export/XlsxReader.h"
#include "support/QtPrinters.h"
#include "support/erp/CsvFields.h"
#include "support/erp/ErpFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one run of the program left. The standard output stays as bytes for the caller to decode;
// the error text is already decoded from UTF-8.
struct Result
{
    int status;
    QByteArray out;
    QString err;
};

using acceptance::csvFields;

class ReportBatchXlsxTest : public testing::Test
{
protected:
    // Runs the program as a separate process with a fixed database, user and period, and adds the
    // output options at the end. Two calls therefore differ only in their output and must deal
    // with the same rows.
    Result talmoReport(const QStringList &output)
    {
        QProcess process;
        process.start(QStringLiteral(TALMO_BINARY),
                      QStringList { "report", "--db", QString::fromStdString(erp.path()), "--user",
                                    "TALMO", "--from", "2026-06-01", "--to", "2026-06-30",
                                    "--base-date", "30/06/2026" }
                          + output);
        // Waits without a time limit; exit code and output are complete only once the process has
        // ended.
        process.waitForFinished(-1);
        return { process.exitCode(), process.readAllStandardOutput(),
                 QString::fromUtf8(process.readAllStandardError()) };
    }

    acceptance::ErpFixture erp;
    QTemporaryDir dir;
    // Uses dir in its initializer, so it must stay declared after it.
    QString xlsx = dir.filePath(QStringLiteral("relatorio.xlsx"));
};

// A cell matches the CSV field of the same place: numbers by value, dates by their day and
// time, texts exactly; an empty field is 0, the zero date-time or a blank cell.
void expectSameValue(const exporttest::XlsxCell &cell, const QString &csv)
{
    // Any kind other than number and date is compared as text, so a blank cell matches an empty
    // field.
    if (cell.kind == u"number") {
        EXPECT_DOUBLE_EQ(cell.number, csv.isEmpty() ? 0.0 : csv.toDouble());
    } else if (cell.kind == u"date") {
        // The cell reads 2026-06-15T00:00:00 and the T becomes a space. Comparing only the start
        // lets a field that holds just 2026-06-15 match, as well as one with its time.
        if (csv.isEmpty())
            EXPECT_EQ(cell.number, 0);
        else
            EXPECT_TRUE(QString(cell.text).replace(u'T', u' ').startsWith(csv))
                << cell.text.toStdString();
    } else {
        EXPECT_EQ(cell.text, csv);
    }
}

TEST_F(ReportBatchXlsxTest, WritesTheReportQueryRowsTyped)
{
    const Result rows = talmoReport({ "--rows" });
    ASSERT_EQ(rows.status, 0) << rows.err.toStdString();
    // Skipping empty parts drops the one after the final line break, which would otherwise count
    // as a row.
    const QStringList lines = QString::fromUtf8(rows.out).split(u'\n', Qt::SkipEmptyParts);
    // The header and at least two records, so the loop below cannot pass without comparing
    // anything.
    ASSERT_GT(lines.size(), 2) << "the fixture's June holds several titles";

    const Result result = talmoReport({ "--xlsx", xlsx });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const exporttest::XlsxBook book = exporttest::readXlsx(xlsx);
    EXPECT_EQ(book.sheetNames, QStringList { QStringLiteral("Relatório") });
    EXPECT_EQ(book.rowTexts(0), csvFields(lines[0]));
    // Both counts include the header. An ASSERT, because the loop goes by the number of lines.
    ASSERT_EQ(book.rowCount(), lines.size());
    // Starts at 1, since the header was compared above.
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = csvFields(lines[row]);
        for (int column = 0; column < fields.size(); ++column) {
            SCOPED_TRACE((lines[0].split(u',').value(column) + QStringLiteral(" of row ")
                          + QString::number(row))
                             .toStdString());
            ASSERT_TRUE(book.cells.contains({ row, column }));
            expectSameValue(book.cells.value({ row, column }), fields[column]);
        }
    }
}

TEST_F(ReportBatchXlsxTest, ReplacesAnExistingFileWithoutAsking)
{
    QFile old(xlsx);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    const Result result = talmoReport({ "--xlsx", xlsx });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // More than the header, so records were written over the old text.
    EXPECT_GT(exporttest::readXlsx(xlsx).rowCount(), 1);
}

TEST_F(ReportBatchXlsxTest, AFileThatCannotBeWrittenIsOneErrorLine)
{
    // The folder is missing, so the file cannot be created.
    const QString unwritable = dir.filePath(QStringLiteral("no-such-folder/relatorio.xlsx"));
    const Result result = talmoReport({ "--xlsx", unwritable });
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("talmo report: Cannot write ")))
        << result.err.toStdString();
    // Together with the start checked above, this rules out further lines after the message.
    EXPECT_EQ(result.err.count(u'\n'), 1) << "one line";
    EXPECT_FALSE(QFile::exists(unwritable));
}

} // namespace
