#include "platform/report/PrinterDevice.h"

#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QPrintDialog>
#include <QStandardPaths>

namespace platform::report {

PrinterDevice::PrinterDevice(PrintSettings settings, QWidget *dialogParent)
    : m_settings(std::move(settings))
    , m_dialogParent(dialogParent)
    , m_printer(QPrinter::HighResolution)
{
}

QString PrinterDevice::expandFileName(const QString &fileName)
{
    QString path = fileName;
    path.replace(QStringLiteral("($MyDocuments)"),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

bool PrinterDevice::prepare(const Report &report)
{
    m_printer.setDocName(m_settings.printJobName);
    m_printer.setFullPage(true);
    m_printer.setPageSize(report.pageSetup().pageSize());
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (m_settings.printerSetup)
        m_settings.printerSetup->applyTo(m_printer);
    if (m_printer.outputFormat() == QPrinter::PdfFormat && m_printer.outputFileName().isEmpty()
        && !m_settings.defaultFileName.isEmpty())
        m_printer.setOutputFileName(expandFileName(m_settings.defaultFileName));
    if (!m_settings.showPrintDialog)
        return true;

    QPrintDialog dialog(&m_printer, m_dialogParent);
    QAbstractPrintDialog::PrintDialogOptions options
        = QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize;
    if (m_settings.allowPrintToFile)
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDevice::consume(std::unique_ptr<ReportRun> run)
{
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    paintPages(m_printer, *run, m_printer.resolution() / 25.4, range ? m_printer.fromPage() : 1,
               range ? m_printer.toPage() : 0,
               QStringLiteral("Cannot print to %1")
                   .arg(m_printer.outputFileName().isEmpty() ? m_printer.printerName()
                                                             : m_printer.outputFileName()));
}

} // namespace platform::report
