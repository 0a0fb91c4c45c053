// Pages per second of the report engine writing a PDF of about 5,000 pages, against painting
// the very same display lists straight onto a QPdfWriter (the engine's own cost is the
// difference: two passes of layout, events and totals), and the peak memory of the process.
//
//   talmo_report_bench --benchmark_filter=EngineToPdf    (under /usr/bin/time -v for the peak)
#include "bench/report/GeneratedPipeline.h"
#include "bench/report/PayablesLikeReport.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfDevice.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace platform::report;

namespace {

// About 5,000 pages of the payables layout.
constexpr int Rows = 296000;

// Linux gives ru_maxrss in kilobytes, so 512000 becomes 500. It is the high-water mark of the
// whole process and never falls: the benchmark that runs second reports at least the peak of the
// first.
double peakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QString outputFile(const char *name)
{
    return QDir::temp().filePath(QString::fromLatin1(name));
}

// The pages are those of one iteration. The rate counter divides pages times iterations by the
// measured time: 5000 pages once in 50 seconds give 100.
void reportPages(benchmark::State &state, int pages)
{
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

void EngineToPdf(benchmark::State &state)
{
    bench::GeneratedPipeline rows(Rows);
    Report report;
    bench::buildPayablesLikeReport(report, rows);
    const QString file = outputFile("talmo_report_bench_engine.pdf");
    for (auto _ : state) {
        // Created inside the loop, so closing the device is timed as well.
        PdfDevice pdf(file);
        report.printTo(pdf);
    }
    QFile::remove(file);
    reportPages(state, report.pageCount());
}

// Layout is kept out of the measurement: starting the run and fetching each page happen with the
// timer paused, leaving the painting and the PDF writing.
void PaintDisplayListsToPdf(benchmark::State &state)
{
    bench::GeneratedPipeline rows(Rows);
    Report report;
    bench::buildPayablesLikeReport(report, rows);
    const QString file = outputFile("talmo_report_bench_paint.pdf");
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<ReportRun> run = report.start();
        state.ResumeTiming();
        QPdfWriter writer(file);
        writer.setResolution(1200);
        writer.setPageSize(report.pageSetup().pageSize());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // Device dots per millimetre, about 47.24; it must follow the resolution given to the
        // writer above.
        PagePainter paint(painter, 1200 / 25.4);
        pages = 0;
        for (;;) {
            state.PauseTiming();
            const std::optional<Page> page = run->nextPage();
            // Resumed before the end test, so the timer is running again when the loop is left.
            state.ResumeTiming();
            if (!page)
                break;
            // The writer opens with its first page ready; a new page before that one would leave a
            // blank sheet in front.
            if (pages++ > 0)
                writer.newPage();
            paint.paint(*page);
        }
        painter.end();
    }
    QFile::remove(file);
    reportPages(state, pages);
}

// One iteration is fixed, or the library would choose the count itself.
BENCHMARK(EngineToPdf)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(PaintDisplayListsToPdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed. A value
    // already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
