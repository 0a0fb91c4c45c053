#pragma once

#include "platform/ui/Window.h"

class QAction;

namespace platform::db {
class Query;
}
namespace platform::ui {
class ContextMenu;
class SpeedButton;
class ToolBarFrame;
} // namespace platform::ui

namespace lookup {

// What every lookup dialog has: the title "Pesquisa ", a fixed size and the module's font, a
// toolbar that starts with "&OK" and "&Cancela", the search panel Panel1 under it, the query
// behind the grid, the grid's menu PopupMenu1 (search F3, separator, OK1 Enter, Cancela1 Esc)
// and the search panel's menu PopupMenu2.
class LookupWindow : public platform::ui::Window
{
    Q_OBJECT

public:
    ~LookupWindow() override;

    platform::ui::ToolBarFrame *Panel_ToolBar;
    platform::ui::SpeedButton *B_OK;
    platform::ui::SpeedButton *B_Cancela;
    QWidget *Panel1;
    platform::db::Query *Query;
    platform::ui::ContextMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
    platform::ui::ContextMenu *PopupMenu2;

    void B_OKClick(QObject *Sender);
    void B_CancelaClick(QObject *Sender);
    void OK1Click(QObject *Sender);
    void Cancela1Click(QObject *Sender);
    // Each dialog's search.
    virtual void Pesquisar1Click(QObject *Sender) = 0;

protected:
    LookupWindow(const QString &objectName, QSize clientSize, QWidget *parent);

    // "&OK" B_OK and "&Cancela" B_Cancela at the start of the toolbar.
    void buildOkCancel();
    // PopupMenu1 with Pesquisar1 captioned searchCaption, and PopupMenu2 still empty.
    void buildMenus(const QString &searchCaption);
};

} // namespace lookup
