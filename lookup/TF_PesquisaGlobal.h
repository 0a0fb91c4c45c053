#pragma once

#include "lookup/LookupWindow.h"
#include "platform/db/Variant.h"

#include <QList>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class DataGrid;
}

namespace lookup {

enum class WordSearchMode;

// The oldest single-choice lookup (window F_PesquisaGlobal). The caller writes the statement
// into Query and sets ResultField and WordSearch before Open. With WordSearch on, the
// statement holds a parameter named WordSearch that the dialog fills with a pattern made from
// the search box (wordSearchPattern): the typed text is bound as a value and never becomes
// part of the statement. Every show starts with an empty search box and runs the statement.
// Title clicks re-sort through OrdenaPorColuna. The window itself has no menu: in the search
// panel only Enter (search, then the grid) has a shortcut; the grid's menu has F3, Enter, Esc.
class TF_PesquisaGlobal : public LookupWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // Shows the dialog modally; on OK returns column ResultField (1-based) of the current row
    // and keeps every column of that row in Results; otherwise returns null and leaves Results.
    platform::db::Variant Open();
    // Value index (1-based) of the last confirmed row.
    platform::db::Variant GetResults(int index) const;

    int ResultField = 1;
    bool WordSearch = false;
    QList<platform::db::Variant> Results;

    QLabel *Label1;
    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciado;
    QRadioButton *RadioFinalizado;
    QLineEdit *Word_Search;
    QPushButton *B_Pesquisa;
    platform::ui::DataGrid *DBGrid1;
    QAction *Pesquisar2;

    void DBGrid1DblClick(QObject *Sender);
    void Pesquisar1Click(QObject *Sender) override;
    // Binds the pattern and runs the statement again.
    void B_PesquisaClick(QObject *Sender);
    void Pesquisar2Click(QObject *Sender);
    void DBGrid1TitleClick(int Column);
    void FormShow(QObject *Sender);

protected:
    void windowShown() override;

private:
    void buildLayout();
    void bindPattern();
    WordSearchMode mode() const;
};

} // namespace lookup
