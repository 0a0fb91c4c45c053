// The report query, the company lists and the index quotes, run unchanged on the fixture
// database; the expected rows were worked out by hand from tests/acceptance/fixture.sql.
#include "support/erp/ErpFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"
#include "reports/payables_by_cost_object/ReportFilter.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"

#include <algorithm>
#include <functional>
#include <map>

using namespace acceptance;

namespace {

// Reads the statement from the report's own sql folder, so the tests run the text the report uses
// and not a copy. The name is given without folder or extension: "Q_Relatorio" becomes
// reports/payables_by_cost_object/sql/Q_Relatorio.sql.
QString reportText(const char *name)
{
    return ErpFixture::sourceText(
        QStringLiteral("reports/payables_by_cost_object/sql/%1.sql").arg(name));
}

// The request "June 2026, reference date 30/06/2026, everything", as the screen states it.
reports::ReportFilter june()
{
    // Only the three dates are set and the other fields keep their defaults, which have to let
    // both pending and settled rows through: the cases that switch one of them off start from this
    // filter.
    reports::ReportFilter filter;
    filter.dataInicial = QDate(2026, 6, 1);
    filter.dataFinal = QDate(2026, 6, 30);
    filter.dataBase = QDate(2026, 6, 30);
    return filter;
}

// A report row cut to what identifies it: title, type, cost object, account and amounts.
struct Line
{
    // The amounts stay text as textOf gives it, so they are compared exactly, with no rounding,
    // and a null is the word "NULL".
    QString title, type, costObject, account, pending, settled, total;
    bool operator==(const Line &) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Line; without it a failed comparison would print raw bytes.
void PrintTo(const Line &l, std::ostream *out)
{
    *out << l.title.toStdString() << '/' << l.type.toStdString() << " obj "
         << l.costObject.toStdString() << " acc " << l.account.toStdString() << ": "
         << l.pending.toStdString() << ' ' << l.settled.toStdString() << ' '
         << l.total.toStdString();
}

// The lines of June, by title and type.
const Line t1a{"1001", "P", "10", "100", "30", "0", "30"};
// Title 1001 is divided between two cost objects, 30 on object 10 and 70 on object 20, so its two
// lines differ in object and account but not in type.
const Line t1b{"1001", "P", "20", "200", "70", "0", "70"};
const Line t2l{"2002", "L", "10", "100", "0", "50", "50"};
// Together with t2l this makes up the whole of title 2002: 50 paid and 150 open give the 200 that
// is expected as one pending row when the reference date lies before the payment.
const Line t2p{"2002", "P", "10", "100", "150", "0", "150"};
const Line t3{"3003", "L", "NULL", "NULL", "0", "80", "80"};
const Line t8{"8008", "L", "NULL", "NULL", "0", "10", "10"};
const Line t10{"1010", "P", "20", "300", "23.33", "0", "23.33"};

// GoogleTest builds a new object of this class for each test, so erp and columns start anew every
// time. Tests ask either for rows(), the full result as text, or for lines(), the same result cut
// down to what the filter cases compare.
class ReportQueryTest : public ::testing::Test
{
protected:
    // The report query opened as the report opens it: bound by the module from the request.
    Rows rows(const reports::ReportFilter &filter)
    {
        // The query names no connection. It reaches the database through the "Data_Base" alias,
        // which is why a test can change the user by giving that alias another session.
        platform::db::Query query;
        query.sql().setText(reportText("Q_Relatorio"));
        // The order matters: the text has to be in place before the module binds the request to
        // it, and open() runs with the values bound by then.
        reports::bindReportQuery(query, filter);
        query.open();
        // The filter tests call this many times on one fixture; without the clear the names of
        // each run would be added to those of the run before.
        columns.clear();
        for (platform::db::Field *field : query.fields())
            columns.append(field->fieldName());
        Rows result;
        for (query.first(); !query.eof(); query.next()) {
            Row row;
            for (platform::db::Field *field : query.fields())
                row.append(textOf(field->value(), field->dataType()));
            result.push_back(row);
        }
        return result;
    }
    std::vector<Line> lines(const reports::ReportFilter &filter)
    {
        std::vector<Line> result;
        // The positions follow the column list checked in FullRequestInReportOrder: 7 is
        // NUMERO_TITULO, 12 TIPO, 0 CODIGO_OBJETO_CUSTO, 2 CODIGO_EMPENHO and 18 to 20 the three
        // amounts. A column added or moved in the statement has to be followed here.
        for (const Row &r : rows(filter))
            result.push_back({r[7], r[12], r[0], r[2], r[18], r[19], r[20]});
        return result;
    }
    // Rows of equal order keys may come in any order: compare as sorted lists.
    static std::vector<Line> sorted(std::vector<Line> lines)
    {
        // The amounts are no part of the key, so two lines equal in title, type, object and
        // account could end up in either order. No expected list holds such a pair; a new case
        // with one would need the amounts in the key too.
        std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            return std::tie(a.title, a.type, a.costObject, a.account)
                < std::tie(b.title, b.type, b.costObject, b.account);
        });
        return lines;
    }

    ErpFixture erp;
    QStringList columns;
};

TEST_F(ReportQueryTest, FullRequestInReportOrder)
{
    // The local variable hides the member function of the same name from its own declaration on,
    // hence the this->.
    const Rows rows = this->rows(june());
    EXPECT_EQ(columns,
              (QStringList{"CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", "CODIGO_EMPENHO",
                           "DESCRICAO_EMPENHO", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA",
                           "CODIGO_ESPECIE", "NUMERO_TITULO", "CODIGO_FORNECEDOR", "FAVORECIDO",
                           "DATA", "DATA_VENCIMENTO", "TIPO", "CODIGO_INDICE",
                           "DESCRICAO_SITUACAO_APROVACAO", "DATA_INICIAL", "DATA_FINAL",
                           "DATA_BASE", "VALOR_PENDENTE", "VALOR_LIQUIDADO", "VALOR"}));
    const Row dates{"2026-06-01", "2026-06-30", "2026-06-30"};
    // Builds a full row of 21 columns: 15 of the title, the three dates of the request, which are
    // the same on every row, and three amounts.
    auto row = [&](Row head, Row amounts) { return head + dates + amounts; };
    // The order is part of the check. Approved rows come before those not approved, and among the
    // approved ones the cost object rises with the rows without one at the end: 10, 20, 20, NULL,
    // NULL.
    const Rows expected = {
        row({"10", "ADMINISTRATIVO", "100", "ENERGIA", "1", "1", "DP", "1001", "1", "FORNECEDOR A",
             "2026-06-01", "2026-06-15", "P", "2", "Aprovados"},
            {"30", "0", "30"}),
        row({"20", "PRODUCAO", "200", "MATERIAL", "1", "1", "DP", "1001", "1", "FORNECEDOR A",
             "2026-06-01", "2026-06-15", "P", "2", "Aprovados"},
            {"70", "0", "70"}),
        row({"20", "PRODUCAO", "300", "SERVICOS", "10", "150", "DP", "1010", "2", "ÁGUA & CIA",
             "2026-06-08", "2026-06-22", "P", "2", "Aprovados"},
            {"23.33", "0", "23.33"}),
        row({"NULL", "SEM OBJETO DE CUSTO", "NULL", "NULL", "8", "1", "DP", "8008", "1",
             "FORNECEDOR A", "2026-06-07", "2026-06-27", "L", "2", "Aprovados"},
            {"0", "10", "10"}),
        row({"NULL", "SEM OBJETO DE CUSTO", "NULL", "NULL", "3", "2", "DP", "3003", "3",
             "ZETA LTDA", "2026-06-05", "2026-06-25", "L", "1", "Aprovados"},
            {"0", "80", "80"}),
    };
    // Has to stop the test on a wrong count, because the iterators below step five rows in and
    // would run past the end of a shorter result.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 5), expected);
    // Title 2 closes the list, not approved: its paid and its open part, in either order.
    Rows lastTwo(rows.begin() + 5, rows.end());
    // Column 12 is TIPO, so the paid row "L" is put before the open row "P", as in the expected
    // pair.
    std::sort(lastTwo.begin(), lastTwo.end(), [](const Row &a, const Row &b) { return a[12] < b[12]; });
    EXPECT_EQ(lastTwo,
              (Rows{row({"10", "ADMINISTRATIVO", "100", "ENERGIA", "2", "1", "NF", "2002", "2",
                         "ÁGUA & CIA", "2026-06-02", "2026-06-20", "L", "3", "Não Aprovados"},
                        {"0", "50", "50"}),
                    row({"10", "ADMINISTRATIVO", "100", "ENERGIA", "2", "1", "NF", "2002", "2",
                         "ÁGUA & CIA", "2026-06-02", "2026-06-20", "P", "3", "Não Aprovados"},
                        {"150", "0", "150"})}));
}

struct FilterCase
{
    const char *description;
    // Receives a fresh june() filter and alters only what the case is about, so the expected lines
    // differ from the full seven through that change alone.
    std::function<void(reports::ReportFilter &)> change;
    std::vector<Line> lines;
};

TEST_F(ReportQueryTest, FiltersOfTheRequest)
{
    using F = reports::ReportFilter;
    // The fields combine with the dates of june(). With periodBasis 3 and the period cut to end on
    // 2 June, for example, only the lines of titles 1001 and 2002 are left. The seven lines of the
    // whole month appear again wherever a setting must not restrict anything, as with kind "0".
    const std::vector<FilterCase> cases = {
        {"period relative to settlement lists payments only", [](F &f) { f.periodBasis = 0; },
         {t2l, t3, t8}},
        {"period relative to issue", [](F &f) { f.periodBasis = 1; },
         {t1a, t1b, t2l, t2p, t3, t8, t10}},
        {"period relative to creation", [](F &f) { f.dataFinal = QDate(2026, 6, 2); f.periodBasis = 3; },
         {t1a, t1b, t2l, t2p}},
        {"settled only", [](F &f) { f.pendentes = false; }, {t2l, t3, t8}},
        {"pending only", [](F &f) { f.liquidados = false; }, {t1a, t1b, t2p, t10}},
        {"neither pending nor settled", [](F &f) { f.pendentes = f.liquidados = false; }, {}},
        {"one company", [](F &f) { f.empresa = 1; }, {t1a, t1b, t2l, t2p, t8}},
        {"one local company", [](F &f) { f.empresaLocal = 2; }, {t3}},
        {"one cost object leaves out rows without one", [](F &f) { f.objetoCusto = 20; },
         {t1b, t10}},
        {"one account", [](F &f) { f.empenho = 100; }, {t1a, t2l, t2p}},
        {"one kind", [](F &f) { f.especie = "NF"; }, {t2l, t2p}},
        {"kind 0 means every kind", [](F &f) { f.especie = "0"; },
         {t1a, t1b, t2l, t2p, t3, t8, t10}},
        {"one index", [](F &f) { f.indice = "1"; }, {t3}},
        {"one supplier", [](F &f) { f.codigoFornecedor = 2; }, {t2l, t2p, t10}},
        {"an unknown supplier finds nothing", [](F &f) { f.codigoFornecedor = 99; }, {}},
        {"reference date before the payments", [](F &f) { f.dataBase = QDate(2026, 6, 9); },
         // title 2 is still whole then, title 3 not yet settled, title 7 not yet converted;
         // title 8 was paid on the 8th: open 0, paid 10.
         {t1a, t1b, Line{"2002", "P", "10", "100", "200", "0", "200"},
          Line{"3003", "P", "NULL", "NULL", "80", "0", "80"}, t8,
          Line{"1010", "P", "20", "300", "33.33", "0", "33.33"},
          Line{"7007", "P", "NULL", "NULL", "90", "0", "90"}}},
        {"no period dates finds nothing", [](F &f) { f.dataInicial = QDate(); }, {}},
    };
    for (const FilterCase &c : cases) {
        // Built again for each case, so that no change carries over into the next one.
        reports::ReportFilter filter = june();
        c.change(filter);
        EXPECT_EQ(sorted(lines(filter)), sorted(c.lines)) << c.description;
    }
}

// A row has to pass both permissions. Title 2002 is of company 1 but of kind NF, 1010 and 3003 are
// DP but of companies 150 and 2; that leaves the two lines of 1001 and the one of 8008.
TEST_F(ReportQueryTest, KindsAndCompaniesTheSessionUserMayNotSeeAreNeverListed)
{
    // Another user: company 1 and kind DP only, even with the kind field empty.
    acceptance::ErpFixture other(acceptance::ErpFixture::Alias::None, "OUTRO");
    platform::db::Database &alias = platform::db::DatabaseRegistry::get("Data_Base");
    // The second fixture was made without an alias, so "Data_Base" still leads to the first user
    // until its handle is changed here.
    alias.setHandle(&other.session());
    EXPECT_EQ(sorted(lines(june())),
              sorted({{"1001", "P", "10", "100", "30", "0", "30"},
                      {"1001", "P", "20", "200", "70", "0", "70"},
                      {"8008", "L", "NULL", "NULL", "0", "10", "10"}}));
    // The other session ends with this function, before the fixture does; the alias must not go on
    // pointing to it.
    alias.setHandle(&erp.session());
}

// Only the accounts asked for leave the report: a title without an account stays whatever
// the list holds, and a code that is no account leaves out nothing.
TEST_F(ReportQueryTest, AccountsLeftOutLeaveOutTheirRowsOnly)
{
    struct Case
    {
        const char *description;
        QStringList accounts;
        std::vector<Line> lines;
    };
    // With accounts 100 and 300 left out, title 1001 keeps only its part on account 200, and 2002
    // and 1010 vanish. Titles 3003 and 8008 have a null account, for which a plain NOT IN is
    // neither true nor false in SQL, so the statement has to let such rows through explicitly.
    const std::vector<Case> cases = {
        { "a code that is no account leaves out nothing",
          { "4567" },
          { t1a, t1b, t2l, t2p, t3, t8, t10 } },
        { "one account", { "300" }, { t1a, t1b, t2l, t2p, t3, t8 } },
        { "two accounts", { "100", "300" }, { t1b, t3, t8 } },
        { "every account of the period", { "100", "200", "300" }, { t3, t8 } },
    };
    for (const Case &c : cases) {
        // The list is no field of the filter: june() is the same in every case, and the accounts
        // have to be stored before the query runs.
        reports::storeAccountsToLeaveOut(c.accounts);
        EXPECT_EQ(sorted(lines(june())), sorted(c.lines)) << c.description;
    }
}

TEST_F(ReportQueryTest, WithoutPaymentApprovalEveryRowHasNoApprovalLabel)
{
    erp.execute("update talmo.config_talmo set aprovacao_pagamento = 0");
    const Rows all = rows(june());
    // Without this check an empty result would pass, since the loop would have nothing to look at.
    ASSERT_EQ(all.size(), 7u);
    // Column 14 is DESCRICAO_SITUACAO_APROVACAO, which reads "Aprovados" or "Não Aprovados" while
    // payment approval is on.
    for (const Row &r : all)
        EXPECT_EQ(r[14], "NULL");
}

TEST_F(ReportQueryTest, CompanyListsShowTheCodeThroughTheTwoDigitMask)
{
    // A two-digit Oracle mask keeps one place for the sign, so 1 becomes " 01", and 150 does not
    // fit and fills all three places with "#". The entry for all companies has code 0 but comes
    // last, so the list is not simply in order of code.
    for (const char *list : {"Q_Empresa", "Q_EmpresaLocal"}) {
        QStringList columns;
        EXPECT_EQ(erp.select(reportText(list), {}, &columns),
                  (Rows{{"1", "( 01) ALFA COMERCIO LTDA"},
                        {"2", "( 02) BETA INDUSTRIA SA"},
                        {"150", "(###) GAMA SERVICOS"},
                        {"0", "< Todas >"}}))
            << list;
        EXPECT_EQ(columns, (QStringList{"CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
    }
}

TEST_F(ReportQueryTest, IndexQuotesOfTheRecordedIndexesOnTheReferenceDate)
{
    // Sets the session formats before texts are stored in the numeric column NUMERO, as the
    // conversion depends on them.
    erp.execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    // Code 2 goes in twice and must still give one quote. The statement's only parameter is the
    // date: it takes the indexes from the list stored here under key 1.
    for (const char *code : {"2", "1", "3", "2"})
        erp.execute("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
                    {Bind::number("CHAVE", 1), Bind::text("DADOS", code)});
    QStringList columns;
    // Index 1 and index 3 were recorded too but have no quote on this day; they are left out and
    // not shown with an empty value.
    EXPECT_EQ(erp.select(reportText("Q_SubRelatorio"), {Bind::date("Data", QDate(2026, 6, 30))},
                         &columns),
              (Rows{{"2 - DOLAR", "2026-06-30", "5.4321"}}));
    EXPECT_EQ(columns, (QStringList{"INDICE", "DATA", "VALOR"}));
    Rows before = erp.select(reportText("Q_SubRelatorio"), {Bind::date("Data", QDate(2026, 6, 29))});
    // The test does not count on an order between the indexes, so the rows are sorted before the
    // comparison.
    std::sort(before.begin(), before.end());
    EXPECT_EQ(before, (Rows{{"2 - DOLAR", "2026-06-29", "5.3"}, {"3 - IGPM", "2026-06-29", "-1.0123"}}));
}

} // namespace
