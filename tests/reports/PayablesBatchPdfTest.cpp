// `talmo report --pdf` on the fixture database, run as a script runs it: the program's exit
// status, its error stream and the text of the file it writes.
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Result
{
    int status;
    QString err;
};

class PayablesBatchPdfTest : public ::testing::Test
{
protected:
    Result talmoReport(const QStringList &options)
    {
        QProcess process;
        process.start(QStringLiteral(TALMO_BINARY),
                      QStringList { "report", "--db", QString::fromStdString(erp.path()), "--user",
                                    "TALMO", "--from", "2026-06-01", "--to", "2026-06-30",
                                    "--base-date", "30/06/2026", "--pdf", pdf }
                          + options);
        process.waitForFinished(-1);
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardError()) };
    }

    static QString textOf(const QString &file)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
        pdftotext.waitForFinished(-1);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    acceptance::ErpFixture erp;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
};

TEST_F(PayablesBatchPdfTest, WritesTheReportWithItsGrandTotal)
{
    const Result result = talmoReport({});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QString text = textOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Títulos a Pagar por Objeto de Custo")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(text.contains(QStringLiteral("413,33")));
    EXPECT_TRUE(text.contains(QStringLiteral("FORNECEDOR A")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 - DOLAR")));
}

TEST_F(PayablesBatchPdfTest, PrintOptionsLeaveOutTheTitles)
{
    const Result result = talmoReport({ "--no-titles", "--no-cost-objects" });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QString text = textOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("413,33")));
    EXPECT_FALSE(text.contains(QStringLiteral("FORNECEDOR A")));
}

TEST_F(PayablesBatchPdfTest, AFailedCheckIsOneLineAndNoFile)
{
    const Result result = talmoReport({ "--cost-object", "99" });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "talmo report: Objeto de Custo inválido !\n");
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
