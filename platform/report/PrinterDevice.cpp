/*
 * Sets up a QPrinter for a report, lets the user change it in a dialog, and paints the run's pages
 * on it. prepare() has to come before consume(): the two share m_printer, and consume() reads the
 * page range, paper and resolution that prepare() and the dialog left there. Settings are layered,
 * the later ones winning: the report's own, then the kept set-up, then the dialog.
 */
#include "platform/report/PrinterDevice.h"

#include "platform/report/KeptPrinterSetup.h"
#include "platform/report/PaperFit.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QFileInfo>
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
    // On Unix a backslash is an ordinary character, so without this the folder and file name would
    // count as one name.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QDir::cleanPath(path);
    // A user without a documents folder (or a name from another machine) gets the home folder.
    const QFileInfo file(path);
    if (!file.dir().exists())
        return QDir(QDir::homePath()).filePath(file.fileName());
    return path;
}

bool PrinterDevice::prepare(const Report &report)
{
    m_printer.setDocName(m_settings.printJobName);
    // Full page with zero margins puts the origin at the sheet's corner, so the printer adds no
    // offset of its own.
    m_printer.setFullPage(true);
    m_printer.setPageSize(report.pageSetup().pageSize());
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Comes after the report's page size, so that a paper kept from an earlier dialog replaces it.
    if (const std::optional<PrinterSetup> kept = KeptPrinterSetup::get())
        kept->applyTo(m_printer);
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
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only on acceptance: a cancelled dialog leaves the earlier kept choice as it was.
    KeptPrinterSetup::keep(PrinterSetup::of(m_printer));
    return true;
}

void PrinterDevice::consume(std::unique_ptr<ReportRun> run)
{
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    // fullRect() is the whole sheet, margins ignored, in millimetres.
    const double fit
        = paperFitScale(run->report().pageSetup().paperSize,
                        m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size());
    // The resolution is in dots per inch, hence 25.4: at 600 dpi and a fit of 0.5 a millimetre
    // takes about 11.8 pixels. Without a chosen range, 1 and 0 mean first to last page.
    paintPages(m_printer, *run, fit * m_printer.resolution() / 25.4,
               range ? m_printer.fromPage() : 1, range ? m_printer.toPage() : 0,
               QStringLiteral("Cannot print to %1")
                   .arg(m_printer.outputFileName().isEmpty() ? m_printer.printerName()
                                                             : m_printer.outputFileName()));
}

} // namespace platform::report
