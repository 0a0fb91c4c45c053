#pragma once

#include <QString>

namespace platform::report {

// Where and how a report prints.
struct PrintSettings
{
    // "Screen" (the viewer attached to the report), "Printer" or "PDFFile".
    QString deviceType = QStringLiteral("Screen");
    // The file the "PDFFile" device writes.
    QString textFileName;
    // The system print dialog (printer, page range) before printing to "Printer".
    bool showPrintDialog = true;
    QString printJobName;
    bool allowPrintToFile = false;
    // The file offered when printing goes to a file; "($MyDocuments)" stands for the user's
    // documents folder.
    QString defaultFileName;
    // Kept with the PDF settings. Qt's PDF writer embeds font subsets, never encrypts and
    // chooses its own image compression, so the level does not reach the file.
    int pdfImageCompressionLevel = 25;
};

} // namespace platform::report
