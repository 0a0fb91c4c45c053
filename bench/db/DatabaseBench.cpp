// The data-access layer and the embedded engine:
//   translation of the report query, cold and cached;
//   reading 100,000 rows through Query against the bare SQLite C API;
//   10,000 clause-list rows inserted one statement each, as the report does per printed row;
//   the report query for a full year on 100,000 titles written as CSV through Query, against
//   the same statement stepped bare inside the engine (what `talmo report --rows` adds);
//   the heap the report's year takes when a query keeps its rows (a preview) and when it
//   keeps only the current one (a batch export).
#include "data/DatabaseRoutines.h"
#include "erpdb/sqlite/ErpDatabase.h"
#include "platform/db/CsvWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/session/Server.h"
#include "reports/payables_by_cost_object/ReportFilter.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

using namespace platform::db;

namespace {

QString reportQueryText()
{
    QFile file(QStringLiteral(TALMO_SOURCE_DIR "/reports/payables_by_cost_object/sql/Q_Relatorio.sql"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

session::Binds reportBinds()
{
    auto number = [](double v) { return values::Value::fromNumber(v); };
    auto text = [](const char *v) { return values::Value::fromText(v); };
    auto date = [](const char *v) { return values::Value::fromDate(v); };
    return { { "empresa", number(0) },
             { "EMPRESA_LOCAL", number(0) },
             { "objeto_custo", number(0) },
             { "empenho", number(0) },
             { "especie", values::Value::null(oracle::DataType::Varchar2) },
             { "Indice", values::Value::null(oracle::DataType::Varchar2) },
             { "pendentes", text("S") },
             { "liquidados", text("S") },
             { "data_inicial", date("2026-01-01 00:00:00") },
             { "data_final", date("2026-12-31 00:00:00") },
             { "data_base", date("2026-12-31 00:00:00") },
             { "tipo_data", text("V") },
             { "codigo_fornecedor", number(0) },
             { "usuario", text("TALMO") } };
}

// The demo ERP database with 100,000 titles, and the alias Data_Base on a session of it.
struct BenchDatabase
{
    BenchDatabase()
    {
        qputenv("TALMO_ROLE_PASSWORD", "BENCH0ROLE0PASSWORD0000000000");
        path = dir.filePath(QStringLiteral("bench.db")).toStdString();
        erpdb::DatabaseSetup setup;
        setup.demo = erpdb::DemoData::Options{100000, 1};
        erpdb::createDatabase(path, setup);
        session = sqlite::SqliteSession::open(path, "TALMO", erpdb::server());
        database.setHandle(session.get());
    }

    QTemporaryDir dir;
    std::string path;
    std::unique_ptr<sqlite::SqliteSession> session;
    Database database{QStringLiteral("Data_Base")};
};

BenchDatabase &benchDatabase()
{
    static BenchDatabase db;
    return db;
}

void BM_TranslateReportQueryCold(benchmark::State &state)
{
    const std::string sql = reportQueryText().toStdString();
    oracle::BindTypes types;
    for (const session::Bind &bind : reportBinds())
        types[QString::fromStdString(bind.name).toUpper().toStdString()] = bind.value.type;
    const oracle::Translator translator(erpdb::server().catalog());
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.translate(sql, types));
}
BENCHMARK(BM_TranslateReportQueryCold)->Unit(benchmark::kMicrosecond);

void BM_TranslateReportQueryCached(benchmark::State &state)
{
    const std::string sql = reportQueryText().toStdString();
    const session::Binds binds = reportBinds();
    sqlite::SqliteSession &session = *benchDatabase().session;
    for (auto _ : state)
        benchmark::DoNotOptimize(session.translate(sql, binds));
}
BENCHMARK(BM_TranslateReportQueryCached)->Unit(benchmark::kMicrosecond);

// Both readers take every title's key, number, value and issue date: 100,000 rows.
void BM_Read100kRowsThroughQuery(benchmark::State &state)
{
    benchDatabase();
    for (auto _ : state) {
        Query query;
        query.sql().setText(QStringLiteral("select sequencial_titulo_pagar, numero_titulo, valor, "
                                           "data_emissao from talmo_fin.titulo_pagar"));
        query.open();
        double sum = 0;
        for (query.first(); !query.eof(); query.next())
            sum += query.field(2).asFloat() + query.field(1).asString().size()
                + query.field(3).asDateTime().date().day();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Read100kRowsThroughQuery)->Unit(benchmark::kMillisecond);

void BM_Read100kRowsBareSqlite(benchmark::State &state)
{
    sqlite3 *db = benchDatabase().session->sqlite();
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db,
                           "select SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, VALOR, DATA_EMISSAO "
                           "from \"TALMO_FIN.TITULO_PAGAR\"",
                           -1, &statement, nullptr);
        double sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            sum += sqlite3_column_double(statement, 2)
                + std::string(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)))
                      .size()
                + sqlite3_column_text(statement, 3)[9];
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Read100kRowsBareSqlite)->Unit(benchmark::kMillisecond);

void BM_InsertClauseList10k(benchmark::State &state)
{
    benchDatabase();
    for (auto _ : state) {
        data::LimpaClausulaIn(1);
        for (int i = 0; i < 10000; ++i)
            data::InsereClausulaIn(1, Variant::fromDouble(i % 5 + 1));
    }
}
BENCHMARK(BM_InsertClauseList10k)->Unit(benchmark::kMillisecond);

// The report's rows as `talmo report --rows` writes them, to /dev/null.
void BM_ReportQueryYearToCsv(benchmark::State &state)
{
    benchDatabase();
    reports::ReportFilter filter;
    filter.dataInicial = QDate(2026, 1, 1);
    filter.dataFinal = QDate(2026, 12, 31);
    filter.dataBase = QDate(2026, 12, 31);
    std::FILE *sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        Query query;
        query.sql().setText(reportQueryText());
        reports::bindReportQuery(query, filter);
        query.open();
        state.counters["rows"] = CsvWriter::write(query, sink);
    }
    std::fclose(sink);
}
BENCHMARK(BM_ReportQueryYearToCsv)->Unit(benchmark::kMillisecond);

// The heap a query of the report's year takes while its rows are read (the engine's sort
// included), and what it still holds per row once every row is read.
void reportYearHeap(benchmark::State &state, bool uniDirectional)
{
    benchDatabase();
    reports::ReportFilter filter;
    filter.dataInicial = QDate(2026, 1, 1);
    filter.dataFinal = QDate(2026, 12, 31);
    filter.dataBase = QDate(2026, 12, 31);
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        Query query;
        query.setUniDirectional(uniDirectional);
        query.sql().setText(reportQueryText());
        reports::bindReportQuery(query, filter);
        query.open();
        int rows = 0;
        std::size_t peak = 0;
        // mallinfo2 walks the allocator's lists: a sample every 1024 rows is enough to see
        // the heap grow and keeps the walk out of the figure.
        for (; !query.eof(); query.next(), ++rows)
            if (rows % 1024 == 0)
                peak = std::max(peak, std::size_t(mallinfo2().uordblks));
        const std::size_t held = mallinfo2().uordblks - before;
        state.counters["rows"] = rows;
        state.counters["peak_MiB"] = double(peak - before) / (1024 * 1024);
        state.counters["held_bytes_per_row"] = double(held) / rows;
    }
}

void BM_ReportYearRowsKept(benchmark::State &state)
{
    reportYearHeap(state, false);
}
BENCHMARK(BM_ReportYearRowsKept)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReportYearCurrentRowOnly(benchmark::State &state)
{
    reportYearHeap(state, true);
}
BENCHMARK(BM_ReportYearCurrentRowOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same statement and binds stepped inside the engine, every value of every row read.
void BM_ReportQueryYearBareEngine(benchmark::State &state)
{
    sqlite::SqliteSession &session = *benchDatabase().session;
    const std::string sql = reportQueryText().toStdString();
    for (auto _ : state) {
        auto cursor = session.execute(sql, reportBinds());
        const int columns = int(cursor->columns().size());
        std::int64_t rows = 0;
        while (cursor->next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(cursor->value(c));
            ++rows;
        }
        state.counters["rows"] = double(rows);
    }
}
BENCHMARK(BM_ReportQueryYearBareEngine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
