#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

namespace platform::report {

// What the user chose in a printer set-up dialog, kept apart from the printer object the
// dialog ran on: the printer (or the file when printing to one), copies, page range, paper,
// orientation, sides and colour. Printing applies it to the printer it opens, so a choice
// made before a run is the one the run prints with.
struct PrinterSetup
{
    QString printerName;
    QPrinter::OutputFormat outputFormat = QPrinter::NativeFormat;
    QString outputFileName;
    int copyCount = 1;
    bool collateCopies = true;
    QPrinter::PrintRange printRange = QPrinter::AllPages;
    int fromPage = 0;
    int toPage = 0;
    QPageSize pageSize; // invalid: the report's own
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;

    static PrinterSetup of(const QPrinter &printer);
    void applyTo(QPrinter &printer) const;
};

} // namespace platform::report
