#pragma once

#include "platform/ui/Window.h"

#include <QAbstractPrintDialog>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace platform::db {
class Query;
}
namespace platform::i18n {
class WindowTranslator;
}
namespace platform::report {
class Report;
} // namespace platform::report
namespace platform::ui {
class SpeedButton;
class ToolBarFrame;
} // namespace platform::ui

namespace framework {

// The base of the report windows (F_Print_Form5): a toolbar whose "&Visualiza" and "&Imprime"
// run the concrete report, "&Sair" to close, Enter moving from field to field as in the single
// windows, the translated texts of its frame, and the preview service.
//
// The two report buttons run through a guard (DisparaEventoVisualiza, DisparaEventoImprime):
// the focused field's exit handling runs first, a press while a run is in progress is dropped
// silently, and the flag is cleared whatever the concrete handler did. The concrete window's
// handlers are EventoVisualizaFilho and EventoImprimeFilho; by default they call the virtual
// B_VisualizaClick and B_ImprimeClick (empty here), and a window may point both at one handler
// and tell the buttons apart by the sender. Esc does nothing here: the window has no context
// menu.
class TF_Print_Form5 : public platform::ui::Window
{
    Q_OBJECT

public:
    using NotifyEvent = std::function<void(QObject *Sender)>;
    // The printer set-up dialog: edits the printer with the dialog options given and answers
    // whether the user confirmed. The system dialog by default; tests put their own in place.
    using PrintDialogRunner
        = std::function<bool(QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions options)>;

    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    platform::ui::ToolBarFrame *Panel_ToolBar;
    platform::ui::SpeedButton *B_Visualiza;
    platform::ui::SpeedButton *B_Imprime;
    platform::ui::SpeedButton *B_Exportar;
    platform::ui::SpeedButton *B_Envia;
    platform::ui::SpeedButton *B_Sair;
    QWidget *ToolButton1;
    PrintDialogRunner PrintDialog1;
    platform::i18n::WindowTranslator *siLang_F_Print_Form5;

    bool BotaoClicado = false;
    NotifyEvent EventoVisualizaFilho;
    NotifyEvent EventoImprimeFilho;

    QWidget *ToolBar1() const;
    // The printer B_ConfiguraClick sets up.
    QPrinter &printer() const { return *m_printer; }

    virtual void FormShow(QObject *Sender);
    // Enter outside data grids and memos moves to the next control; see TF_Single_Form5.
    virtual void FormKeyPress(QObject *Sender, QChar &Key);
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    void B_SairClick(QObject *Sender);
    // Closes the window; for concrete layouts that bind it.
    void ToolButton6Click(QObject *Sender);
    // Printer set-up with a page range, starting from the set-up last confirmed; for concrete
    // layouts that bind it. A confirmed choice is the one every later printing of the process
    // starts from: the report printed (Print), the preview's print button, the next set-up.
    void B_ConfiguraClick(QObject *Sender);

    void DisparaEventoVisualiza(QObject *Sender);
    void DisparaEventoImprime(QObject *Sender);

    // Shows the report (already set to print to the screen) in a new preview window owned by
    // the module application (F_Preview), modally; the window is released afterwards, also
    // when showing fails, and the failure goes on to the caller.
    void Preview(QObject *Sender, platform::report::Report &report);
    // Prints the report to the printer ("Printer" device).
    void Print(platform::report::Report &report);

    // The export services of the report windows (framework/export), with this window as the
    // parent of their questions and messages.
    void exportar_relatorio(platform::db::Query &Q_Registro, platform::report::Report &ppRelatorio,
                            int NumeroTotalColunas);
    void exportar_excel2(platform::db::Query &Q_Registro, const QString &caminho);
    void exportar_pdf(platform::report::Report &ppRelatorio, const QString &caminho);
    void exportar_excel(platform::db::Query &Q_Registro, const QString &caminho,
                        int NumeroTotalColunas);
    void AbrirPlanilha(const QString &arquivo);

protected:
    // Registers a translator of the window with the data module's language dispatcher, when
    // the module application owns a data module; the translator switches to its language now.
    static void registerTranslator(platform::i18n::WindowTranslator &translator);

    bool keyPreviewEvent(QKeyEvent *event) override;
    void windowShown() override;

private:
    void buildLayout();
    void buildTranslator();
    void bindHandlers();
    void dispara(const NotifyEvent &handler, QObject *Sender);

    std::unique_ptr<QPrinter> m_printer;
};

} // namespace framework
