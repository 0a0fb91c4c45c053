// Both engines give the same report: one demo database drawn from the same seed, made by
// `talmo db init` as a file and on the test cluster, and `talmo report --rows` run on each,
// as a script runs it, for a table of filters. Every column is compared exactly. Amounts
// are too, but for the rows where the embedded engine's binary NUMBER rounds a cost split's
// share of a payment to the other cent: such a row passes only when recomputing it from the
// data gives the server's amount with Oracle's decimal arithmetic and the embedded one's
// with the engine's own double arithmetic (ReportAmounts), and the two differ; any other
// difference fails.
#include "ReportAmounts.h"
#include "support/QtPrinters.h"
#include "support/erp/CsvFields.h"
#include "support/server/ServerTestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace {

using acceptance::csvFields;
using report_engines::RowOfReport;

constexpr const char *Titles = "1500";
constexpr const char *Seed = "1";
const QStringList Period { "--from", "2025-07-01", "--to", "2026-06-30", "--base-date",
                           "2026-03-31" };
const QStringList AmountColumns { "VALOR_PENDENTE", "VALOR_LIQUIDADO", "VALOR" };
// The query's ORDER BY; rows that tie on it (a title's pending and settled rows) may come in
// either order.
const QStringList OrderColumns { "DESCRICAO_SITUACAO_APROVACAO", "CODIGO_OBJETO_CUSTO",
                                 "CODIGO_EMPENHO", "FAVORECIDO", "DATA", "CODIGO_ESPECIE",
                                 "NUMERO_TITULO" };

struct FilterCase
{
    const char *name;
    QStringList options;
};

void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << c.name;
}

struct Output
{
    int status = -1;
    QStringList header;
    std::vector<QStringList> rows;
    QString err;
};

Output talmo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TALMO_BINARY), arguments);
    process.waitForFinished(-1);
    Output output;
    output.status = process.exitCode();
    output.err = QString::fromUtf8(process.readAllStandardError());
    const QStringList lines
        = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0)
            output.header = csvFields(lines[i]);
        else
            output.rows.push_back(csvFields(lines[i]));
    }
    return output;
}

// The demo database on both engines, made once for the test process.
struct DemoDatabases
{
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("demo.db"));
    server_test::ServerTestDatabase server;

    DemoDatabases()
    {
        for (const QString &db : { file, QString::fromStdString(server.uri()) }) {
            const Output made = talmo({ "db", "init", "--db", db, "--demo", "--titles", Titles,
                                        "--seed", Seed });
            if (made.status != 0)
                throw std::runtime_error("talmo db init failed: " + made.err.toStdString());
        }
        server_test::ensureLogin("TALMO");
    }
};

class ReportOnBothEngines : public testing::TestWithParam<FilterCase>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_CLUSTER();
        // The databases keep the role password's digest; the test gives it one rather than
        // letting the set-up generate one into the user's configuration.
        if (!qEnvironmentVariableIsSet("TALMO_ROLE_PASSWORD"))
            qputenv("TALMO_ROLE_PASSWORD", "TEST0ROLE0PASSWORD00000000000");
        static DemoDatabases made;
        databases = &made;
    }

    Output report(const QString &db) const
    {
        return talmo(QStringList { "report", "--db", db, "--user", "TALMO", "--rows" } + Period
                     + GetParam().options);
    }

    QString basis() const
    {
        const qsizetype at = GetParam().options.indexOf(QStringLiteral("--period-basis"));
        return at < 0 ? QStringLiteral("V") : GetParam().options.at(at + 1);
    }

    DemoDatabases *databases = nullptr;
};

QStringList project(const QStringList &header, const QStringList &row, const QStringList &columns)
{
    QStringList values;
    for (const QString &column : columns)
        values << row.value(header.indexOf(column));
    return values;
}

// Every column but the amounts: the identity of a row.
QStringList keyOf(const QStringList &header, const QStringList &row)
{
    QStringList key;
    for (qsizetype i = 0; i < header.size(); ++i)
        if (!AmountColumns.contains(header[i]))
            key << row.value(i);
    return key;
}

std::vector<QStringList> sortedByKey(const QStringList &header, std::vector<QStringList> rows)
{
    std::sort(rows.begin(), rows.end(), [&](const QStringList &a, const QStringList &b) {
        return keyOf(header, a).join(u'|') < keyOf(header, b).join(u'|');
    });
    return rows;
}

std::int64_t cents(const QString &text)
{
    return std::llround(text.toDouble() * 100);
}

TEST_P(ReportOnBothEngines, GiveTheSameRows)
{
    const Output embedded = report(databases->file);
    const Output server = report(QString::fromStdString(databases->server.uri()));
    ASSERT_EQ(embedded.status, 0) << embedded.err.toStdString();
    ASSERT_EQ(server.status, 0) << server.err.toStdString();
    ASSERT_EQ(server.header, embedded.header);
    ASSERT_FALSE(embedded.rows.empty()) << "a filter that selects nothing compares nothing";
    ASSERT_EQ(server.rows.size(), embedded.rows.size());

    const QStringList &header = embedded.header;
    for (std::size_t i = 0; i < embedded.rows.size(); ++i)
        ASSERT_EQ(project(header, server.rows[i], OrderColumns),
                  project(header, embedded.rows[i], OrderColumns))
            << "the order of row " << i + 1;

    const std::vector<QStringList> embeddedRows = sortedByKey(header, embedded.rows);
    const std::vector<QStringList> serverRows = sortedByKey(header, server.rows);
    const std::unique_ptr<erpdb::postgres::PgConnection> db = databases->server.connect();
    int binaryDifferences = 0;
    for (std::size_t i = 0; i < embeddedRows.size(); ++i) {
        const QStringList &e = embeddedRows[i];
        const QStringList &s = serverRows[i];
        ASSERT_EQ(keyOf(header, s), keyOf(header, e));
        if (project(header, s, AmountColumns) == project(header, e, AmountColumns))
            continue;
        const auto column = [&](const char *name) { return e.value(header.indexOf(name)); };
        const RowOfReport row { column("TIPO"),
                                column("SEQUENCIAL_TITULO_PAGAR"),
                                column("CODIGO_OBJETO_CUSTO"),
                                column("CODIGO_EMPENHO"),
                                Period[1],
                                Period[3],
                                Period[5],
                                basis() };
        const report_engines::RecomputedAmount amount = report_engines::recompute(*db, row);
        const QString own = row.tipo == u"P" ? QStringLiteral("VALOR_PENDENTE")
                                             : QStringLiteral("VALOR_LIQUIDADO");
        const QString other = row.tipo == u"P" ? QStringLiteral("VALOR_LIQUIDADO")
                                               : QStringLiteral("VALOR_PENDENTE");
        const auto value = [&](const QStringList &r, const QString &name) {
            return r.value(header.indexOf(name));
        };
        const QString described = QStringLiteral("title %1 (%2) cost object '%3' account '%4': "
                                                 "embedded %5, server %6")
                                      .arg(row.sequencialTitulo, row.tipo, row.objetoCusto,
                                           row.empenho, value(e, own), value(s, own));
        EXPECT_NE(amount.oracleCents, amount.binaryCents)
            << "amounts differ where binary arithmetic does not explain it: "
            << described.toStdString();
        for (const QString &name : { own, QStringLiteral("VALOR") }) {
            EXPECT_EQ(cents(value(s, name)), amount.oracleCents)
                << name.toStdString() << " on the server is not Oracle's amount: "
                << described.toStdString();
            EXPECT_EQ(cents(value(e, name)), amount.binaryCents)
                << name.toStdString() << " on the embedded engine is not its binary "
                << "arithmetic's: " << described.toStdString();
        }
        EXPECT_EQ(value(s, other), value(e, other)) << described.toStdString();
        std::cout << "binary arithmetic: " << described.toStdString() << '\n';
        ++binaryDifferences;
    }
    RecordProperty("binary_differences", binaryDifferences);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DemoData, ReportOnBothEngines, testing::Values(
    FilterCase{"DueDates",             {"--period-basis", "V"}},
    FilterCase{"IssueDates",           {"--period-basis", "E"}},
    FilterCase{"SettlementDates",      {"--period-basis", "B"}},
    FilterCase{"CreationDates",        {"--period-basis", "C"}},
    FilterCase{"OneCompany",           {"--company", "2"}},
    FilterCase{"OneLocalCompany",      {"--company", "1", "--local-company", "11"}},
    FilterCase{"PendingOnly",          {"--no-settled"}},
    FilterCase{"SettledOnly",          {"--no-pending"}},
    FilterCase{"OneCostObject",        {"--cost-object", "31"}},
    FilterCase{"OneAccount",           {"--account", "1010"}},
    FilterCase{"OneKind",              {"--kind", "NF"}},
    FilterCase{"OneSupplier",          {"--supplier", "5"}},
    FilterCase{"AnAccountLeftOut",     {"--exclude-account", "1010"}}),
    [](const testing::TestParamInfo<FilterCase> &row) { return std::string(row.param.name); });
// clang-format on

} // namespace
