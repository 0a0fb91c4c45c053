#pragma once

#include "lookup/SearchStatement.h"
#include "lookup/pgStyle.h"
#include "platform/db/Variant.h"
#include "platform/ui/Window.h"

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform::db {
class Query;
}
namespace platform::ui {
class ContextMenu;
class DataGrid;
class SpeedButton;
class ToolBarFrame;
} // namespace platform::ui

namespace lookup {

// The single-choice lookup (window F_PesquisaGlobal5): shows a caller's SELECT in a read-only
// grid, lets the user narrow it by one column and re-order it by a clicked title (both by
// rewriting the statement and running it again in the database) and returns the value of one
// column of the row the user confirms. Created once and reused: the search text, the letter
// case and the lists' contents stay from one call to the next; every Open builds the
// statement anew.
//
// Keys: F3 searches and Esc cancels from anywhere; Enter searches in the search box (then the
// grid takes the focus) and confirms elsewhere. A disabled "&Localizar" refuses only clicks.
class TF_PesquisaGlobal5 : public platform::ui::Window
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Runs the statement, shows the dialog modally and returns column ResultField (1-based)
    // of the confirmed row; null when the dialog closed any other way, the result set was
    // empty or the value is null. DefaultField and DefaultOperator (1-based) pick the search
    // column and operator in pgWordSearch mode; OrderField names the initial order column.
    // A failing statement raises the database layer's error to the caller.
    platform::db::Variant Open(const QString &SQL, int ResultField, int DefaultField,
                               int DefaultOperator, pgStyle Style, const QString &OrderField);
    // The right-hand side of the search condition (searchPredicate).
    QString Predicado(const QString &operador, const QString &valor) const;

    platform::ui::ToolBarFrame *Panel_ToolBar;
    platform::ui::SpeedButton *B_OK;
    platform::ui::SpeedButton *B_Cancela;
    QWidget *ToolButton1;
    platform::ui::SpeedButton *B_Localiza;
    platform::ui::SpeedButton *B_Tabela;
    QWidget *Panel1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    platform::ui::DataGrid *DBGrid1;
    platform::db::Query *Query;
    platform::ui::ContextMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
    platform::ui::ContextMenu *PopupMenu2;
    QAction *Localizar1;

    void B_OKClick(QObject *Sender);
    void B_CancelaClick(QObject *Sender);
    void DBGrid1DblClick(QObject *Sender);
    void OK1Click(QObject *Sender);
    void Cancela1Click(QObject *Sender);
    void Pesquisar1Click(QObject *Sender);
    // The search: the condition on the chosen column replaces the previous one and the query
    // runs again. Exactly one row clicks "&OK"; two or more end the user action with a silent
    // abort, the grid back on the first row; none leaves the empty grid.
    void B_LocalizaClick(QObject *Sender);
    void Localizar1Click(QObject *Sender);
    void Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void Word_SearchChange(QObject *Sender);
    void DBGrid1TitleClick(int Column);
    void QueryAfterOpen(platform::db::Query &DataSet);
    void FormShow(QObject *Sender);

protected:
    void windowShown() override;

private:
    void buildLayout();
    void removeLastRowId();

    int m_wordSearch = 0; // 1 when the last Open was in pgWordSearch mode
};

} // namespace lookup
