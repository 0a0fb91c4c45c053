#pragma once

#include "framework/TF_Single_Form5.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QWidget;

namespace platform::db {
class Query;
}
namespace platform::report {
class Label;
class Report;
} // namespace platform::report
namespace platform::ui {
class DataGrid;
class SpeedButton;
} // namespace platform::ui

namespace framework {

class DataSourcePipeline;
class ShortDateDelegate;

// The accounting inconsistency window: the inconsistencies a failed accounting posting left
// in TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO, in a grid with their count in the footer, and
// "&Imprime" printing them as a list headed by the current company and the server's day.
// Its query opens when the window is constructed; the error handler creates the window for
// one display and releases it afterwards.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // The report heading's company name and period.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    platform::ui::SpeedButton *B_Imprime;
    platform::db::Query *Q_Inconsistencia;
    platform::ui::DataGrid *cxGrid1;
    // The footer's row count under the company column ("Total:,0").
    QLabel *cxGrid1Total;
    std::unique_ptr<DataSourcePipeline> Q_Relatorio;
    std::unique_ptr<platform::report::Report> Relatorio;
    platform::report::Label *pplbEmpresa;
    platform::report::Label *pplbPeriodo;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void RelatorioBeforePrint(QObject *Sender);
    void B_ImprimeClick(QObject *Sender);

private:
    void buildLayout();
    void Q_InconsistenciaAfterOpen();
    void updateTotal();

    ShortDateDelegate *m_dateDelegate = nullptr;
};

// The module-wide reference the error handler creates the window into.
extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

} // namespace framework
