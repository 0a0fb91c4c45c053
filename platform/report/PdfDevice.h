#pragma once

#include "platform/report/ReportDevice.h"

#include <functional>

namespace platform::report {

// The "PDFFile" device: every page into one PDF file, without a dialog. Fonts go in as
// subsets, so the text can be searched and extracted; pages are painted and dropped one by one.
class PdfDevice : public ReportDevice
{
public:
    explicit PdfDevice(QString fileName);

    const QString &fileName() const { return m_fileName; }

    bool keepsCountedPages() const override { return true; }

    // Told after each page written, with the run's page count (a long run's progress).
    std::function<void(int page, int pageCount)> pageWritten;

    // Writes beside the file and renames into place when complete; a failure (or an exception
    // from the run's events) leaves the file as it was, and throws.
    void consume(std::unique_ptr<ReportRun> run) override;

private:
    QString m_fileName;
};

} // namespace platform::report
