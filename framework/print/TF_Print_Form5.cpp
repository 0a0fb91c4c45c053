/*
 * A report window's frame: it lays out the toolbar, loads the texts and sends the report buttons
 * to the handlers of a concrete window. A press of the preview or print button goes through
 * DisparaEventoVisualiza or DisparaEventoImprime into dispara, which calls the handler held in the
 * matching field. That handler is expected to call back into Preview, Print or the export methods
 * with its own report. The constructor must build the layout before it binds handlers.
 * BotaoClicado is the state shared by both report buttons, so a run started by one also blocks the
 * other.
 */
#include "framework/print/TF_Print_Form5.h"

#include "data/TDataModule_Library.h"
#include "framework/FormLook.h"
#include "framework/TF_Single_Form5.h"
#include "framework/export/ExportServices.h"
#include "framework/preview/TF_Preview.h"
#include "platform/core/Error.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/report/KeptPrinterSetup.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

namespace framework {

using platform::i18n::WindowTranslator;
using platform::ui::guard;
using platform::ui::ModuleApplication;
using platform::ui::SpeedButton;
using platform::ui::ToolBarFrame;

namespace {

// Default value of PrintDialog1. exec blocks until the user answers, and an accepted dialog leaves
// the choices in the printer itself, so the caller needs only the yes or no.
bool runSystemPrintDialog(QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions options)
{
    QPrintDialog dialog(&printer);
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *parent)
    : Window(parent)
    , Panel_ToolBar(new ToolBarFrame(this))
    , PrintDialog1(runSystemPrintDialog)
    , m_printer(std::make_unique<QPrinter>())
{
    // The button pointers have no value until buildLayout sets them, and bindHandlers connects to
    // them, so this order must stay.
    buildLayout();
    buildTranslator();
    bindHandlers();
}

// Defaulted here and not in the header because m_printer is a unique_ptr to QPrinter, which the
// header only forward-declares; deleting it needs the full type.
TF_Print_Form5::~TF_Print_Form5() = default;

QWidget *TF_Print_Form5::ToolBar1() const
{
    return Panel_ToolBar->toolBar();
}

// | element     | properties                                                                |
// | window      | "Relatorio", fixed border, system menu only, client 481 x 199, font       |
// |             | "MS Sans Serif" 8 pt black, key preview                                   |
// | ToolBar1    | buttons 65 x 26, left to right (hidden ones take no room):                |
// | B_Visualiza | "&Visualiza", hint "Exibir o relatório em vídeo"                          |
// | B_Imprime   | "&Imprime", hint "Imprimir o relatório"                                   |
// | B_Exportar  | "E&xportar", hint "Exportar", hidden                                      |
// | B_Envia     | "&Envia", hint "Enviar E-mail", hidden                                    |
// | B_Sair      | "&Sair", hint "Fechar a janela"                                           |
// | ToolButton1 | divider, 8 wide                                                           |
void TF_Print_Form5::buildLayout()
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(QStringLiteral("Relatorio"));
    // CustomizeWindowHint turns off the default title bar hints, so just the ones listed here
    // apply and no minimise or maximise button appears.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(481, 199);
    setFont(formFont());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setKeyPreview(true);

    B_Visualiza = toolbarButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibir o relatório em vídeo"), ToolbarGlyph::Preview);
    B_Imprime = toolbarButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), ToolbarGlyph::Print);
    B_Exportar = toolbarButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                               QStringLiteral("Exportar"), ToolbarGlyph::Export);
    B_Envia = toolbarButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                            QStringLiteral("Enviar E-mail"), ToolbarGlyph::Send);
    B_Sair = toolbarButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"), ToolbarGlyph::Exit);
    for (SpeedButton *button : { B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair })
        Panel_ToolBar->addControl(button);
    // bindHandlers connects neither of these two buttons, so a window that shows one has to
    // connect its click as well.
    B_Exportar->hide();
    B_Envia->hide();
    ToolButton1 = Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
}

// siLang_F_Print_Form5: the frame's texts in Portuguese, Spanish and English, and the standard
// message dialogs' captions and buttons with them.
void TF_Print_Form5::buildTranslator()
{
    siLang_F_Print_Form5 = new WindowTranslator(this);
    siLang_F_Print_Form5->setObjectName(QStringLiteral("siLang_F_Print_Form5"));
    WindowTranslator &t = *siLang_F_Print_Form5;
    // The empty name stands for the window itself. The other entries use the names given to
    // toolbarButton in buildLayout, so a rename has to be made in both places.
    t.addText({}, "windowTitle", { "Relatorio", "Reporte", "Report" });
    t.addText("B_Visualiza", "text", { "&Visualiza", "&Ver", "&View" });
    t.addText("B_Imprime", "text", { "&Imprime", "&Imprime", "&Print" });
    t.addText("B_Envia", "text", { "&Envia", "&Envia", "&Send" });
    t.addText("B_Sair", "text", { "&Sair", "&Salir", "E&xit" });
    t.addText("B_Visualiza", "hint",
              { QStringLiteral("Exibir o relatório em vídeo"), "Vea el informe en video",
                "View the report on video" });
    t.addText(
        "B_Imprime", "hint",
        { QStringLiteral("Imprimir o relatório"), "Imprimir el informe", "Print the report" });
    t.addText("B_Envia", "hint", { "Enviar E-mail", "Enviar correo", "Send E-mail" });
    t.addText("B_Sair", "hint", { "Fechar a janela", "Cierre la ventana", "Close the window" });
    t.setTranslatesMessageDialogs(true);
    // Comes last because registering switches the translator to the current language at once, and
    // the texts have to be in place by then.
    registerTranslator(t);
}

// Looks through the objects the application owns and stops at the first data module. With no
// application or no data module it returns quietly and the translator stays unregistered. Preview
// uses it too, for the preview window's translator.
void TF_Print_Form5::registerTranslator(WindowTranslator &translator)
{
    ModuleApplication *application = ModuleApplication::instance();
    if (!application)
        return;
    for (QObject *owned : application->ownedObjects()) {
        if (auto *dataModule = qobject_cast<data::TDataModule_Library *>(owned)) {
            translator.registerWith(&dataModule->siLangDispatcher_Main);
            return;
        }
    }
}

// The concrete window's handlers are looked up when a button is pressed, so a window that
// replaces them in its constructor is bound as if its layout had named them.
void TF_Print_Form5::bindHandlers()
{
    // The lambda makes a virtual call when it runs, not now, so an override in a derived class is
    // reached although this runs in the base constructor.
    EventoVisualizaFilho = [this](QObject *Sender) { B_VisualizaClick(Sender); };
    EventoImprimeFilho = [this](QObject *Sender) { B_ImprimeClick(Sender); };
    connect(B_Visualiza, &QAbstractButton::clicked, this,
            guard([this](bool) { DisparaEventoVisualiza(B_Visualiza); }));
    connect(B_Imprime, &QAbstractButton::clicked, this,
            guard([this](bool) { DisparaEventoImprime(B_Imprime); }));
    // Closing does not pass through dispara, so it is not dropped while BotaoClicado is set and
    // does not clear the active control first.
    connect(B_Sair, &QAbstractButton::clicked, this, guard([this](bool) { B_SairClick(B_Sair); }));
    BotaoClicado = false;
}

// Turns the event into a character and lets FormKeyPress change it by reference. A handler uses up
// the key by setting it to null, which makes this return true; an "a" left as it was gives false.
// Events without a character return false before the handler is called.
bool TF_Print_Form5::keyPreviewEvent(QKeyEvent *event)
{
    QChar key = TF_Single_Form5::typedCharacter(event);
    if (key.isNull())
        return false;
    FormKeyPress(this, key);
    return key.isNull();
}

// Passes the window's showing on to the virtual FormShow, with the window itself as the sender.
void TF_Print_Form5::windowShown()
{
    FormShow(this);
}

void TF_Print_Form5::FormShow(QObject *) { }

void TF_Print_Form5::FormKeyPress(QObject *, QChar &Key)
{
    TF_Single_Form5::EnterKeyPress(*this, Key);
}

// Empty default that EventoVisualizaFilho reaches. A concrete window either overrides it or
// assigns the field, and an assigned field means this method is no longer called by the button.
void TF_Print_Form5::B_VisualizaClick(QObject *) { }

void TF_Print_Form5::B_ImprimeClick(QObject *) { }

void TF_Print_Form5::B_SairClick(QObject *)
{
    close();
}

void TF_Print_Form5::ToolButton6Click(QObject *)
{
    close();
}

void TF_Print_Form5::B_ConfiguraClick(QObject *)
{
    using platform::report::KeptPrinterSetup;
    using platform::report::PrinterSetup;
    // Applied before the dialog opens, so the user starts from the kept choices; with nothing
    // kept, the printer goes in as it stands.
    if (const std::optional<PrinterSetup> kept = KeptPrinterSetup::get())
        kept->applyTo(*m_printer);
    // The set-up is read back from the printer after the dialog, so a replacement for PrintDialog1
    // must write its choices there. On cancel the set-up kept earlier is left alone.
    if (PrintDialog1(*m_printer, QAbstractPrintDialog::PrintPageRange))
        KeptPrinterSetup::keep(PrinterSetup::of(*m_printer));
}

// Public so that code other than the button can start the run with a sender of its choice. The
// field must hold a callable, since calling an empty std::function throws std::bad_function_call.
void TF_Print_Form5::DisparaEventoVisualiza(QObject *Sender)
{
    dispara(EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::DisparaEventoImprime(QObject *Sender)
{
    dispara(EventoImprimeFilho, Sender);
}

// 1. the focused field's exit handling runs now (its failure is reported inside the focus
//    change and does not stop the run); 2. a run in progress drops this press silently;
// 3.-5. the flag guards the concrete handler and is cleared on every way out.
void TF_Print_Form5::dispara(const NotifyEvent &handler, QObject *Sender)
{
    clearActiveControl();
    // A handler may run an event loop of its own, so a second press can arrive before the first
    // has returned.
    if (BotaoClicado)
        throw platform::SilentAbort();
    BotaoClicado = true;
    // Created only after the check above: a dropped press throws before this point and so cannot
    // clear the flag of the run still in progress. It writes through this, so the window must
    // outlive the handler.
    const auto clearFlag = qScopeGuard([this] { BotaoClicado = false; });
    handler(Sender);
}

void TF_Print_Form5::Preview(QObject *, platform::report::Report &report)
{
    ModuleApplication *application = ModuleApplication::instance();
    if (!application)
        throw platform::Error("The preview needs the module application");
    F_Preview = application->createForm<TF_Preview>();
    // The work below goes through this pointer and not F_Preview, so it stays on the same window
    // if F_Preview is assigned again. It turns null if the window is destroyed during Execute, and
    // the release step then does nothing.
    QPointer<TF_Preview> preview = F_Preview;
    const auto release = qScopeGuard([preview] {
        // deleteLater leaves the deletion to the event loop, so events still being handled for the
        // preview can finish first.
        if (preview)
            preview->deleteLater();
    });
    // Done before Execute, which blocks while the preview is open, so that the window appears in
    // the current language.
    registerTranslator(*preview->siLang_F_Preview);
    // This window's caption names its report.
    preview->setReportName(windowTitle());
    preview->Execute(report);
}

void TF_Print_Form5::Print(platform::report::Report &report)
{
    // Must be set before print. The change stays on the caller's report, and Preview sets no
    // device type, so a caller that previews the same report next has to select the screen again.
    report.printSettings().deviceType = QStringLiteral("Printer");
    report.print();
}

void TF_Print_Form5::exportar_relatorio(platform::db::Query &Q_Registro,
                                        platform::report::Report &ppRelatorio,
                                        int NumeroTotalColunas)
{
    // The namespace must be written out: inside the class the plain name finds this method, which
    // would call itself without end. The other export wrappers below need it as well, because
    // their names are hidden in the same way.
    framework::exportar_relatorio(Q_Registro, ppRelatorio, NumeroTotalColunas);
}

void TF_Print_Form5::exportar_excel2(platform::db::Query &Q_Registro, const QString &caminho)
{
    framework::exportar_excel2(Q_Registro, caminho, this);
}

void TF_Print_Form5::exportar_pdf(platform::report::Report &ppRelatorio, const QString &caminho)
{
    framework::exportar_pdf(ppRelatorio, caminho, this);
}

void TF_Print_Form5::exportar_excel(platform::db::Query &Q_Registro, const QString &caminho,
                                    int NumeroTotalColunas)
{
    framework::exportar_excel(Q_Registro, caminho, NumeroTotalColunas, this);
}

void TF_Print_Form5::AbrirPlanilha(const QString &arquivo)
{
    framework::AbrirPlanilha(arquivo, this);
}

} // namespace framework
