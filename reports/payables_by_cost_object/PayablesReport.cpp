#include "reports/payables_by_cost_object/PayablesReport.h"

#include "data/DatabaseRoutines.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/report/SubReport.h"
#include "reports/payables_by_cost_object/PayablesReportLayout.h"
#include "reports/payables_by_cost_object/ReportSql.h"

namespace reports {

PayablesReport::PayablesReport(platform::db::Query &relatorio, platform::db::Query &subRelatorio)
    : m_relatorio(relatorio)
    , m_subRelatorio(subRelatorio)
    , m_layout(std::make_unique<PayablesReportLayout>(relatorio, subRelatorio))
{
    platform::report::Report &report = m_layout->ppReport2;
    report.beforePrint = [this] { ppReport2BeforePrint(); };
    report.detail().afterPrint = [this] { ppDetailBand1AfterPrint(); };
    report.summary().beforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

PayablesReport::~PayablesReport() = default;

platform::report::Report &PayablesReport::ppReport2()
{
    return m_layout->ppReport2;
}

void PayablesReport::setAccountsLeftOut(const QString &joinedList)
{
    m_layout->setAccountsLeftOut(joinedList);
}

platform::report::Component *PayablesReport::findComponent(const QString &name) const
{
    return m_layout->findComponent(name);
}

// The owner's checks run first: a failing one stops the report before its query opens, so no
// page is produced and the header keeps the previous run's texts.
void PayablesReport::ppReport2BeforePrint()
{
    if (!headingAtStart)
        throw platform::Error("The payables report has no request to print");
    m_heading = headingAtStart();
    m_layout->applyHeading(m_heading);
    // The run that starts the report has just emptied the list of indexes.
    m_indexesRecorded.clear();
    m_anyTitle = false;
}

// Records the index of every row the detail band passes, printed or hidden, in both passes.
// The index-quote table only asks whether a code is present, so a code is written once: the
// database sees one statement per index, not one per row.
void PayablesReport::ppDetailBand1AfterPrint()
{
    platform::db::Field &index = m_relatorio.fieldByName(QStringLiteral("Codigo_Indice"));
    const double code = index.isNull() ? 0 : index.asFloat();
    if (m_indexesRecorded.insert(code).second)
        data::InsereClausulaIn(1, platform::db::Variant::fromDouble(code));
    m_anyTitle = true;
}

// By now every row has passed the detail band, so clause-list key 1 holds all their indexes.
void PayablesReport::ppSummaryBand1BeforePrint()
{
    m_subRelatorio.close();
    m_subRelatorio.sql().clear();
    for (const QString &line : ReportSql::text("Q_SubRelatorio").split(QLatin1Char('\n')))
        m_subRelatorio.sql().add(line);
    m_subRelatorio.paramByName(QStringLiteral("Data")).setAsDate(m_heading.referenceDate);
    m_subRelatorio.open();
    m_subRelatorio.first();
    m_layout->ppSubReport1->setVisible(!m_subRelatorio.isEmpty());
    m_layout->showNoTitleMatched(!m_anyTitle);
}

} // namespace reports
