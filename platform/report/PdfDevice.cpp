#include "platform/report/PdfDevice.h"

#include "platform/core/Error.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace platform::report {

namespace {

constexpr int Dpi = 1200;

} // namespace

PdfDevice::PdfDevice(QString fileName)
    : m_fileName(std::move(fileName))
{
}

void PdfDevice::consume(std::unique_ptr<ReportRun> run)
{
    if (m_fileName.isEmpty())
        throw Error("The report has no PDF file name");
    const Report &report = run->report();
    const QString failure = QStringLiteral("Cannot write the PDF file %1").arg(m_fileName);
    // The pages go to a temporary file beside the target, renamed into place only once the
    // last page is written: a run that fails or is interrupted half-way never leaves a file
    // that looks complete, nor spoils an earlier one. An exception drops the temporary file.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("%1: %2").arg(failure, file.errorString()).toStdString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(Dpi);
        writer.setPageSize(report.pageSetup().pageSize());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.printSettings().printJobName);
        writer.setCreator(QStringLiteral("Talmo"));
        const int pageCount = run->pageCount();
        paintPages(writer, *run, Dpi / 25.4, 1, 0, failure, [this, pageCount](int page) {
            if (pageWritten)
                pageWritten(page, pageCount);
        });
    }
    if (!file.commit())
        throw Error(QStringLiteral("%1: %2").arg(failure, file.errorString()).toStdString());
}

} // namespace platform::report
