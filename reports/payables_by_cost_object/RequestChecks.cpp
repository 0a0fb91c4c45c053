/*
 * Finds the first reason to turn down a report request and words it in the user's language.
 * refusalOf tests the dates and the account lines in a fixed order and returns at the first
 * failure, so a result carries one field and one message. The messages are stored as triples and
 * picked when the refusal is built.
 */
#include "reports/payables_by_cost_object/RequestChecks.h"

#include "platform/core/NumberText.h"
#include "platform/i18n/InterfaceLanguage.h"

#include <array>

namespace reports {

namespace {

using Texts = std::array<const char *, 3>; // Portuguese, Spanish, English

const Texts noPeriodStart { "Período: informe a data inicial.",
                            "Período: informe la fecha inicial.", "Period: enter the start date." };
const Texts noPeriodEnd { "Período: informe a data final.", "Período: informe la fecha final.",
                          "Period: enter the end date." };
// Here %1 takes the start date and %2 the end date, so each translation must keep both markers.
const Texts periodReversed { "Período: a data inicial (%1) é posterior à data final (%2).",
                             "Período: la fecha inicial (%1) es posterior a la fecha final (%2).",
                             "Period: the start date (%1) is after the end date (%2)." };
const Texts noBaseDate { "Data Base: informe a data.", "Fecha Base: informe la fecha.",
                         "Base Date: enter the date." };
const Texts accountNotANumber {
    "Desconsidera Contas, linha %1: '%2' não é um código de conta. Informe um código por linha, "
    "só com algarismos.",
    "Excluir Cuentas, línea %1: '%2' no es un código de cuenta. Informe un código por línea, "
    "solo con dígitos.",
    "Leave Out Accounts, line %1: '%2' is not an account code. Enter one code per line, digits "
    "only."
};

QString text(const Texts &texts)
{
    // The index must be 0, 1 or 2 in the order of Texts, since operator[] does not check its
    // range.
    return QString::fromUtf8(
        texts[std::size_t(platform::i18n::languageIndex(platform::i18n::interfaceLanguage()))]);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

std::optional<RequestRefusal> refusalOf(const ReportFilter &request)
{
    using Field = RequestRefusal::Field;
    if (!request.dataInicial.isValid())
        return RequestRefusal { Field::PeriodStart, 0, text(noPeriodStart) };
    if (!request.dataFinal.isValid())
        return RequestRefusal { Field::PeriodEnd, 0, text(noPeriodEnd) };
    // Both dates are valid by this point, so the comparison is meaningful. Equal dates pass, which
    // allows a period of one day.
    if (request.dataInicial > request.dataFinal)
        return RequestRefusal {
            Field::PeriodStart, 0,
            text(periodReversed).arg(dateText(request.dataInicial), dateText(request.dataFinal))
        };
    const QStringList &accounts = request.contasDesconsideradas;
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        // A code that is no account stays allowed: it leaves out nothing.
        if (!accounts[i].trimmed().isEmpty() && !platform::parseNumber(accounts[i].toStdString()))
            return RequestRefusal {
                Field::AccountsLeftOut, int(i + 1),
                text(accountNotANumber).arg(QString::number(i + 1), accounts[i])
            };
    }
    if (!request.dataBase.isValid())
        return RequestRefusal { Field::BaseDate, 0, text(noBaseDate) };
    return std::nullopt;
}

} // namespace reports
