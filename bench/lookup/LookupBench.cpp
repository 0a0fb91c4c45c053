// The single-choice lookup on a supplier table of a million rows: how soon its first rows show
// (the grid reads only what it shows) and how a search compares with the engine running the
// same SELECT by itself.
#include "erpdb/sqlite/CreateDatabase.h"
#include "erpdb/sqlite/ErpServer.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr int supplierCount = 1'000'000;

QString suppliersStatement()
{
    QFile file(QStringLiteral(TALMO_SOURCE_DIR
                              "/reports/payables_by_cost_object/sql/lookup_suppliers.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the suppliers statement");
    return QString::fromUtf8(file.readAll()).trimmed();
}

void check(sqlite3 *db, int result)
{
    // An INSERT that has run reports SQLITE_DONE, while exec, prepare and the like report
    // SQLITE_OK, so both count as success. The message is that of the connection's latest failure,
    // so call this right after the call it checks.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Names such as "GAMA 0123456 TRANSPORTES LTDA": every name is unique, prefixes repeat.
void fillSuppliers(sqlite3 *db)
{
    static const std::array<const char *, 8> first { "ALFA",  "BETA",  "GAMA",      "DELTA",
                                                     "OMEGA", "SIGMA", "COMERCIAL", "NOVA" };
    static const std::array<const char *, 6> trade { "TRANSPORTES", "ALIMENTOS", "SERVICOS",
                                                     "METAIS",      "PAPEIS",    "QUIMICA" };
    static const std::array<const char *, 4> kind { "LTDA", "S.A.", "ME", "EIRELI" };
    // One transaction holds the whole fill; otherwise each of the million inserts would commit by
    // itself.
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
    check(db, sqlite3_exec(db, "DELETE FROM \"TALMO_MAT.FORNECEDOR\"", nullptr, nullptr, nullptr));
    sqlite3_stmt *insert = nullptr;
    check(db,
          sqlite3_prepare_v2(db,
                             "INSERT INTO \"TALMO_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, "
                             "RAZAO_SOCIAL) VALUES (?1, ?2)",
                             -1, &insert, nullptr));
    char name[96];
    for (int code = 1; code <= supplierCount; ++code) {
        // The divisions are integer ones: code 10 takes first[2], trade[1] and kind[3], giving
        // "GAMA 0000010 ALIMENTOS EIRELI". The padded code is what makes each name unique.
        std::snprintf(name, sizeof name, "%s %07d %s %s", first[std::size_t(code) % first.size()],
                      code, trade[std::size_t(code / 7) % trade.size()],
                      kind[std::size_t(code / 3) % kind.size()]);
        sqlite3_bind_int64(insert, 1, code);
        // SQLITE_TRANSIENT makes SQLite copy the text, since the buffer is overwritten on the next
        // pass.
        sqlite3_bind_text(insert, 2, name, -1, SQLITE_TRANSIENT);
        check(db, sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    // Gathers statistics once the rows are in, so the planner works from the table's real size.
    check(db, sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr));
}

// The database, its session adopted by Data_Base, and the lookup, made once for all runs.
struct Setting
{
    Setting()
    {
        if (!qEnvironmentVariableIsSet("TALMO_ROLE_PASSWORD"))
            qputenv("TALMO_ROLE_PASSWORD", "BENCH0ROLE0PASSWORD0000000000");
        const std::string path = dir.filePath(QStringLiteral("erp.db")).toStdString();
        erpdb::createDatabase(path);
        session = platform::db::sqlite::SqliteSession::open(path, "TALMO", erpdb::server());
        fillSuppliers(session->sqlite());
        database.setHandle(session.get());
        dialog = application.createForm<lookup::TF_PesquisaGlobal5>();
        statement = suppliersStatement();
    }
    // Runs before the members are destroyed, so Data_Base lets go of the session while it still
    // exists.
    ~Setting() { database.setHandle(nullptr); }

    // The order of these members matters: they are destroyed in reverse, so the session is gone
    // before the directory with its file is removed.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::sqlite::SqliteSession> session;
    platform::db::Database database { QStringLiteral("Data_Base") };
    platform::ui::ModuleApplication application;
    lookup::TF_PesquisaGlobal5 *dialog = nullptr;
    QString statement;
};

Setting &setting()
{
    // Built on the first call, not at program start, because the dialog needs the QApplication
    // that main creates. The benchmarks call this ahead of their loops, which keeps the fill out
    // of the timings.
    static Setting instance;
    return instance;
}

// Runs the action once the lookup is on screen, then cancels it.
void whileShown(const QString &orderField, const std::function<void()> &action)
{
    Setting &s = setting();
    // Queued before Open, which returns only after the dialog closes; the timer fires from the
    // dialog's event loop. The references captured here stay valid because the action ends before
    // Open returns.
    QTimer::singleShot(0, s.dialog, [&] {
        action();
        s.dialog->reject();
    });
    s.dialog->Open(s.statement, 1, 2, 1, lookup::pgWordSearch, orderField);
}

// From the call of Open to the grid painted with its first rows.
void BM_OpenShowsFirstRows(benchmark::State &state, const char *orderField)
{
    Setting &s = setting();
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = 0;
        // The clock is read inside the dialog's event loop, before the reject, so closing the
        // dialog isn't counted. That is why the time is passed on by hand through
        // SetIterationTime, in seconds.
        QTimer::singleShot(0, s.dialog, [&] {
            QCoreApplication::processEvents();
            // repaint draws at once, where update would only queue a paint event and let the clock
            // stop too early.
            s.dialog->DBGrid1->viewport()->repaint();
            seconds = double(clock.nsecsElapsed()) / 1e9;
            state.counters["rows_read"] = s.dialog->Query->fetchedRowCount();
            s.dialog->reject();
        });
        clock.start();
        s.dialog->Open(s.statement, 1, 2, 1, lookup::pgWordSearch, QString::fromUtf8(orderField));
        state.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(BM_OpenShowsFirstRows, no_order, "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenShowsFirstRows, ordered_by_name, "Razão Social")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One search in the open dialog: operator entry (0-based) and text.
void BM_Search(benchmark::State &state, int operatorEntry, const char *text)
{
    Setting &s = setting();
    // The whole timing loop runs while the dialog is open, so neither opening it nor filling in
    // the operator and text is measured.
    whileShown("", [&] {
        s.dialog->ComboBox2->setCurrentIndex(operatorEntry);
        s.dialog->Word_Search->setText(QString::fromUtf8(text));
        for (auto _ : state) {
            // Several rows end the search with a silent abort, as for the user.
            platform::ui::guarded([&] { s.dialog->B_LocalizaClick(s.dialog); });
        }
        state.counters["rows_read"] = s.dialog->Query->fetchedRowCount();
    });
}
BENCHMARK_CAPTURE(BM_Search, contains_no_row, 2, "NO SUCH SUPPLIER")->Unit(benchmark::kMillisecond);
// One name in eight, 125,000 in all, starts with GAMA.
BENCHMARK_CAPTURE(BM_Search, starts_with_many_rows, 0, "gama")->Unit(benchmark::kMillisecond);

// The engine alone: the statement the search above runs, opened and read to its end.
void BM_EngineSelect(benchmark::State &state, int operatorEntry, const char *text)
{
    Setting &s = setting();
    QStringList lines;
    whileShown("", [&] {
        s.dialog->ComboBox2->setCurrentIndex(operatorEntry);
        s.dialog->Word_Search->setText(QString::fromUtf8(text));
        // One untimed search makes the dialog build its SELECT; the lines are copied so that the
        // loop below can run the same statement without the dialog or its grid.
        platform::ui::guarded([&] { s.dialog->B_LocalizaClick(s.dialog); });
        lines = s.dialog->Query->sql().lines();
    });
    platform::db::Query query;
    query.sql().setLines(lines);
    for (auto _ : state) {
        // Closing first makes each pass run the statement again instead of finding it already
        // open.
        query.close();
        query.open();
        benchmark::DoNotOptimize(query.recordCount());
    }
}
BENCHMARK_CAPTURE(BM_EngineSelect, contains_no_row, 2, "NO SUCH SUPPLIER")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Qt and then the benchmark library have taken their own arguments out of argv by now, so
    // whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
