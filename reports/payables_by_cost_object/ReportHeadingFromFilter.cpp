#include "reports/payables_by_cost_object/ReportHeadingFromFilter.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "reports/payables_by_cost_object/CodeChecks.h"
#include "reports/payables_by_cost_object/ReportSql.h"

namespace reports {

namespace {

const QString AllMasculine = QStringLiteral("< Todos >");
const QString AllFeminine = QStringLiteral("< Todas >");

[[noreturn]] void refuse(const char *message)
{
    throw platform::Error(message);
}

// The text a company list shows for a code: its row of the list's own query, or nothing when
// the code is not in the list (a company the session may not see).
QString companyAsListed(const char *listQuery, double code)
{
    platform::db::Query list;
    list.sql().setText(ReportSql::text(listQuery));
    list.open();
    for (list.first(); !list.eof(); list.next())
        if (list.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() == code)
            return list.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    return {};
}

QString codeText(double code)
{
    return QString::number(qint64(code));
}

QString costObjectLabel(double code)
{
    if (code == 0)
        return AllMasculine;
    const QString description = CodeChecks::costObjectDescription(codeText(code));
    if (description.isEmpty())
        refuse("Objeto de Custo inválido !");
    if (!CodeChecks::costObjectActive(codeText(code)))
        refuse("Objeto de Custo não esta Ativo!!");
    return description;
}

QString accountLabel(double code)
{
    if (code == 0)
        return AllMasculine;
    const std::optional<CodeChecks::Account> account = CodeChecks::account(code);
    if (!account)
        refuse("Conta Contábil inexistente!!");
    return account->description;
}

QString kindLabel(const QString &kind)
{
    if (kind.isEmpty() || kind == QLatin1String("0"))
        return AllFeminine;
    const QString description = CodeChecks::kindDescription(kind);
    if (description.isEmpty())
        refuse("Espécie de título não permitida para o usuário! Por favor, verifique!");
    return description;
}

} // namespace

ReportHeading headingFromFilter(const ReportFilter &filter)
{
    ReportHeading heading;
    heading.localCompany = companyAsListed("Q_EmpresaLocal", filter.empresaLocal);
    heading.company = companyAsListed("Q_Empresa", filter.empresa);
    heading.pending = filter.pendentes;
    heading.settled = filter.liquidados;
    heading.costObject = costObjectLabel(filter.objetoCusto);
    heading.account = accountLabel(filter.empenho);
    heading.kind = kindLabel(filter.especie);
    // The index and the supplier are described but not checked again: an unknown code shows
    // an empty description and finds no row.
    heading.index
        = filter.indice.isEmpty() ? AllMasculine : CodeChecks::indexDescription(filter.indice);
    heading.supplier = filter.codigoFornecedor == 0
        ? AllMasculine
        : CodeChecks::supplierDescription(filter.codigoFornecedor);
    heading.periodBasis = filter.periodBasis;
    heading.showTitles = filter.exibirTitulos;
    heading.showCostObjects = filter.exibirObjetosCusto;
    heading.periodStart = filter.dataInicial;
    heading.periodEnd = filter.dataFinal;
    heading.referenceDate = filter.dataBase;
    return heading;
}

// Letters where the code is a number ("usd") are no index either: refused here rather than
// left to the report query's conversion error.
void refuseUnknownIndex(const ReportFilter &filter)
{
    if (!filter.indice.isEmpty() && CodeChecks::indexDescription(filter.indice).isEmpty())
        refuse("Índice inválido !");
}

} // namespace reports
