#include "framework/preview/TF_Preview.h"

#include "framework/FormLook.h"
#include "framework/NumEdit.h"
#include "framework/preview/PageNumber.h"
#include "framework/preview/PreviewTexts.h"
#include "platform/core/Error.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DatabaseWait.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace framework {

QPointer<TF_Preview> F_Preview;

using platform::i18n::Language;
using platform::i18n::WindowTranslator;
using platform::report::ReportViewer;
using platform::ui::ContextMenu;
using platform::ui::ControlEvents;
using platform::ui::guard;
using platform::ui::SpeedButton;

namespace {

const QColor navy(0, 0, 128);
// The page box's six digits: what it takes while the pages are counted.
constexpr int MaxTypedPage = 999999;

struct ZoomChoice
{
    ReportViewer::ZoomSetting setting;
    int percentage; // for the percentage setting
};

// What each of the zoom list's items does to the viewer, in the list's order ("Largura da
// Página", "Página Inteira", "Tamanho Normal", "10%" ... "150%"; PreviewTexts).
const std::array<ZoomChoice, 9> zoomChoices { {
    { ReportViewer::ZoomSetting::PageWidth, 0 },
    { ReportViewer::ZoomSetting::WholePage, 0 },
    { ReportViewer::ZoomSetting::Percentage, 100 },
    { ReportViewer::ZoomSetting::Percentage, 10 },
    { ReportViewer::ZoomSetting::Percentage, 25 },
    { ReportViewer::ZoomSetting::Percentage, 50 },
    { ReportViewer::ZoomSetting::Percentage, 75 },
    { ReportViewer::ZoomSetting::Percentage, 100 },
    { ReportViewer::ZoomSetting::Percentage, 150 },
} };

SpeedButton *pageButton(QWidget *parent, const QString &objectName, int left,
                        QStyle::StandardPixmap glyph, const QString &hint)
{
    auto *button = placed(new SpeedButton(parent), objectName, { left, 20, 25, 25 });
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setHint(hint);
    return button;
}

QLabel *groupLabel(QWidget *parent, const QString &objectName, const QString &caption,
                   QPoint position)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->move(position);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, navy);
    label->setPalette(colours);
    label->adjustSize();
    return label;
}

QFrame *loweredPanel(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    auto *panel = placed(new QFrame(parent), objectName, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

} // namespace

TF_Preview::TF_Preview(QWidget *parent)
    : Window(parent)
    , m_texts(&previewTexts(Language::Portuguese))
{
    buildLayout();
    buildTranslator();
    bindHandlers();
}

TF_Preview::~TF_Preview() = default;

// | element   | properties                                                                  |
// | window    | "Visualização", client 979 x 692, button face, "MS Sans Serif" 8 pt, context |
// |           | menu PopupMenu1, centred, opens maximised; FormShow                          |
// | ToolBar1  | top, 55 high, border line at its bottom edge                                |
// | ppViewer1 | between toolbar and status line; 30 free pixels around the page, page width |
// | Panel1    | status line at the bottom, 15 high; L_Status "..." at 11,2, black bold      |
// The window is at least as wide as its toolbar's controls and keeps room for a strip of the
// page between toolbar and status line.
void TF_Preview::buildLayout()
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(m_texts->caption);
    resize(979, 692);
    setFont(formFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    buildToolBar();
    buildPagingGroup();
    buildZoomGroup();

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(15);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->move(11, 2);
    QFont bold = formFont();
    bold.setBold(true);
    L_Status->setFont(bold);
    QPalette black = L_Status->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    L_Status->setPalette(black);
    L_Status->adjustSize();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);
    setMinimumSize(Panel4->x() + Panel3->geometry().right() + 1,
                   ToolBar1->height() + 2 * ReportViewer::PageMargin + Panel1->height());

    buildContextMenu();
}

// | B_Sair      | at left 0, 65 x 50, "&Sair", hint "Fechar a janela"                        |
// | B_Imprime   | at left 65, 65 x 50, "&Imprime", hint "Imprimir o relatório"               |
// | ToolButton7 | divider, 8 wide, at left 130                                              |
// | Panel4      | at left 138, 543 x 50, no bevel: Panel2 (paging) and Panel3 (zoom)         |
void TF_Preview::buildToolBar()
{
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    auto *border = new QFrame(ToolBar1);
    border->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    border->setGeometry(0, 53, 4096, 2);

    B_Sair = toolbarButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"), ToolbarGlyph::Exit);
    B_Imprime = toolbarButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), ToolbarGlyph::Print);
    for (SpeedButton *button : { B_Sair, B_Imprime }) {
        button->setParent(ToolBar1);
        button->setFixedSize(65, 50);
        button->setIconSize(QSize(16, 16));
    }
    B_Sair->move(0, 0);
    B_Imprime->move(65, 0);
    ToolButton7 = placed(new QWidget(ToolBar1), QStringLiteral("ToolButton7"), { 130, 0, 8, 50 });
    Panel4 = placed(new QWidget(ToolBar1), QStringLiteral("Panel4"), { 138, 0, 543, 50 });
}

// | Panel2       | at 0,0, 155 x 49, lowered: Label2 "Paginação" (navy) at 53,2              |
// | SpeedButton3 | at 7,20, 25 x 25, "Primeira página"                                       |
// | SpeedButton4 | at 34,20, "Página anterior"                                               |
// | NumEdit1     | at 61,19, 34 x 24, "Ir para a página ...", centred, 0 decimals,           |
// |              | separators, value 1, bold 10 pt; first in tab order                      |
// | SpeedButton5 | at 98,20, "Próxima página"                                                |
// | SpeedButton6 | at 125,20, "Última página"                                                |
// The box is widened from 34 to hold "999.999" (a long report's six-digit pages); the buttons
// after it, the group and the zoom group move right by as much.
void TF_Preview::buildPagingGroup()
{
    QFont bold = formFont();
    bold.setPointSize(10);
    bold.setBold(true);
    const int boxWidth
        = std::max(34, QFontMetrics(bold).horizontalAdvance(QStringLiteral("999.999")) + 14);
    const int widened = boxWidth - 34;
    Panel2 = loweredPanel(Panel4, QStringLiteral("Panel2"), { 0, 0, 155 + widened, 49 });
    Label2 = groupLabel(Panel2, QStringLiteral("Label2"), QStringLiteral("Paginação"), { 53, 2 });
    SpeedButton3 = pageButton(Panel2, QStringLiteral("SpeedButton3"), 7,
                              QStyle::SP_MediaSkipBackward, QStringLiteral("Primeira página"));
    SpeedButton4 = pageButton(Panel2, QStringLiteral("SpeedButton4"), 34,
                              QStyle::SP_MediaSeekBackward, QStringLiteral("Página anterior"));
    NumEdit1 = placed(new TNumEdit(Panel2), QStringLiteral("NumEdit1"), { 61, 19, boxWidth, 24 });
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetAlignment(Qt::AlignHCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetValue(1);
    NumEdit1->setFont(bold);
    SpeedButton5 = pageButton(Panel2, QStringLiteral("SpeedButton5"), 98 + widened,
                              QStyle::SP_MediaSeekForward, QStringLiteral("Próxima página"));
    SpeedButton6 = pageButton(Panel2, QStringLiteral("SpeedButton6"), 125 + widened,
                              QStyle::SP_MediaSkipForward, QStringLiteral("Última página"));
}

// | Panel3          | at 158,0, 138 x 49, lowered: Label3 "Zoom" (navy) at 51,3             |
// | AdrockComboBox1 | at 7,21, 124 wide, hint "Zoom", pick-only list of the zoom choices    |
// The group stands 3 pixels right of the paging group, and the list is widened from 124 to
// show its longest item ("Largura da Página") whole; the group grows with it.
void TF_Preview::buildZoomGroup()
{
    AdrockComboBox1 = new QComboBox;
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems(m_texts->zoomItems);
    AdrockComboBox1->setFont(font());
    // What the list's frame and arrow take of a list 124 wide, and the widest item besides.
    QStyleOptionComboBox option;
    option.initFrom(AdrockComboBox1);
    option.rect = QRect(0, 0, 124, AdrockComboBox1->sizeHint().height());
    const int chrome = 124
        - style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                               AdrockComboBox1)
              .width();
    int widest = 0;
    for (const Language language : { Language::Portuguese, Language::Spanish, Language::English })
        for (const QString &item : previewTexts(language).zoomItems)
            widest = std::max(widest, AdrockComboBox1->fontMetrics().horizontalAdvance(item));
    const QSize list(std::max(124, widest + chrome + 4), option.rect.height());
    Panel3 = loweredPanel(Panel4, QStringLiteral("Panel3"),
                          { Panel2->geometry().right() + 4, 0, list.width() + 14, 49 });
    Label3 = groupLabel(Panel3, QStringLiteral("Label3"), QStringLiteral("Zoom"),
                        { (list.width() + 14 - 36) / 2, 3 });
    AdrockComboBox1->setParent(Panel3);
    AdrockComboBox1->setGeometry(QRect(QPoint(7, 21), list));
}

// | PopupMenu1 | Imprime1 "Imprime" Ctrl+P, separator, Irparapgina1 "Ir para página ..."   |
// |            | Ctrl+G, Zoom1 "Zoom" Ctrl+Z, separator, Sair1 "Sair" Esc                  |
void TF_Preview::buildContextMenu()
{
    PopupMenu1 = new ContextMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Irparapgina1
        = PopupMenu1->addItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                              QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->addItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"),
                                QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("Sair"),
                                QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
}

// siLang_F_Preview: the controls' captions and hints, and (applyLanguage) the rest.
void TF_Preview::buildTranslator()
{
    siLang_F_Preview = new WindowTranslator(this);
    siLang_F_Preview->setObjectName(QStringLiteral("siLang_F_Preview"));
    WindowTranslator &t = *siLang_F_Preview;
    t.addText("B_Sair", "text", { "&Sair", "&Salir", "E&xit" });
    t.addText("B_Sair", "hint", { "Fechar a janela", "Cierre la ventana", "Close the window" });
    t.addText("B_Imprime", "text", { "&Imprime", "&Imprime", "&Print" });
    t.addText(
        "B_Imprime", "hint",
        { QStringLiteral("Imprimir o relatório"), "Imprimir el informe", "Print the report" });
    t.addText("Label2", "text",
              { QStringLiteral("Paginação"), QStringLiteral("Paginación"), "Pages" });
    t.addText("Label3", "text", { "Zoom", "Zoom", "Zoom" });
    t.addText(
        "SpeedButton3", "hint",
        { QStringLiteral("Primeira página"), QStringLiteral("Primera página"), "First page" });
    t.addText(
        "SpeedButton4", "hint",
        { QStringLiteral("Página anterior"), QStringLiteral("Página anterior"), "Previous page" });
    t.addText(
        "SpeedButton5", "hint",
        { QStringLiteral("Próxima página"), QStringLiteral("Página siguiente"), "Next page" });
    t.addText("SpeedButton6", "hint",
              { QStringLiteral("Última página"), QStringLiteral("Última página"), "Last page" });
    t.addText("NumEdit1", "toolTip",
              { QStringLiteral("Ir para a página ..."), QStringLiteral("Ir a la página ..."),
                "Go to page ..." });
    t.addText("AdrockComboBox1", "toolTip", { "Zoom", "Zoom", "Zoom" });
    t.addText("Imprime1", "text", { "Imprime", "Imprime", "Print" });
    t.addText("Irparapgina1", "text",
              { QStringLiteral("Ir para página ..."), QStringLiteral("Ir a la página ..."),
                "Go to page ..." });
    t.addText("Zoom1", "text", { "Zoom", "Zoom", "Zoom" });
    t.addText("Sair1", "text", { "Sair", "Salir", "Exit" });
    connect(&t, &WindowTranslator::languageChanged, this,
            guard([this](Language language) { applyLanguage(language); }));
}

void TF_Preview::applyLanguage(Language language)
{
    m_texts = &previewTexts(language);
    const int zoom = AdrockComboBox1->currentIndex();
    AdrockComboBox1->clear();
    AdrockComboBox1->addItems(m_texts->zoomItems);
    AdrockComboBox1->setCurrentIndex(zoom);
    ppViewer1->setStatusTexts(m_texts->pageOfPages, m_texts->pagesCounted);
    setWindowTitle(m_texts->title(m_reportName));
    Label2->adjustSize();
    Label3->adjustSize();
}

void TF_Preview::setReportName(const QString &name)
{
    m_reportName = name;
    setWindowTitle(m_texts->title(m_reportName));
}

void TF_Preview::bindHandlers()
{
    const auto click = [this](QAbstractButton *button, void (TF_Preview::*handler)(QObject *)) {
        connect(button, &QAbstractButton::clicked, this,
                guard([this, button, handler](bool) { (this->*handler)(button); }));
    };
    click(B_Sair, &TF_Preview::B_SairClick);
    click(B_Imprime, &TF_Preview::B_ImprimeClick);
    click(SpeedButton3, &TF_Preview::SpeedButton3Click);
    click(SpeedButton4, &TF_Preview::SpeedButton4Click);
    click(SpeedButton5, &TF_Preview::SpeedButton5Click);
    click(SpeedButton6, &TF_Preview::SpeedButton6Click);

    const auto trigger = [this](QAction *item, void (TF_Preview::*handler)(QObject *)) {
        connect(item, &QAction::triggered, this,
                guard([this, item, handler](bool) { (this->*handler)(item); }));
    };
    trigger(Imprime1, &TF_Preview::Imprime1Click);
    trigger(Irparapgina1, &TF_Preview::Irparapgina1Click);
    trigger(Zoom1, &TF_Preview::Zoom1Click);
    trigger(Sair1, &TF_Preview::Sair1Click);

    connect(NumEdit1, &TNumEdit::OnEnter, this, guard([this] { NumEdit1Enter(NumEdit1); }));
    connect(NumEdit1, &TNumEdit::OnExit, this, guard([this] { NumEdit1Exit(NumEdit1); }));
    connect(NumEdit1, &TNumEdit::OnOutOfRange, this,
            guard([this] { NumEdit1OutOfRange(NumEdit1); }));
    connect(ControlEvents::of(NumEdit1), &ControlEvents::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) {
                NumEdit1KeyDown(NumEdit1, key, modifiers);
            }));
    // The user's choice only: selecting an item from code runs no handler.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            guard([this](int) { AdrockComboBox1Change(AdrockComboBox1); }));
    connect(ppViewer1, &ReportViewer::pageChanged, this,
            guard([this](int) { ppViewer1PageChange(ppViewer1); }));
    connect(ppViewer1, &ReportViewer::runningChanged, this,
            guard([this](bool) { updateControls(); }));
    updateControls();
    connect(ppViewer1, &ReportViewer::statusChanged, this,
            guard([this](const QString &) { ppViewer1StatusChange(ppViewer1); }));
    // Pages after the first are produced while the window is idle: a failure there reaches
    // the error window as one raised while the box was entered would.
    connect(ppViewer1, &ReportViewer::generationFailed, this,
            guard([](const QString &message) { throw platform::Error(message.toStdString()); }));
}

void TF_Preview::Execute(platform::report::Report &report)
{
    ppViewer1->setReport(&report);
    updateControls();
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::windowShown()
{
    FormShow(this);
}

void TF_Preview::FormShow(QObject *)
{
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::done(int result)
{
    ppViewer1->stopGeneration();
    Window::done(result);
}

// The preview shows the report: it renders into the viewer even when the report last went to
// a printer or a file.
void TF_Preview::NumEdit1Enter(QObject *)
{
    if (Executed)
        return;
    if (platform::report::Report *report = ppViewer1->report()) {
        try {
            // Closing the window stops the report's statement at once, before its first page.
            const platform::ui::DatabaseWait::Stoppable stoppable(
                [this] { return ppViewer1->isStopRequested(); });
            report->printTo(*ppViewer1);
        } catch (...) {
            // A report that failed before its first page leaves nothing to read: the window
            // goes, and the error is told over the window that asked for it.
            if (ppViewer1->generatedPageCount() == 0)
                QTimer::singleShot(0, this, [this] { reject(); });
            // A run its user stopped has nothing to tell.
            if (ppViewer1->isStopRequested())
                throw platform::SilentAbort();
            throw;
        }
    }
    Executed = true;
}

void TF_Preview::NumEdit1Exit(QObject *Sender)
{
    const int page = pageNumberOf(NumEdit1->GetValue());
    if (!NumEdit1->inRange()) {
        NumEdit1OutOfRange(Sender);
        return;
    }
    ppViewer1->gotoPage(page);
    // A number outside the report shows its first or last page: the box says which. A page
    // that waits for the count stays in the box.
    if (ppViewer1->pendingPage() == 0 && ppViewer1->absolutePageNo() > 0
        && ppViewer1->absolutePageNo() != page)
        NumEdit1->SetValue(ppViewer1->absolutePageNo());
}

void TF_Preview::NumEdit1KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift)
{
    QScrollBar *vertical = ppViewer1->verticalScrollBar();
    QScrollBar *horizontal = ppViewer1->horizontalScrollBar();
    // The bottom position: the page's height less what the scroll area shows of it.
    const auto bottom = [vertical] { return vertical->maximum(); };
    const bool onlyCtrl = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(Sender);
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        break;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        break;
    case Qt::Key_PageDown:
        if (vertical->value() == bottom()) {
            ppViewer1->nextPage();
            vertical->setValue(0);
        } else {
            vertical->setValue(vertical->value() + 10 * vertical->singleStep());
        }
        break;
    case Qt::Key_PageUp:
        if (vertical->value() == 0) {
            ppViewer1->priorPage();
            vertical->setValue(bottom());
        } else {
            vertical->setValue(vertical->value() - 10 * vertical->singleStep());
        }
        break;
    case Qt::Key_Home:
        if (onlyCtrl)
            ppViewer1->firstPage();
        else
            vertical->setValue(0);
        break;
    case Qt::Key_End:
        if (onlyCtrl)
            ppViewer1->lastPage();
        else
            vertical->setValue(bottom());
        break;
    default:
        break;
    }
}

void TF_Preview::NumEdit1OutOfRange(QObject *)
{
    platform::ui::Beep::sound();
    NumEdit1->selectAll();
    // Until the pages are counted the status line says how many are so far.
    if (ppViewer1->isRunning())
        return;
    L_Status->setText(m_texts->pageCount.arg(ppViewer1->pageCount()));
    L_Status->adjustSize();
}

void TF_Preview::ppViewer1PageChange(QObject *)
{
    NumEdit1->SetValue(ppViewer1->absolutePageNo());
    updateControls();
}

// The box accepts the report's pages once they are counted, any page before.
void TF_Preview::updateControls()
{
    const bool running = ppViewer1->isRunning();
    const int page = ppViewer1->absolutePageNo();
    const int count = ppViewer1->pageCount();
    SpeedButton3->setEnabled(page > 1);
    SpeedButton4->setEnabled(page > 1);
    const bool later = running || (page > 0 && page < count);
    SpeedButton5->setEnabled(later);
    SpeedButton6->setEnabled(later);
    const bool printable = !running && ppViewer1->report();
    B_Imprime->setEnabled(printable);
    Imprime1->setEnabled(printable);
    NumEdit1->SetMinValue(1);
    NumEdit1->SetMaxValue(running ? MaxTypedPage : count);
}

void TF_Preview::ppViewer1StatusChange(QObject *)
{
    L_Status->setText(ppViewer1->status());
    L_Status->adjustSize();
}

void TF_Preview::SpeedButton3Click(QObject *)
{
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click(QObject *)
{
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click(QObject *)
{
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click(QObject *)
{
    ppViewer1->lastPage();
}

void TF_Preview::B_ImprimeClick(QObject *)
{
    ppViewer1->print();
}

void TF_Preview::B_SairClick(QObject *)
{
    close();
}

// The items are those of the user's language: the choice is known by its place in the list.
void TF_Preview::AdrockComboBox1Change(QObject *)
{
    const int chosen = AdrockComboBox1->currentIndex();
    if (chosen >= 0 && chosen < int(zoomChoices.size())) {
        const ZoomChoice &choice = zoomChoices[std::size_t(chosen)];
        if (choice.setting == ReportViewer::ZoomSetting::Percentage)
            ppViewer1->setZoomPercentage(choice.percentage);
        else
            ppViewer1->setZoomSetting(choice.setting);
    }
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::Imprime1Click(QObject *)
{
    B_Imprime->click();
}

void TF_Preview::Irparapgina1Click(QObject *)
{
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::Zoom1Click(QObject *)
{
    AdrockComboBox1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::Sair1Click(QObject *)
{
    B_Sair->click();
}

} // namespace framework
