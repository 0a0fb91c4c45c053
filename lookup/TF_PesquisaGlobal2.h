#pragma once

#include "lookup/LetterCaseChoice.h"
#include "lookup/LookupWindow.h"
#include "lookup/SearchStatement.h"
#include "lookup/pgStyle.h"
#include "platform/db/Variant.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class DataGrid;
class SpeedButton;
} // namespace platform::ui

namespace lookup {

// The earlier single-choice lookup (window F_PesquisaGlobal2): the statement, search and sort
// of TF_PesquisaGlobal5 without its refinements. The operator list starts with "Contendo";
// there is no initial order; ROWID columns stay visible and searchable; a search never counts
// rows, so it never confirms the dialog by itself and Enter in the search panel always moves
// the focus to the grid afterwards. "&Pesquisar" in the search panel starts the search.
class TF_PesquisaGlobal2 : public LookupWindow, public LetterCaseChoice
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // As TF_PesquisaGlobal5::Open without the order column.
    platform::db::Variant Open(const QString &SQL, int ResultField, int DefaultField,
                               int DefaultOperator, pgStyle Style);
    QString Predicado(const QString &operador, const QString &valor) const;

    QWidget *ToolButton1;
    platform::ui::SpeedButton *B_Tabela;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Word_Search;
    QPushButton *B_Pesquisa;
    platform::ui::DataGrid *DBGrid1;
    QAction *Localizar1;

    void DBGrid1DblClick(QObject *Sender);
    void Pesquisar1Click(QObject *Sender) override;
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
