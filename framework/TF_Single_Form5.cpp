/*
 * Gives a window its exit button, Esc menu item and Enter navigation, and holds FormCreate back
 * until the concrete object exists. The constructor builds the controls and posts an event; that
 * event or the first setVisible(true), whichever comes first, reaches raiseCreate, where m_created
 * lets only one call through. Key presses go from keyPreviewEvent to FormKeyPress, and a key
 * cleared there is reported as consumed. Both ways out meet in B_SairClick, because the menu item
 * clicks the button instead of closing the window itself.
 */
#include "framework/TF_Single_Form5.h"

#include "framework/FormLook.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace framework {

using platform::ui::ContextMenu;
using platform::ui::guard;
using platform::ui::guarded;

namespace {

constexpr char16_t carriageReturn = 13;

// Posted at construction: the concrete window is complete once the event loop delivers it.
QEvent::Type createdEventType()
{
    // registerEventType gives out a new number on each call, so the static keeps one value for
    // both posting and comparing.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool isMemo(const QWidget *control)
{
    return qobject_cast<const QPlainTextEdit *>(control)
        || qobject_cast<const QTextEdit *>(control);
}

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
    , B_Sair(nullptr)
    , PopupMenu3(nullptr)
    , Sair1(nullptr)
{
    buildLayout();
    // The event queue takes ownership of the event. A direct FormCreate call here would run this
    // class's version, since virtual calls in a constructor do not reach descendants.
    QCoreApplication::postEvent(this, new QEvent(createdEventType()));
}

TF_Single_Form5::~TF_Single_Form5()
{
    // An exception that escapes a destructor ends the program, so the handler runs inside guarded.
    guarded([this] { FormDestroy(this); });
}

// | element    | properties                                                               |
// | window     | sizeable; system menu and minimise; font colour black; key preview;      |
// |            | context menu PopupMenu3; FormCreate, FormDestroy, FormKeyPress, FormShow |
// | B_Sair     | in ToolBar1 at left 1, 65 x 26, "&Sair", hint "Fechar a tela" (shown),   |
// |            | navy bold; click B_SairClick                                             |
// | PopupMenu3 | Sair1: "&Sair", shortcut Esc, click Sair1Click                           |
void TF_Single_Form5::buildLayout()
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    // The base constructor fixed the size at 398 x 210, which sets the minimum and maximum alike;
    // both limits have to be lifted before the window can be resized.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    // This replaces the whole set of flags. CustomizeWindowHint switches off the default title bar
    // buttons, so a descendant that wants maximise has to add its hint afterwards.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setKeyPreview(true);

    B_Sair = toolbarButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a tela"), ToolbarGlyph::Exit);
    Panel_ToolBar->addControl(B_Sair);

    PopupMenu3 = new ContextMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu3);

    connect(B_Sair, &QAbstractButton::clicked, this, guard([this](bool) { B_SairClick(B_Sair); }));
    connect(Sair1, &QAction::triggered, this, guard([this](bool) { Sair1Click(Sair1); }));
}

bool TF_Single_Form5::event(QEvent *event)
{
    if (event->type() == createdEventType()) {
        raiseCreate();
        return true;
    }
    return TF_Global_Form5::event(event);
}

void TF_Single_Form5::raiseCreate()
{
    if (m_created)
        return;
    // Set before the call, because FormCreate processes pending events and the posted creation
    // event can arrive while it is still running.
    m_created = true;
    guarded([this] { FormCreate(this); });
}

bool TF_Single_Form5::keyPreviewEvent(QKeyEvent *event)
{
    QChar key = typedCharacter(event);
    if (key.isNull())
        return false;
    FormKeyPress(this, key);
    return key.isNull();
}

void TF_Single_Form5::setVisible(bool visible)
{
    // Creation comes before the first show, never inside it (FormCreate lets pending events
    // run).
    if (visible)
        raiseCreate();
    TF_Global_Form5::setVisible(visible);
}

void TF_Single_Form5::windowShown()
{
    FormShow(this);
}

void TF_Single_Form5::FormCreate(QObject *)
{
    platform::ui::ModuleApplication::processMessages();
}

void TF_Single_Form5::FormShow(QObject *) { }

void TF_Single_Form5::FormDestroy(QObject *) { }

QChar TF_Single_Form5::typedCharacter(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QChar(carriageReturn);
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

void TF_Single_Form5::FormKeyPress(QObject *, QChar &Key)
{
    EnterKeyPress(*this, Key);
}

void TF_Single_Form5::EnterKeyPress(platform::ui::Window &form, QChar &Key)
{
    if (Key != QChar(carriageReturn))
        return;
    QWidget *control = form.activeControl();
    if (auto *grid = qobject_cast<platform::ui::DataGrid *>(control)) {
        const int column = grid->selectedColumn();
        // With 4 fields, column 1 moves to 2 and column 3 wraps to 0. Key is not cleared on this
        // path, so keyPreviewEvent returns false and the grid still receives the Enter.
        grid->setSelectedColumn(column >= grid->fieldCount() - 1 ? 0 : column + 1);
        return;
    }
    if (isMemo(control))
        return;
    Key = QChar();
    form.selectNextControl();
}

void TF_Single_Form5::B_SairClick(QObject *)
{
    close();
}

void TF_Single_Form5::Sair1Click(QObject *)
{
    // click() does nothing on a disabled button, so disabling B_Sair blocks Esc as well.
    B_Sair->click();
}

} // namespace framework
