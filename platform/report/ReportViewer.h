#pragma once

#include "platform/report/Page.h"
#include "platform/report/ReportDevice.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <vector>

namespace platform::report {

class Report;

// The "Screen" device: one page at a time in a scroll area, at a zoom that fits the page's
// width, the whole page, or a percentage of its real size. The first page shows as soon as its
// rows exist, laid out ahead of the count ("Página 1 de …"), and takes its final form once the
// pages are counted; the rest are produced while the event loop is idle, or at once when a
// page not yet produced is asked for.
//
// While a long report's pages are counted (the first pass) the status says how many are done
// ("Páginas geradas: 120"), and the event loop runs now and then, so the window paints and
// its user can stop: stopGeneration() ends the count at the next page, or the production of
// pages, and leaves no run behind. A page asked for while the run is under way (the next, the
// last, a number typed) is shown as soon as the pages are counted.
class ReportViewer : public QAbstractScrollArea, public ReportDevice
{
    Q_OBJECT

public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    // Free space around the page, in pixels.
    static constexpr int PageMargin = 30;
    // The scroll bars' line increment, in pixels.
    static constexpr int LineIncrement = 16;

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // The report that prints to this viewer when its device is "Screen".
    Report *report() const { return m_report; }
    void setReport(Report *report);

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    void setZoomSetting(ZoomSetting setting);
    // The zoom in percent of the page's real size (computed for page width and whole page);
    // setting it switches to the percentage setting.
    int zoomPercentage() const;
    void setZoomPercentage(int percent);
    double pixelsPerMm() const;

    // The page shown (0 before any page) and the report's page count (0 until counted).
    int absolutePageNo() const { return m_current; }
    int pageCount() const { return m_pageCount; }
    int generatedPageCount() const { return int(m_pages.size()); }
    const Page *page(int number) const;

    // Page navigation; a number outside the report goes to its first or last page. Producing
    // the pages needed may raise the report's errors.
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void gotoPage(int number);
    // From the run's start until its pages are counted (or it failed or was stopped).
    bool isRunning() const { return m_running; }
    // A page asked for while running, shown once the pages are counted; 0 when none.
    int pendingPage() const { return m_pendingPage; }

    QString status() const { return m_status; }
    // The status texts in the user's language: the page shown of the pages ("Página %1 de
    // %2") and the count so far ("Páginas geradas: %1"). The report's own pages keep theirs.
    void setStatusTexts(const QString &pageOfPages, const QString &pagesCounted);

    // Prints the report shown to the printer (the print dialog as its settings say); nothing
    // while running.
    void print();

    // Stops generating: the run is abandoned (its pipeline closed) and the pages dropped.
    void stopGeneration();
    // The user stopped the run under way (since its start).
    bool isStopRequested() const { return m_stopRequested; }

    bool prepare(const Report &report) override;
    bool countingPage(int pagesCounted) override;
    bool wantsEarlyFirstPage() const override;
    void earlyFirstPage(Page page) override;
    void runFailed(const QString &reason) override;
    void consume(std::unique_ptr<ReportRun> run) override;

signals:
    void pageChanged(int page);
    void statusChanged(const QString &status);
    void runningChanged(bool running);
    // Producing pages in the background failed; the message is also the status text.
    void generationFailed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool generateNext();
    void generateInBackground();
    void generateAll();
    void showPage(int number);
    void setStatus(const QString &status);
    void setRunning(bool running);
    void updateScrollBars();
    QSizeF paperSize() const;
    double screenPixelsPerMm() const;

    Report *m_report = nullptr;
    std::unique_ptr<ReportRun> m_run;
    std::vector<Page> m_pages;
    int m_pageCount = 0;
    int m_current = 0;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercentage = 100;
    QString m_status;
    QString m_pageOfPages = QStringLiteral("Página %1 de %2");
    QString m_pagesCounted = QStringLiteral("Páginas geradas: %1");
    QTimer m_generation;
    QElapsedTimer m_sinceEvents; // while counting: since the event loop last ran
    bool m_stopRequested = false;
    bool m_earlyPageShown = false; // the first page shows, laid out before the count
    bool m_running = false;
    int m_pendingPage = 0; // INT_MAX: the last page
};

} // namespace platform::report
