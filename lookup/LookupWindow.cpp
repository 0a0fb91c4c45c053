/*
 * Sets up the frame of a lookup dialog and the routes that close it. The constructor makes the
 * toolbar, panel and query; a derived window then calls buildOkCancel() and buildMenus(), which
 * create the buttons and menus and connect them. Button and menu entry end in the same handler, so
 * OK and Cancel each have one result whichever way they are chosen.
 */
#include "lookup/LookupWindow.h"

#include "framework/FormLook.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>

namespace lookup {

using framework::toolbarButton;
using platform::ui::ContextMenu;
using platform::ui::guard;

// The toolbar, panel and query get this window as parent, so they are deleted with it.
LookupWindow::LookupWindow(const QString &objectName, QSize clientSize, QWidget *parent)
    : Window(parent)
    , Panel_ToolBar(new platform::ui::ToolBarFrame(this))
    , Panel1(new QWidget(this))
    , Query(new platform::db::Query(this))
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(framework::formFont());
    // A fixed size: a window manager gives a sizeable window a resize bar at its foot.
    setFixedSize(clientSize);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Query->setObjectName(QStringLiteral("Query"));
}

LookupWindow::~LookupWindow() = default;

// Has to run before a derived window adds its own controls, so that these two come first on the
// toolbar.
void LookupWindow::buildOkCancel()
{
    B_OK = toolbarButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = toolbarButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    Panel_ToolBar->addControl(B_OK);
    Panel_ToolBar->addControl(B_Cancela);
    connect(B_OK, &QAbstractButton::clicked, this, guard([this](bool) { B_OKClick(B_OK); }));
    connect(B_Cancela, &QAbstractButton::clicked, this,
            guard([this](bool) { B_CancelaClick(B_Cancela); }));
}

void LookupWindow::buildMenus(const QString &searchCaption)
{
    PopupMenu1 = new ContextMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The object names here are the keys ColumnSearchWindow's translations use, so a rename has to
    // be made in both places.
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), searchCaption,
                                     QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"),
                              QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new ContextMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    connect(OK1, &QAction::triggered, this, guard([this](bool) { OK1Click(OK1); }));
    connect(Cancela1, &QAction::triggered, this, guard([this](bool) { Cancela1Click(Cancela1); }));
    connect(Pesquisar1, &QAction::triggered, this,
            guard([this](bool) { Pesquisar1Click(Pesquisar1); }));
}

void LookupWindow::B_OKClick(QObject *)
{
    done(QDialog::Accepted);
}

void LookupWindow::B_CancelaClick(QObject *)
{
    done(QDialog::Rejected);
}

// Goes to the handler and not through the button, so a disabled "&OK" would not stop the menu
// entry.
void LookupWindow::OK1Click(QObject *Sender)
{
    B_OKClick(Sender);
}

void LookupWindow::Cancela1Click(QObject *Sender)
{
    B_CancelaClick(Sender);
}

} // namespace lookup
