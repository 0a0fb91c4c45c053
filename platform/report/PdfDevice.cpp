#include "platform/report/PdfDevice.h"

#include "platform/core/Error.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

#include <QFile>
#include <QPdfWriter>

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
    try {
        QPdfWriter writer(m_fileName);
        writer.setResolution(Dpi);
        writer.setPageSize(report.pageSetup().pageSize());
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.printSettings().printJobName);
        writer.setCreator(QStringLiteral("Talmo"));
        paintPages(writer, *run, Dpi / 25.4, 1, 0,
                   QStringLiteral("Cannot write the PDF file %1").arg(m_fileName));
    } catch (...) {
        QFile::remove(m_fileName);
        throw;
    }
}

} // namespace platform::report
