/*
 * Copies a printer's settings into a plain value and puts them back on another printer. of() and
 * applyTo() mirror each other, so a setting added to one belongs in the other too.
 */
#include "platform/report/PrinterSetup.h"

namespace platform::report {

PrinterSetup PrinterSetup::of(const QPrinter &printer)
{
    PrinterSetup setup;
    setup.printerName = printer.printerName();
    setup.outputFormat = printer.outputFormat();
    setup.outputFileName = printer.outputFileName();
    setup.copyCount = printer.copyCount();
    setup.collateCopies = printer.collateCopies();
    setup.printRange = printer.printRange();
    setup.fromPage = printer.fromPage();
    setup.toPage = printer.toPage();
    // The size comes without its orientation: landscape A4 still reads as A4 here, so the
    // orientation is kept separately.
    setup.pageSize = printer.pageLayout().pageSize();
    setup.orientation = printer.pageLayout().orientation();
    setup.duplex = printer.duplex();
    setup.colorMode = printer.colorMode();
    return setup;
}

void PrinterSetup::applyTo(QPrinter &printer) const
{
    // The format first: choosing a printer by name switches a PDF printer back to native.
    if (outputFormat == QPrinter::NativeFormat && !printerName.isEmpty())
        printer.setPrinterName(printerName);
    printer.setOutputFormat(outputFormat);
    printer.setOutputFileName(outputFileName);
    printer.setCopyCount(copyCount);
    printer.setCollateCopies(collateCopies);
    printer.setPrintRange(printRange);
    // 0 to 0 is Qt's way of saying that no range is set.
    printer.setFromTo(fromPage, toPage);
    // Without a kept paper the printer stays on the size it already has.
    if (pageSize.isValid())
        printer.setPageSize(pageSize);
    printer.setPageOrientation(orientation);
    printer.setDuplex(duplex);
    printer.setColorMode(colorMode);
}

} // namespace platform::report
