// The filter screen over a demo database: time from the "&Visualiza" click to the first page
// painted in the preview, for a whole year of titles. The database is made beforehand:
//   talmo db init --db /tmp/demo-100k.db --demo --titles 100000
//   TALMO_BENCH_DB=/tmp/demo-100k.db payables_window_bench
// Each iteration clicks "&Visualiza" and times the preview's first paint with page 1 produced;
// counted_s is when page 1 shows again with the pages counted. The preview then closes (which
// abandons the rest of the run).
#include "data/TDataModule_Library.h"
#include "erpdb/ErpServer.h"
#include "framework/preview/TF_Preview.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/db/Database.h"
#include "platform/db/engine/EmbeddedSession.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Notes the first paint of the viewer once page 1 exists and the first paint once the pages
// are counted, then closes the preview.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] { attach(); });
        m_poll.start();
    }

    double seconds() const { return m_seconds; }
    double countedSeconds() const { return m_countedSeconds; }
    int pageCount() const { return m_pageCount; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_viewer || m_viewer->generatedPageCount() == 0)
            return false;
        const double now = double(m_clock.nsecsElapsed()) / 1e9;
        if (m_seconds < 0)
            m_seconds = now;
        if (m_viewer->pageCount() > 0 && m_countedSeconds < 0) {
            m_countedSeconds = now;
            m_pageCount = m_viewer->pageCount();
            QTimer::singleShot(0, m_preview, [preview = m_preview] { preview->reject(); });
        }
        return false;
    }

private:
    void attach()
    {
        auto *preview = qobject_cast<framework::TF_Preview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        m_poll.stop();
        m_preview = preview;
        m_viewer = preview->ppViewer1;
        m_viewer->viewport()->installEventFilter(this);
    }

    const QElapsedTimer &m_clock;
    QTimer m_poll;
    QPointer<framework::TF_Preview> m_preview;
    QPointer<platform::report::ReportViewer> m_viewer;
    double m_seconds = -1;
    double m_countedSeconds = -1;
    int m_pageCount = 0;
};

struct Screen
{
    std::unique_ptr<platform::db::engine::EmbeddedSession> session;
    platform::db::Database database { QStringLiteral("Data_Base") };
    platform::ui::ModuleApplication app;
    reports::TF_RTituloPagarObjetoCusto *window = nullptr;

    explicit Screen(const std::string &path)
        : session(platform::db::engine::EmbeddedSession::open(path, "TALMO", erpdb::server()))
    {
        session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
        database.setHandle(session.get());
        app.createForm<data::TDataModule_Library>();
        auto *lookup = app.createForm<lookup::TF_PesquisaGlobal5>();
        window = app.createForm<reports::TF_RTituloPagarObjetoCusto>(*lookup);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            throw std::runtime_error("the filter screen never became active");
        // The whole of 2025 by due date, open values and payments as on the last day.
        window->AdrockDateTimeEdit1->setDate(QDate(2025, 1, 1));
        window->AdrockDateTimeEdit2->setDate(QDate(2025, 12, 31));
        window->AdrockDateTimeEdit3->setDate(QDate(2025, 12, 31));
    }
    ~Screen() { database.setHandle(nullptr); }
};

std::unique_ptr<Screen> g_screen;

void BM_VisualizaToFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        FirstPaint watch(clock);
        clock.start();
        QTest::mouseClick(g_screen->window->B_Visualiza, Qt::LeftButton);
        if (watch.seconds() < 0) {
            state.SkipWithError("the preview painted no page");
            return;
        }
        state.SetIterationTime(watch.seconds());
        state.counters["pages"] = watch.pageCount();
        state.counters["counted_s"] = watch.countedSeconds();
    }
}
BENCHMARK(BM_VisualizaToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray path = qgetenv("TALMO_BENCH_DB");
    if (path.isEmpty()) {
        std::fprintf(stderr, "set TALMO_BENCH_DB to a demo database (talmo db init --demo)\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_screen = std::make_unique<Screen>(path.toStdString());
    benchmark::RunSpecifiedBenchmarks();
    g_screen.reset();
    benchmark::Shutdown();
    return 0;
}
