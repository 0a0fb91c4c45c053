// The filter screen over a demo database, a file or a server's: time from the "&Visualiza"
// click to the first page painted in the preview, for a whole year of titles. The database is
// made beforehand:
//   talmo db init --db /tmp/demo-100k.db --demo --titles 100000
//   TALMO_BENCH_DB=/tmp/demo-100k.db [TALMO_BENCH_YEAR=2026] payables_window_bench
// (TALMO_BENCH_DB may be a postgresql:// URI; the session opens as the host's login does.)
// Each iteration clicks "&Visualiza" and times the preview's first paint with page 1 produced;
// counted_s is when page 1 shows again with the pages counted, statements and round_trips what
// the session sent the database meanwhile. The preview then closes.
#include "data/TDataModule_Library.h"
#include "framework/NumEdit.h"
#include "framework/preview/TF_Preview.h"
#include "host/HostSession.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/db/Database.h"
#include "platform/db/session/Session.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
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
    std::unique_ptr<platform::db::session::Session> session;
    platform::db::Database database { QStringLiteral("Data_Base") };
    platform::ui::ModuleApplication app;
    reports::TF_RTituloPagarObjetoCusto *window = nullptr;

    Screen(const std::string &location, int year)
        : session(host::HostSession::open(location, host::HostSession::DefaultUser, 1))
    {
        database.setHandle(session.get());
        const platform::db::session::Traffic before = session->traffic();
        app.createForm<data::TDataModule_Library>();
        auto *lookup = app.createForm<lookup::TF_PesquisaGlobal5>();
        window = app.createForm<reports::TF_RTituloPagarObjetoCusto>(*lookup);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            throw std::runtime_error("the filter screen never became active");
        opening = since(before);
        // The whole year by due date, open values and payments as on the last day.
        window->AdrockDateTimeEdit1->setDate(QDate(year, 1, 1));
        window->AdrockDateTimeEdit2->setDate(QDate(year, 12, 31));
        window->AdrockDateTimeEdit3->setDate(QDate(year, 12, 31));
    }
    ~Screen() { database.setHandle(nullptr); }

    platform::db::session::Traffic since(const platform::db::session::Traffic &before) const
    {
        return session->traffic() - before;
    }

    platform::db::session::Traffic opening; // what creating and showing the screen sent
};

std::unique_ptr<Screen> g_screen;

// Runs the action once a modal window of the kind shows, from within its event loop.
template<class Window> void whenShown(const std::function<void(Window *)> &action)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action(window);
    });
    poll->start();
}

void printTraffic(const char *action, const platform::db::session::Traffic &traffic)
{
    std::printf("| %s | %llu | %llu |\n", action, (unsigned long long)traffic.statements,
                (unsigned long long)traffic.roundTrips);
}

// What each of a clerk's actions on the filter screen sends the database, as a table
// (TALMO_BENCH_ACTIONS=1); "&Visualiza" is the benchmark's own counters.
void printClerkActions()
{
    Screen &screen = *g_screen;
    std::printf("| action | statements | round trips |\n|---|---|---|\n");
    printTraffic("opening the filter screen", screen.opening);

    framework::TNumEdit *costObject = screen.window->NumEdit2;
    platform::db::session::Traffic before = screen.session->traffic();
    costObject->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(costObject, QStringLiteral("31"));
    QTest::keyClick(costObject, Qt::Key_Tab);
    printTraffic("leaving a code field (its check)", screen.since(before));

    platform::db::session::Traffic shown, searched;
    before = screen.session->traffic();
    whenShown<lookup::TF_PesquisaGlobal5>([&](lookup::TF_PesquisaGlobal5 *lookup) {
        shown = screen.since(before);
        const platform::db::session::Traffic typed = screen.session->traffic();
        lookup->Word_Search->setText(QStringLiteral("A"));
        QTest::mouseClick(lookup->B_Localiza, Qt::LeftButton);
        searched = screen.since(typed);
        QTest::mouseClick(lookup->B_Cancela, Qt::LeftButton);
    });
    costObject->setFocus(Qt::TabFocusReason);
    QTest::keyClick(costObject, Qt::Key_F3);
    printTraffic("F3 in a code field (its lookup shown)", shown);
    printTraffic("a search in the lookup", searched);
    costObject->clear();
    std::fflush(stdout);
}

void BM_VisualizaToFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        FirstPaint watch(clock);
        const platform::db::session::Traffic before = g_screen->session->traffic();
        clock.start();
        QTest::mouseClick(g_screen->window->B_Visualiza, Qt::LeftButton);
        if (watch.seconds() < 0) {
            state.SkipWithError("the preview painted no page");
            return;
        }
        const platform::db::session::Traffic sent = g_screen->since(before);
        state.SetIterationTime(watch.seconds());
        state.counters["pages"] = watch.pageCount();
        state.counters["counted_s"] = watch.countedSeconds();
        state.counters["statements"] = double(sent.statements);
        state.counters["round_trips"] = double(sent.roundTrips);
    }
}
// TALMO_BENCH_ITERATIONS runs (5 by default).
BENCHMARK(BM_VisualizaToFirstPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qEnvironmentVariableIntValue("TALMO_BENCH_ITERATIONS") > 0
                     ? qEnvironmentVariableIntValue("TALMO_BENCH_ITERATIONS")
                     : 5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray location = qgetenv("TALMO_BENCH_DB");
    const int year = qEnvironmentVariableIntValue("TALMO_BENCH_YEAR");
    if (location.isEmpty()) {
        std::fprintf(stderr, "set TALMO_BENCH_DB to a demo database (talmo db init --demo)\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_screen = std::make_unique<Screen>(location.toStdString(), year > 0 ? year : 2026);
    if (qEnvironmentVariableIsSet("TALMO_BENCH_ACTIONS"))
        printClerkActions();
    benchmark::RunSpecifiedBenchmarks();
    g_screen.reset();
    benchmark::Shutdown();
    return 0;
}
