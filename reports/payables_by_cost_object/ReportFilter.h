#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace reports {

// One request of the payables-by-cost-object report, as the filter screen or the command line
// states it. Codes of 0 and empty texts mean "no filter"; an invalid date is an empty date
// edit. periodBasis is the item of the period-basis choice: 0 settlement, 1 issue, 2 due date,
// 3 creation.
struct ReportFilter
{
    double empresa = 0;
    double empresaLocal = 0;
    double objetoCusto = 0;
    double empenho = 0;
    QString especie;
    QString indice;
    bool pendentes = true;
    bool liquidados = true;
    QDate dataInicial;
    QDate dataFinal;
    QDate dataBase;
    int periodBasis = 2;
    double codigoFornecedor = 0;
    // Account codes to leave out, one per line, as typed.
    QStringList contasDesconsideradas;
    // Print options.
    bool exibirTitulos = true;
    bool exibirObjetosCusto = true;
};

} // namespace reports
