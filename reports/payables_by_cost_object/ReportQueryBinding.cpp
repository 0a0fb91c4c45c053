/*
 * Turns a ReportFilter into parameter values for the report query. bindReportQuery copies the
 * request field by field and sends two values through the helpers: the period basis becomes a
 * letter, and the session's user name is trimmed and raised. The query is neither opened nor its
 * values checked here, so the caller must do both.
 */
#include "reports/payables_by_cost_object/ReportQueryBinding.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/Query.h"

namespace reports {

using platform::db::Query;

QString periodBasisLetter(int item)
{
    // Indexed by the item of the period-basis choice, so the order must follow it: item 2, due
    // date, gives "V".
    static const char *const letters[] = {"B", "E", "V", "C"};
    return item >= 0 && item < 4 ? QString::fromLatin1(letters[item]) : QString();
}

QString reportUserName()
{
    QString name = data::UsuarioBanco().trimmed();
    // Subtracting 32 ('a' - 'A') raises plain letters only: "josé1" becomes "JOSé1", where
    // QString::toUpper would also change the "é".
    for (QChar &c : name)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return name;
}

void bindReportQuery(Query &query, const ReportFilter &filter)
{
    query.paramByName(QStringLiteral("empresa")).setAsFloat(filter.empresa);
    query.paramByName(QStringLiteral("EMPRESA_LOCAL")).setAsFloat(filter.empresaLocal);
    query.paramByName(QStringLiteral("objeto_custo")).setAsFloat(filter.objetoCusto);
    query.paramByName(QStringLiteral("empenho")).setAsFloat(filter.empenho);
    query.paramByName(QStringLiteral("especie")).setAsString(filter.especie);
    query.paramByName(QStringLiteral("INDICE")).setAsString(filter.indice);
    query.paramByName(QStringLiteral("pendentes"))
        .setAsString(filter.pendentes ? QStringLiteral("S") : QStringLiteral("N"));
    query.paramByName(QStringLiteral("liquidados"))
        .setAsString(filter.liquidados ? QStringLiteral("S") : QStringLiteral("N"));
    query.paramByName(QStringLiteral("data_inicial")).setAsDate(filter.dataInicial);
    query.paramByName(QStringLiteral("data_final")).setAsDate(filter.dataFinal);
    query.paramByName(QStringLiteral("data_base")).setAsDate(filter.dataBase);
    const QString letter = periodBasisLetter(filter.periodBasis);
    if (!letter.isEmpty())
        query.paramByName(QStringLiteral("tipo_data")).setAsString(letter);
    query.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(filter.codigoFornecedor);
    query.paramByName(QStringLiteral("usuario")).setAsString(reportUserName());
}

} // namespace reports
