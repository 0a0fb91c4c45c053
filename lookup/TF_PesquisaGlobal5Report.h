#pragma once

#include "lookup/ColumnSearchWindow.h"
#include "lookup/TF_PesquisaGlobal5ReportCellDelegate.h"
#include "lookup/TF_PesquisaGlobal5ReportColumns.h"
#include "lookup/pgStyle.h"
#include "platform/db/Variant.h"

#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;

namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
class SpeedButton;
} // namespace platform::ui

namespace lookup {

// What the caller of the multi-choice lookup fills before each call.
struct TParametrosPesquisa
{
    QString Sql; // the caller's SELECT
    int ResultField = 1; // 1-based among the data columns (all but SEL)
    int DefaultField = 2; // 1-based in the search column list
    int DefaultOperator = 3; // 1-based in the operator list ("Contendo")
    QString nomeCampoAtivo; // the active-flag column, in upper case; empty for none
    pgStyle Style = pgWordSearch; // carried, not consulted: the search panel always shows
    bool utilizaMultiplasSelecao = false;

    bool operator==(const TParametrosPesquisa &) const = default;
};

// The multi-choice lookup (window F_PesquisaGlobal5Report): runs a caller's SELECT as a derived
// table, narrows it by one column and by an active/inactive flag (both by rewriting the
// statement and running it again in the database), lets the user tick rows in a check-box
// column and returns the chosen codes. The ticks edit only the query's in-memory rows.
//
// The caller fills parametrosPesquisa and calls Open; the record goes back to its defaults
// after every call, however it ends. Created once and reused: the search text and the letter
// case stay from one call to the next.
class TF_PesquisaGlobal5Report : public ColumnSearchWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    // Shows the dialog modally. On OK a new list: single mode the current row's ResultField
    // value; multiple selection the only row when there is exactly one, else every row whose
    // SEL is 1 in the statement's order (empty when none is). nullptr when the user cancels
    // or when setting the dialog up, running the statement or building the list fails.
    std::unique_ptr<QStringList> Open();
    // Writes the five base lines of the statement and runs it.
    void MontaConsulta();
    void LimpaParametros();

    QWidget *pnlAtivo;
    QCheckBox *chkAtivos;
    QCheckBox *chkInativos;
    platform::ui::DataGrid *cxGrid1;
    QWidget *pnlMultiplasSelecao;
    platform::ui::SpeedButton *b_SelecionarTodos;
    platform::ui::SpeedButton *b_DesmarcarTodos;
    platform::ui::SpeedButton *b_InverterSelecao;

    // The search: exactly one row clicks "&OK"; two or more end the user action with a silent
    // abort, the grid back on the first row; none leaves the empty grid.
    void B_LocalizaClick(QObject *Sender) override;
    void chkAtivosClick(QObject *Sender);
    void chkInativosClick(QObject *Sender);
    void cxGrid1DBTableView1DblClick(QObject *Sender);
    // The row colours: the focused row white on navy; rows whose flag is not 1 in red while
    // the active filter shows; black on the grid's base colour otherwise.
    CellColours cxGrid1DBTableView1CustomDrawCell(const QModelIndex &cell) const;
    void b_SelecionarTodosClick(QObject *Sender);
    void b_DesmarcarTodosClick(QObject *Sender);
    void b_InverterSelecaoClick(QObject *Sender);
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    bool FormCloseQuery(QObject *Sender, int ModalResult);
    void QueryAfterOpen(platform::db::Query &DataSet);

protected:
    void windowShown() override;
    bool closeQuery(int result) override;

private:
    void buildLayout();
    void applyColumnPlan();
    void applyColumnModes();
    // Steps 1 to 5 of the search; false when the state boxes stopped it.
    bool runSearch();
    void tickEveryRow(const std::function<bool(bool ticked)> &tick);
    std::unique_ptr<QStringList> chosenCodes();
    bool activeFilterShown() const;

    ReportColumnPlan m_columns;
};

} // namespace lookup
