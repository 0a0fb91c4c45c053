// Both engines give the same report: one demo database drawn from the same seed, made by
// `talmo db init` as a file and on the test cluster, and `talmo report --rows` run on each,
// as a script runs it, for a table of filters. Every column is compared exactly, amounts
// included: both engines compute in Oracle's decimal NUMBER, so a cost split's share of a
// payment rounds to the same cent on each.
#include "support/QtPrinters.h"
#include "support/erp/CsvFields.h"
#include "support/server/ServerTestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using acceptance::csvFields;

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
    for (std::size_t i = 0; i < embeddedRows.size(); ++i)
        EXPECT_EQ(serverRows[i], embeddedRows[i]) << "row " << i + 1 << " of the rows sorted";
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
