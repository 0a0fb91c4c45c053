#pragma once

#include "erpdb/DemoRandom.h"
#include "erpdb/DemoSink.h"
#include "platform/db/values/Value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace erpdb {

// Fills a new ERP database with a company group's payables, the same for the same seed:
// three companies with their local companies (branches), about 200 suppliers, 40 cost
// objects, 60 accounts in groups, 10 title kinds with per-user grants, 5 indexes with their
// quotes, and titles issued in 2025 and 2026 with cost splits, payments (on the title and
// through bills), conversions and every approval state. Users: TALMO, granted everything, and
// CONSULTA, granted company 1 with its branches and four title kinds.
class DemoData
{
public:
    struct Options
    {
        std::int64_t titles = 5000;
        std::uint64_t seed = 1;
    };
    // Called as titles are written: titles done, titles in all.
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    // The last day with payments, conversions and settlements.
    static constexpr const char *LastPaymentDate = "2026-12-31 00:00:00";

    // Rows go to the sink, table by table as the data is drawn.
    DemoData(DemoSink &sink, Options options);
    ~DemoData();
    DemoData(const DemoData &) = delete;
    DemoData &operator=(const DemoData &) = delete;

    // Writes everything; the caller holds the transaction.
    void generate(const Progress &progress = {});

private:
    struct Payment
    {
        int day;
        std::int64_t cents;
    };
    struct Settlement; // how a title is paid, settled or converted

    void companies();
    void suppliers();
    void costObjects();
    void accounts();
    void kinds();
    void indexes();
    void settlementKinds();
    void titles(const Progress &progress);
    void title(std::int64_t sequence);

    Settlement settlement(int issue, int due, std::int64_t cents);
    std::vector<Payment> spread(std::int64_t total, int count, int firstDay, int issue);
    void costSplit(std::int64_t sequence, std::int64_t cents);
    void payments(std::int64_t sequence, const std::vector<Payment> &payments);
    std::string titleNumber(const std::string &kind, int issue);

    platform::db::values::Value day(int day) const;
    void write(const DemoTable &table, std::initializer_list<platform::db::values::Value> row);

    DemoSink &m_sink;
    Options m_options;
    DemoRandom m_random;
    std::vector<std::string> m_dayTexts; // canonical text of each day, from FirstDayOffset

    std::vector<int> m_headCompanies;
    std::vector<std::vector<int>> m_localCompanies; // per head company, itself included
    int m_supplierCount = 0;
    std::vector<int> m_activeCostObjects;
    std::vector<int> m_costObjects;
    std::vector<int> m_financialAccounts;
    std::vector<int> m_otherAccounts;
    std::vector<std::string> m_kindCodes;
    std::int64_t m_bill = 0;
    std::int64_t m_conversion = 0;
    int m_conversionDay = -1; // of the last conversion, which may take in more titles
};

} // namespace erpdb
