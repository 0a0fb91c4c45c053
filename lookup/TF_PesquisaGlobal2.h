#pragma once

#include "lookup/SearchStatement.h"
#include "lookup/pgStyle.h"
#include "platform/db/Variant.h"
#include "platform/ui/Window.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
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

// The earlier single-choice lookup (window F_PesquisaGlobal2): the statement, search and sort
// of TF_PesquisaGlobal5 without its refinements. The operator list starts with "Contendo";
// there is no initial order; ROWID columns stay visible and searchable; a search never counts
// rows, so it never confirms the dialog by itself and Enter in the search panel always moves
// the focus to the grid afterwards. "&Pesquisar" in the search panel starts the search.
class TF_PesquisaGlobal2 : public platform::ui::Window
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // As TF_PesquisaGlobal5::Open without the order column.
    platform::db::Variant Open(const QString &SQL, int ResultField, int DefaultField,
                               int DefaultOperator, pgStyle Style);
    QString Predicado(const QString &operador, const QString &valor) const;

    platform::ui::ToolBarFrame *Panel_ToolBar;
    platform::ui::SpeedButton *B_OK;
    platform::ui::SpeedButton *B_Cancela;
    QWidget *ToolButton1;
    platform::ui::SpeedButton *B_Tabela;
    QWidget *Panel1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Word_Search;
    QPushButton *B_Pesquisa;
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
    void B_PesquisaClick(QObject *Sender);
    void Localizar1Click(QObject *Sender);
    void Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void DBGrid1KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void DBGrid1TitleClick(int Column);
    void FormShow(QObject *Sender);

    void setVisible(bool visible) override;

protected:
    void windowShown() override;

private:
    void buildLayout();
};

} // namespace lookup
