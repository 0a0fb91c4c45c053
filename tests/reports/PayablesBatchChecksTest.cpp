// `talmo report` on the fixture database refuses what the filter screen refuses, whatever the
// output, before writing anything: one line on the error stream and exit status 1. A request
// that finds no title still prints the period and base date asked for. On either engine.
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

Outcome talmo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TALMO_BINARY), arguments);
    process.waitForFinished(-1);
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

const QStringList June { "--from", "2026-06-01", "--to", "2026-06-30" };

struct RefusalCase
{
    const char *name;
    QStringList options;
    const char *message;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

class PayablesBatchRefusalTest : public testing::TestWithParam<RefusalCase>
{
protected:
    QStringList request() const
    {
        return QStringList { "report",    "--db",  QString::fromStdString(erp.path()),
                             "--user",    "TALMO", "--base-date",
                             "30/06/2026" }
        + GetParam().options;
    }

    acceptance::ErpFixture erp;
    QTemporaryDir dir;
};

TEST_P(PayablesBatchRefusalTest, EveryOutputIsRefusedBeforeAnythingIsWritten)
{
    const QString expected
        = QStringLiteral("talmo report: %1\n").arg(QString::fromUtf8(GetParam().message));
    const std::pair<const char *, QStringList> outputs[] = {
        { "rows", { "--rows" } },
        { "pdf", { "--pdf", dir.filePath(QStringLiteral("report.pdf")) } },
        { "xlsx", { "--xlsx", dir.filePath(QStringLiteral("report.xlsx")) } },
    };
    for (const auto &[output, words] : outputs) {
        const Outcome run = talmo(request() + words);
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_EQ(run.err, expected) << output;
        EXPECT_EQ(run.out, QString()) << output;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Requests, PayablesBatchRefusalTest, testing::Values(
    RefusalCase{"UnknownCostObject", June + QStringList{"--cost-object", "999"},
                "Objeto de Custo inválido !"},
    RefusalCase{"InactiveCostObject", June + QStringList{"--cost-object", "30"},
                "Objeto de Custo não esta Ativo!!"},
    RefusalCase{"UnknownAccount", June + QStringList{"--account", "999"},
                "Conta Contábil inexistente!!"},
    RefusalCase{"KindNotGranted", June + QStringList{"--kind", "RC"},
                "Espécie de título não permitida para o usuário! Por favor, verifique!"},
    RefusalCase{"LettersForAnIndex", June + QStringList{"--index", "usd"}, "Índice inválido !"},
    RefusalCase{"UnknownIndex", June + QStringList{"--index", "0"}, "Índice inválido !"},
    RefusalCase{"NoPeriodStart", {"--to", "2026-06-30"}, "Período: informe a data inicial."},
    RefusalCase{"NoPeriodEnd", {"--from", "2026-06-01"}, "Período: informe a data final."},
    RefusalCase{"NoPeriodInEnglish", {"--lang", "en"}, "Period: enter the start date."},
    RefusalCase{"StartAfterEnd", {"--from", "2026-06-30", "--to", "2026-06-01"},
                "Período: a data inicial (30/06/2026) é posterior à data final (01/06/2026)."},
    RefusalCase{"AccountThatIsNoNumber",
                June + QStringList{"--exclude-account", "100", "--exclude-account", "1.002"},
                "Desconsidera Contas, linha 2: '1.002' não é um código de conta. Informe um "
                "código por linha, só com algarismos."},
    RefusalCase{"AccountThatIsNoNumberInSpanish",
                June + QStringList{"--lang", "es", "--exclude-account", "1002 1004"},
                "Excluir Cuentas, línea 1: '1002 1004' no es un código de cuenta. Informe un "
                "código por línea, solo con dígitos."}),
    [](const testing::TestParamInfo<RefusalCase> &row) { return std::string(row.param.name); });
// clang-format on

TEST(PayablesBatchTest, AReportWithoutTitlesPrintsTheRequestedDatesAndSaysSo)
{
    acceptance::ErpFixture erp;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const Outcome run = talmo(QStringList { "report", "--db", QString::fromStdString(erp.path()),
                                            "--user", "TALMO", "--base-date", "29/06/2026",
                                            "--no-pending", "--no-settled", "--pdf", pdf }
                              + June);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    pdftotext.waitForFinished(-1);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("01/06/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("30/06/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("29/06/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nenhum título atende aos filtros informados.")))
        << text.toStdString();
}

TEST(PayablesBatchTest, ACodeThatIsNoAccountLeavesOutNoRow)
{
    acceptance::ErpFixture erp;
    const QStringList request { "report",     "--db",  QString::fromStdString(erp.path()),
                                "--user",     "TALMO", "--base-date",
                                "30/06/2026", "--rows" };
    const Outcome all = talmo(request + June);
    const Outcome withCode = talmo(request + June + QStringList { "--exclude-account", "4567" });
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    ASSERT_EQ(withCode.status, 0) << withCode.err.toStdString();
    EXPECT_EQ(all.out.count(u'\n'), 8); // the header and the seven rows of June
    EXPECT_EQ(withCode.out, all.out);
}

} // namespace
