#pragma once

#include "reports/payables_by_cost_object/ReportHeading.h"

#include <functional>
#include <memory>
#include <set>

namespace platform::db {
class Query;
}
namespace platform::report {
class Component;
class Report;
} // namespace platform::report

namespace reports {

class PayablesReportLayout;

// ppReport2: the banded report of the payables by cost object over the report query
// (Q_Relatorio) with the index-quote child report over Q_SubRelatorio.
class PayablesReport
{
public:
    PayablesReport(platform::db::Query &relatorio, platform::db::Query &subRelatorio);
    ~PayablesReport();
    PayablesReport(const PayablesReport &) = delete;
    PayablesReport &operator=(const PayablesReport &) = delete;

    platform::report::Report &ppReport2();

    // The run handler's list of accounts left out, joined by " - "; empty hides its label.
    void setAccountsLeftOut(const QString &joinedList);

    // Asked at every report start (ppReport2BeforePrint): the owner repeats its checks (a
    // throw stops the report before any page) and answers what the header shows.
    std::function<ReportHeading()> headingAtStart;

    // A component of the report or of its index-quote table by its designer name, or null.
    platform::report::Component *findComponent(const QString &name) const;

private:
    void ppReport2BeforePrint();
    void ppDetailBand1AfterPrint();
    void ppSummaryBand1BeforePrint();

    platform::db::Query &m_relatorio;
    platform::db::Query &m_subRelatorio;
    std::unique_ptr<PayablesReportLayout> m_layout;
    ReportHeading m_heading; // of the running report
    std::set<double> m_indexesRecorded; // under the clause list's key 1 since the run began
    bool m_anyTitle = false; // whether a row has passed the detail band in this run
};

} // namespace reports
