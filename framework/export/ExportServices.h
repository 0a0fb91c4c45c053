#pragma once

#include "framework/export/DesktopPrograms.h"

#include <QString>

class QWidget;

namespace platform::db {
class Query;
}
namespace platform::report {
class Report;
}

namespace framework {

// The export services of the report windows. Questions and messages are shown over parent.

// Opens the export destination dialog for the report and its query, modally; the dialog is
// released when it closes.
void exportar_relatorio(platform::db::Query &Q_Registro, platform::report::Report &ppRelatorio,
                        int NumeroTotalColunas);

// Writes the query into a spreadsheet at the path (writeQuerySheet; an existing file is
// replaced without asking) and offers to open it. A failure is told to the user, not thrown.
void exportar_excel2(platform::db::Query &Q_Registro, const QString &caminho,
                     QWidget *parent = nullptr,
                     const DesktopPrograms &programs = DesktopPrograms::system());

// Prints the report into a PDF file at the path, after asking before replacing a file. The
// report keeps the "PDFFile" device, the file name and the print dialog off afterwards. Errors
// of the report engine are thrown.
void exportar_pdf(platform::report::Report &ppRelatorio, const QString &caminho,
                  QWidget *parent = nullptr);

// Writes the query into a spreadsheet typed by the cells' texts (writeTextTypedSheet), after
// asking before replacing a file. Errors are thrown.
void exportar_excel(platform::db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas,
                    QWidget *parent = nullptr);

// Opens the file in the user's spreadsheet program (SpreadsheetOpener); tells the user when
// none could be started.
void AbrirPlanilha(const QString &arquivo, QWidget *parent = nullptr,
                   const DesktopPrograms &programs = DesktopPrograms::system());

} // namespace framework
