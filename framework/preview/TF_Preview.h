#pragma once

#include "platform/ui/Window.h"

#include <QPointer>

class QAction;
class QComboBox;
class QFrame;
class QLabel;

namespace platform::i18n {
class WindowTranslator;
enum class Language;
} // namespace platform::i18n
namespace platform::report {
class Report;
class ReportViewer;
} // namespace platform::report
namespace platform::ui {
class ContextMenu;
class SpeedButton;
} // namespace platform::ui

namespace framework {

class TNumEdit;
struct PreviewTexts;

// The report preview (window F_Preview): the engine's viewer with page buttons, a page box, a
// zoom list and a print button. The report is generated the first time the page box is
// entered, which is when the window first becomes active (the box is first in tab order);
// Executed keeps later entries from generating it again.
//
// The report always renders into the viewer, whatever device it last printed to. Closing the
// window (Esc, "&Sair", the title bar) stops a report still being generated.
//
// The page box holds six digits; a page beyond the report (or before its first) is refused
// with a beep, the typed number stays selected and the status line says how many pages the
// report has. While the pages are counted the box takes any page, and the page asked for
// (typed, the next, the last) shows once they are counted. The buttons that cannot act look
// disabled: first and previous on the first page, next and last on the last, printing while
// the report runs.
//
// Keys in the page box: Enter goes to the typed page; the arrows scroll by a line; Page Down
// at the bottom of a page shows the top of the next one and Page Up at the top the bottom of
// the previous one, elsewhere they scroll by ten lines; Ctrl+Home and Ctrl+End go to the
// first and last page, Home and End with any other modifiers to the top and bottom of the
// page. The box receives every key too. The context menu's shortcuts (Ctrl+P print, Ctrl+G
// page box, Ctrl+Z zoom list, Esc close) work from any control.
//
// The window's caption names the report shown. It never shrinks so far that its toolbar's
// controls or its status line leave the screen.
class TF_Preview : public platform::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report (already set to print to the screen) to the viewer and shows the
    // window modally, maximised; returns when the window closes.
    void Execute(platform::report::Report &report);
    // The report's name, for the caption ("Visualização - Títulos a Pagar por Objeto de Custo").
    void setReportName(const QString &name);

    bool Executed = false;

    QFrame *ToolBar1;
    platform::ui::SpeedButton *B_Sair;
    platform::ui::SpeedButton *B_Imprime;
    QWidget *ToolButton7;
    QWidget *Panel4;
    QFrame *Panel2;
    QLabel *Label2;
    platform::ui::SpeedButton *SpeedButton3;
    platform::ui::SpeedButton *SpeedButton4;
    TNumEdit *NumEdit1;
    platform::ui::SpeedButton *SpeedButton5;
    platform::ui::SpeedButton *SpeedButton6;
    QFrame *Panel3;
    QLabel *Label3;
    QComboBox *AdrockComboBox1;
    platform::report::ReportViewer *ppViewer1;
    QWidget *Panel1;
    QLabel *L_Status;
    platform::ui::ContextMenu *PopupMenu1;
    QAction *Imprime1;
    QAction *Irparapgina1;
    QAction *Zoom1;
    QAction *Sair1;
    // The window's texts in Portuguese, Spanish and English.
    platform::i18n::WindowTranslator *siLang_F_Preview;

    void FormShow(QObject *Sender);
    void NumEdit1Enter(QObject *Sender);
    void NumEdit1Exit(QObject *Sender);
    void NumEdit1OutOfRange(QObject *Sender);
    void NumEdit1KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange(QObject *Sender);
    void ppViewer1StatusChange(QObject *Sender);
    void SpeedButton3Click(QObject *Sender);
    void SpeedButton4Click(QObject *Sender);
    void SpeedButton5Click(QObject *Sender);
    void SpeedButton6Click(QObject *Sender);
    void B_ImprimeClick(QObject *Sender);
    void B_SairClick(QObject *Sender);
    void AdrockComboBox1Change(QObject *Sender);
    void Imprime1Click(QObject *Sender);
    void Irparapgina1Click(QObject *Sender);
    void Zoom1Click(QObject *Sender);
    void Sair1Click(QObject *Sender);

    void done(int result) override;

protected:
    void windowShown() override;

private:
    void buildLayout();
    void buildToolBar();
    void buildPagingGroup();
    void buildZoomGroup();
    void buildContextMenu();
    void buildTranslator();
    void bindHandlers();
    // The texts no property holds: zoom items, status formats, caption.
    void applyLanguage(platform::i18n::Language language);
    void updateControls();

    QString m_reportName;
    const PreviewTexts *m_texts;
};

// The preview of the module: the print window base creates it, shows a report in it through
// Execute and releases it.
extern QPointer<TF_Preview> F_Preview;

} // namespace framework
