/*
 * Looks up typed codes and reports what their rows say. The description lookups share describe,
 * which hands table, column and key names to BuscaDescricao; costObjectActive and account run
 * their own query on Data_Base with text from ReportSql and bind the code as a parameter. Codes
 * passed as typed text may hold non-numbers, and describe turns the resulting Oracle error into an
 * empty description.
 */
#include "reports/payables_by_cost_object/CodeChecks.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/Query.h"
#include "platform/db/session/Errors.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"

namespace reports::CodeChecks {

using platform::db::Query;
using platform::db::Variant;

namespace {

QString describe(const QString &table, const QString &column, const QString &key,
                 const QString &condition, const Variant &code)
{
    try {
        return data::BuscaDescricao(table, column, key, condition, code).toString();
    } catch (const platform::db::OracleError &error) {
        // "Invalid number" for a typed code: the code column is numeric and the text is no
        // number ("usd" for an index), so no row can have it.
        if (error.code() == platform::db::ora::InvalidNumber)
            return {};
        // Other Oracle errors go on to the caller, so that a failed lookup is not mistaken for an
        // unknown code.
        throw;
    }
}

} // namespace

QString costObjectDescription(const QString &codeText)
{
    return describe(QStringLiteral("TALMO_GER.Objeto_Custo"), QStringLiteral("Descricao"),
                    QStringLiteral("codigo_objeto_custo"), {}, Variant::fromString(codeText));
}

bool costObjectActive(const QString &codeText)
{
    Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(ReportSql::text("cost_object_active"));
    query.paramByName(QStringLiteral("codigo_objeto_custo")).setAsString(codeText);
    query.open();
    // A code without a row counts as active, so false means one thing: a row exists and its Ativo
    // is 0. Whether the code exists is a separate question, put to costObjectDescription.
    return query.isEmpty() || query.fieldByName(QStringLiteral("Ativo")).asFloat() != 0;
}

std::optional<Account> account(double code)
{
    Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(ReportSql::text("account_check"));
    query.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(code);
    query.open();
    // No row gives nullopt, which tells an unknown account apart from one that exists but is
    // inactive.
    if (query.isEmpty())
        return std::nullopt;
    Account found;
    found.description = query.fieldByName(QStringLiteral("descricao")).asString();
    found.active = query.fieldByName(QStringLiteral("ativo")).asFloat() != 0;
    found.financial = query.fieldByName(QStringLiteral("tipo_empenho_financeiro")).asFloat() != 0;
    found.groupCode = query.fieldByName(QStringLiteral("codigo_grupo_empenho")).asFloat();
    return found;
}

QString kindPermissionCondition()
{
    // The user name closes a quoted literal: a quote inside it is doubled so that it stays text.
    QString user = reportUserName();
    user.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The stored text ends inside an open quoted literal and parenthesis, which the last piece
    // closes: user a'b is appended as a''b').
    return ReportSql::text("kind_permission_condition") + user + QStringLiteral("')");
}

QString kindDescription(const QString &kindText)
{
    // The alias E is declared in the table argument, and the column and key names rely on it.
    return describe(QStringLiteral("TALMO_FIN.Especie_Titulo E"), QStringLiteral("E.Descricao"),
                    QStringLiteral("E.codigo_especie"), kindPermissionCondition(),
                    Variant::fromString(kindText));
}

QString indexDescription(const QString &indexText)
{
    return describe(QStringLiteral("TALMO_FIN.Indice"), QStringLiteral("Descricao"),
                    QStringLiteral("codigo_indice"), {}, Variant::fromString(indexText));
}

QString supplierDescription(double code)
{
    return describe(QStringLiteral("TALMO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                    QStringLiteral("CODIGO_FORNECEDOR"), {}, Variant::fromDouble(code));
}

} // namespace reports::CodeChecks
