/*
 * Feeds the report engine a data set of a chosen length without storing its rows: the cursor is a
 * row number and an end flag, and values are worked out from that number when asked for. Opening
 * puts the cursor on row 0, next moves it on, and fieldValue maps a column name to a field and
 * computes it. The same row and column give the same value on every pass.
 */
#include "bench/report/GeneratedPipeline.h"

#include "platform/core/Error.h"
#include "platform/report/DisplayFormat.h"

#include <QDate>

namespace bench {

enum class GeneratedPipeline::Field {
    Approval,
    CostObject,
    CostObjectName,
    Account,
    AccountName,
    Date,
    Company,
    Sequence,
    Kind,
    Number,
    Supplier,
    Payee,
    DueDate,
    Pending,
    Settled,
    Value,
    PeriodStart,
    PeriodEnd,
    BaseDate,
};

GeneratedPipeline::GeneratedPipeline(int rowCount)
    : m_rowCount(rowCount)
{
    const std::pair<const char *, Field> names[] = {
        { "DESCRICAO_SITUACAO_APROVACAO", Field::Approval },
        { "CODIGO_OBJETO_CUSTO", Field::CostObject },
        { "DESCRICAO_OBJETO_CUSTO", Field::CostObjectName },
        { "CODIGO_EMPENHO", Field::Account },
        { "DESCRICAO_EMPENHO", Field::AccountName },
        { "DATA", Field::Date },
        { "CODIGO_EMPRESA", Field::Company },
        { "SEQUENCIAL_TITULO_PAGAR", Field::Sequence },
        { "CODIGO_ESPECIE", Field::Kind },
        { "NUMERO_TITULO", Field::Number },
        { "CODIGO_FORNECEDOR", Field::Supplier },
        { "FAVORECIDO", Field::Payee },
        { "DATA_VENCIMENTO", Field::DueDate },
        { "VALOR_PENDENTE", Field::Pending },
        { "VALOR_LIQUIDADO", Field::Settled },
        { "VALOR", Field::Value },
        { "DATA_INICIAL", Field::PeriodStart },
        { "DATA_FINAL", Field::PeriodEnd },
        { "DATA_BASE", Field::BaseDate },
    };
    // Keys are in upper case because fieldValue converts the name it is given before looking it
    // up.
    for (const auto &[name, field] : names)
        m_fields.insert(QString::fromLatin1(name), field);
}

void GeneratedPipeline::open()
{
    first();
}

void GeneratedPipeline::close() noexcept
{
    m_eof = true;
}

void GeneratedPipeline::first()
{
    m_row = 0;
    m_eof = m_rowCount == 0;
}

void GeneratedPipeline::next()
{
    // The row number never passes the last row: with 3 rows the third call leaves m_row at 2 and
    // sets m_eof.
    if (m_row + 1 < m_rowCount)
        ++m_row;
    else
        m_eof = true;
}

bool GeneratedPipeline::eof() const
{
    return m_eof;
}

bool GeneratedPipeline::isEmpty()
{
    return m_rowCount == 0;
}

QVariant GeneratedPipeline::fieldValue(const QString &name) const
{
    const auto found = m_fields.constFind(name.toUpper());
    if (found == m_fields.constEnd())
        throw platform::Error("Field '" + name.toStdString() + "' not found");
    const int r = m_row;
    // Multiplying first gives three runs of nearly equal length: of 1000 rows, 0 to 333 get 0, 334
    // to 666 get 1 and the rest 2. The result stays a valid index because m_row is below
    // m_rowCount, which must not be zero here.
    const int approval = r * 3 / m_rowCount;
    const int costObject = r / 400;
    const int account = r / 20;
    const QDate start(2024, 1, 1);
    switch (*found) {
    case Field::Approval:
        return QStringList({ "APROVADO", "PENDENTE DE APROVAÇÃO", "REPROVADO" })[approval];
    case Field::CostObject:
        return costObject;
    case Field::CostObjectName:
        return QStringLiteral("OBJETO DE CUSTO %1 - MANUTENÇÃO").arg(costObject);
    case Field::Account:
        return account;
    case Field::AccountName:
        return QStringLiteral("CONTA %1 - FORNECEDORES NACIONAIS").arg(account);
    case Field::Date:
        return start.addDays(r % 365);
    case Field::Company:
        return 1 + r % 3;
    case Field::Sequence:
        return 100000 + r;
    case Field::Kind:
        return QStringLiteral("NF");
    case Field::Number:
        // Row 14 gives "NF-14 PARCELA 3 DE 12", row 15 just "15/A".
        return r % 7 == 0 ? QStringLiteral("NF-%1 PARCELA %2 DE 12").arg(r).arg(1 + r % 12)
                          : QStringLiteral("%1/A").arg(r);
    case Field::Supplier:
        return 500 + r % 900;
    case Field::Payee:
        return QStringLiteral("FORNECEDOR DE SERVIÇOS %1 LTDA").arg(r % 900);
    case Field::DueDate:
        return start.addDays(30 + r % 365);
    case Field::Pending:
        return (r % 5 == 0) ? 0.0 : (r % 97) * 10.25 + 0.05;
    case Field::Settled:
        return (r % 11 == 0) ? -12.5 : (r % 31) * 3.33;
    case Field::Value:
        // Computed apart from the two amounts above, without the 0.05, the zeros or the negatives:
        // row 98 has 10.30 pending and 16.65 settled, but a value of 26.90.
        return (r % 97) * 10.25 + (r % 31) * 3.33;
    case Field::PeriodStart:
        return start;
    case Field::PeriodEnd:
        return QDate(2024, 12, 31);
    case Field::BaseDate:
        return QDate(2025, 1, 15);
    }
    return QVariant();
}

QString GeneratedPipeline::displayText(const QString &name) const
{
    return platform::report::DisplayFormat().format(fieldValue(name));
}

} // namespace bench
