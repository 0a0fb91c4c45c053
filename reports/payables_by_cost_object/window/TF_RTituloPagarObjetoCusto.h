#pragma once

#include "platform/db/Query.h"
#include "reports/payables_by_cost_object/PayablesReport.h"
#include "reports/payables_by_cost_object/ReportFilter.h"
#include "reports/payables_by_cost_object/window/TCF_RTituloPagarObjetoCusto.h"

#include <QPointer>

namespace lookup {
class TF_PesquisaGlobal5;
}
namespace platform::ui {
class Memo;
}

namespace reports {

// The filter screen of the payables by cost object report (F_RTituloPagarObjetoCusto).
//
// Every code field checks its code when the focus leaves it and writes the description beside
// it; a failed check moves the focus back and raises the field's message (the account and an
// inactive cost object show a warning box and end silently; the supplier keeps the focus where
// the user moved it). F3 in a code field, or the button beside it, opens the single-choice
// lookup and checks the chosen code at once. "&Visualiza" and "&Imprime" both run
// B_VisualizaClick; the report's start repeats the checks of cost object, account and kind,
// and the report query binds its parameters from the controls just before it opens.
class TF_RTituloPagarObjetoCusto : public TCF_RTituloPagarObjetoCusto
{
    Q_OBJECT

public:
    explicit TF_RTituloPagarObjetoCusto(lookup::TF_PesquisaGlobal5 &lookup,
                                        QWidget *parent = nullptr);
    ~TF_RTituloPagarObjetoCusto() override;

    platform::ui::LookupComboBox *DBLookupComboBox2;
    framework::TNumEdit *NumEdit1;
    platform::ui::SpeedButton *b_pesquisaEmpenho;
    QLabel *lbNomeEmpenho;
    QLineEdit *edIndice;
    platform::ui::SpeedButton *b_indice;
    QLabel *labelindice;
    framework::TNumEdit *nedtFornecedor;
    platform::ui::SpeedButton *b_Fornecedor;
    QLabel *lblFornecedor;
    platform::ui::Memo *memDesconsideraContas;
    platform::ui::SpeedButton *SpeedButton3;
    platform::i18n::WindowTranslator *siLang_F_RTituloPagarObjetoCusto;

    platform::db::Query Q_Empresa;
    platform::db::Query Q_EmpresaLocal;
    platform::db::Query Q_Relatorio;
    platform::db::Query Q_SubRelatorio;

    platform::report::Report &ppReport2() { return m_report.ppReport2(); }

    // The request as the controls state it.
    ReportFilter filter() const;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;

    void NumEdit2Exit(QObject *Sender);
    void NumEdit1Exit(QObject *Sender);
    void edEspecieExit(QObject *Sender);
    void edIndiceExit(QObject *Sender);
    void nedtFornecedorExit(QObject *Sender);

    void NumEdit2KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void NumEdit1KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void edEspecieKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void edIndiceKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void nedtFornecedorKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);

    void SpeedButton1Click(QObject *Sender);
    void b_pesquisaEmpenhoClick(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void b_indiceClick(QObject *Sender);
    void b_FornecedorClick(QObject *Sender);
    void SpeedButton3Click(QObject *Sender);

    void Q_RelatorioBeforeOpen(platform::db::Query &DataSet);
    // The report's start: repeats the checks of cost object, account and kind (a failure
    // stops the report) and answers the header's texts from the controls.
    ReportHeading ppReport2BeforePrint();

private:
    void buildLayout();
    void buildTranslator();
    void bindHandlers();
    // Stops "&Visualiza" and "&Imprime" on a request without its dates or with an account line
    // that is no number, the focus on the field that lacks it.
    void refuseAnIncompleteRequest();
    // Opens the single-choice lookup as every field of the screen does (pgWordSearch).
    platform::db::Variant pesquisa(const QString &sql, int resultField, int defaultField,
                                   const QString &orderField);

    // The module's shared lookup; LibExit may release it while this window stays open.
    QPointer<lookup::TF_PesquisaGlobal5> m_lookup;
    PayablesReport m_report;
};

} // namespace reports
