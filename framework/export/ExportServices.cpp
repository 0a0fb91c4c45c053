/*
 * Carries out the report and query exports and tells the user the outcome in message boxes. The
 * PDF and text-typed exports ask before touching an existing file, while exportar_excel2 writes at
 * once and can lead on to AbrirPlanilha. Only exportar_excel2 turns exceptions into a message;
 * from the other functions they reach the caller.
 */
#include "framework/export/ExportServices.h"

#include "framework/export/QuerySheet.h"
#include "framework/export/SpreadsheetOpener.h"
#include "framework/export/TF_RelatorioExportar.h"
#include "framework/export/TextTypedSheet.h"
#include "platform/report/Report.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ModuleApplication.h"

#include <QFileInfo>

namespace framework {

using platform::ui::MessageDialog;

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// True when nothing is at the path or the user agrees to replace it.
bool mayWrite(const QString &path, QWidget *parent)
{
    if (!QFileInfo::exists(path))
        return true;
    // Any answer but Yes counts as a refusal, and the callers then return without a further
    // message.
    return MessageDialog::show(QStringLiteral("O Arquivo informado já existe. ") + lineBreak
                                   + QStringLiteral("Deseja sobrescrever o arquivo existente?"),
                               MessageDialog::Kind::Warning,
                               MessageDialog::Button::Yes | MessageDialog::Button::No, parent)
        == MessageDialog::Button::Yes;
}

void tellExported(QWidget *parent)
{
    MessageDialog::show(QStringLiteral("Relatório exportado com sucesso"),
                        MessageDialog::Kind::Information, MessageDialog::Button::OK, parent);
}

} // namespace

// The dialog receives plain addresses of the query and the report, so both must stay alive until
// exec returns. They are assigned before exec because that call blocks until the dialog closes.
void exportar_relatorio(platform::db::Query &Q_Registro, platform::report::Report &ppRelatorio,
                        int NumeroTotalColunas)
{
    auto *application = platform::ui::ModuleApplication::instance();
    F_RelatorioExportar
        = application ? application->createForm<TF_RelatorioExportar>() : new TF_RelatorioExportar;
    F_RelatorioExportar->Q_Registro = &Q_Registro;
    F_RelatorioExportar->ppRelatorio = &ppRelatorio;
    F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar->exec();
    // Deletion waits for the event loop, so events already queued for the dialog still find it
    // alive.
    F_RelatorioExportar->deleteLater();
}

void exportar_excel2(platform::db::Query &Q_Registro, const QString &caminho, QWidget *parent,
                     const DesktopPrograms &programs)
{
    // The try also spans the question and the opening, so a std::exception thrown there ends in
    // the same message even though the sheet is already written.
    try {
        writeQuerySheet(Q_Registro, caminho);
        const auto answer = MessageDialog::showWithCaption(
            QStringLiteral("Exportação concluída! ") + lineBreak
                + QStringLiteral("Deseja visualizar a planilha?"),
            QStringLiteral(".:: Processo Concluído ::."), MessageDialog::Kind::Confirmation,
            MessageDialog::Button::Yes | MessageDialog::Button::No, parent);
        if (answer == MessageDialog::Button::Yes)
            AbrirPlanilha(caminho, parent, programs);
    } catch (const std::exception &) {
        // Whatever failed, the user is sent to check the office programs.
        MessageDialog::show(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta "
                                           "instalado o programa: Office ou OpenOffice."),
                            MessageDialog::Kind::Information, MessageDialog::Button::OK, parent);
    }
}

void exportar_pdf(platform::report::Report &ppRelatorio, const QString &caminho, QWidget *parent)
{
    // Asking comes first, so a refusal leaves the report's print settings as they were.
    if (!mayWrite(caminho, parent))
        return;
    // This is a reference into the report, not a copy: the device and path set through it must be
    // in place before print is called.
    platform::report::PrintSettings &settings = ppRelatorio.printSettings();
    settings.deviceType = QStringLiteral("PDFFile");
    settings.textFileName = caminho;
    settings.showPrintDialog = false;
    ppRelatorio.print();
    tellExported(parent);
}

void exportar_excel(platform::db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas,
                    QWidget *parent)
{
    if (!mayWrite(caminho, parent))
        return;
    {
        // The inner block ends the busy cursor before the success message waits for a click, and
        // also when the writing throws.
        platform::ui::BusyCursor busy;
        writeTextTypedSheet(Q_Registro, caminho, NumeroTotalColunas);
    }
    tellExported(parent);
}

void AbrirPlanilha(const QString &arquivo, QWidget *parent, const DesktopPrograms &programs)
{
    // A true result means that a program was started, not that it managed to load the file; a
    // later failure inside that program brings no message here.
    if (SpreadsheetOpener(programs).open(arquivo))
        return;
    MessageDialog::showWithCaption(
        QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + lineBreak
            + QStringLiteral("Verifique se algum destes softwares estão instalado!"),
        QStringLiteral(".:: Advertência ::."), MessageDialog::Kind::Warning,
        MessageDialog::Button::OK, parent);
}

} // namespace framework
