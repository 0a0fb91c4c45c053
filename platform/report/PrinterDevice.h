#pragma once

#include "platform/report/PrintSettings.h"
#include "platform/report/ReportDevice.h"

#include <QPrinter>

class QWidget;

namespace platform::report {

// The "Printer" device: the system print dialog (printer, copies, page range, paper, and
// printing to a file when the settings allow it), then the pages in the chosen range. It starts
// from the set-up the user last confirmed in the process, and a confirmed dialog's choice is
// kept for the next one (KeptPrinterSetup). A paper smaller than the report's pages gets them
// scaled down to fit. A machine without printers prints to a PDF file, by default the
// settings' default file name.
class PrinterDevice : public ReportDevice
{
public:
    explicit PrinterDevice(PrintSettings settings, QWidget *dialogParent = nullptr);

    QPrinter &printer() { return m_printer; }

    bool prepare(const Report &report) override;
    bool keepsCountedPages() const override { return true; }
    void consume(std::unique_ptr<ReportRun> run) override;

    // "($MyDocuments)\Report.pdf" as a path of this machine; in the home folder when the
    // folder named does not exist.
    static QString expandFileName(const QString &fileName);

private:
    PrintSettings m_settings;
    QWidget *m_dialogParent;
    QPrinter m_printer;
};

} // namespace platform::report
