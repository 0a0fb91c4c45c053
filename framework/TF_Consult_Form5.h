#pragma once

#include "framework/TF_Single_Form5.h"

class QPrintDialog;

namespace platform::ui {
class DataGrid;
}

namespace framework {

// The base of consultation windows: "&Localizar", "&Detalhes", "&Imprime" and a hidden
// "&Gráfico", a printer dialog, and the sort of a data grid by a clicked column title.
// "&Detalhes" and "&Imprime" have no action here; concrete windows bind their own.
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QWidget *ToolButton1;
    platform::ui::SpeedButton *B_Localiza;
    platform::ui::SpeedButton *b_detalhe;
    platform::ui::SpeedButton *b_imprime;
    platform::ui::SpeedButton *b_grafico;
    QPrintDialog *PrintDialog1;

    // The window takes the focus, so the control that had it runs its exit handling (field
    // validation) first; an error there is reported and the action goes on. Descendants call
    // it first and then do their own action.
    virtual void B_LocalizaClick(QObject *Sender);
    // Meant for the title clicks of data grids in descendant layouts: re-sorts the grid's
    // query by the clicked column (titleSortLines) and opens it again, with the hourglass
    // cursor meanwhile. A grid without a query is left alone. When the query fails to open,
    // the error goes on and the query stays closed with the new text.
    virtual void CliqueTitulo(platform::ui::DataGrid *Grid, int Column);

private:
    void buildLayout();
};

} // namespace framework
