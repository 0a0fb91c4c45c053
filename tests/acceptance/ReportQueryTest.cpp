// The report query, the company lists and the index quotes, run unchanged on the fixture
// database; the expected rows were worked out by hand from tests/acceptance/fixture.sql.
#include "support/erp/ErpFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace acceptance;

namespace {

QString reportText(const char *name)
{
    return ErpFixture::sourceText(
        QStringLiteral("reports/payables_by_cost_object/sql/%1.sql").arg(name));
}

// The request "June 2026, reference date 30/06/2026, everything", with overrides.
std::vector<Bind> request(std::map<QString, Bind> overrides = {})
{
    std::map<QString, Bind> binds = {
        {"empresa", Bind::number("empresa", 0)},
        {"EMPRESA_LOCAL", Bind::number("EMPRESA_LOCAL", 0)},
        {"objeto_custo", Bind::number("objeto_custo", 0)},
        {"empenho", Bind::number("empenho", 0)},
        {"especie", Bind::text("especie", "")},
        {"Indice", Bind::text("Indice", "")},
        {"pendentes", Bind::text("pendentes", "S")},
        {"liquidados", Bind::text("liquidados", "S")},
        {"data_inicial", Bind::date("data_inicial", QDate(2026, 6, 1))},
        {"data_final", Bind::date("data_final", QDate(2026, 6, 30))},
        {"data_base", Bind::date("data_base", QDate(2026, 6, 30))},
        {"tipo_data", Bind::text("tipo_data", "V")},
        {"codigo_fornecedor", Bind::number("codigo_fornecedor", 0)},
        {"usuario", Bind::text("usuario", "TALMO")},
    };
    for (auto &[name, bind] : overrides)
        binds.insert_or_assign(name, bind);
    std::vector<Bind> list;
    for (auto &[name, bind] : binds)
        list.push_back(bind);
    return list;
}

// A report row cut to what identifies it: title, type, cost object, account and amounts.
struct Line
{
    QString title, type, costObject, account, pending, settled, total;
    bool operator==(const Line &) const = default;
};
void PrintTo(const Line &l, std::ostream *out)
{
    *out << l.title.toStdString() << '/' << l.type.toStdString() << " obj "
         << l.costObject.toStdString() << " acc " << l.account.toStdString() << ": "
         << l.pending.toStdString() << ' ' << l.settled.toStdString() << ' '
         << l.total.toStdString();
}

class ReportQueryTest : public ::testing::Test
{
protected:
    std::vector<Line> lines(const std::vector<Bind> &binds)
    {
        std::vector<Line> result;
        for (const Row &r : erp.select(reportText("Q_Relatorio"), binds, &columns))
            result.push_back({r[7], r[12], r[0], r[2], r[18], r[19], r[20]});
        return result;
    }
    // Rows of equal order keys may come in any order: compare as sorted lists.
    static std::vector<Line> sorted(std::vector<Line> lines)
    {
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
    const Rows rows = erp.select(reportText("Q_Relatorio"), request(), &columns);
    EXPECT_EQ(columns,
              (QStringList{"CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", "CODIGO_EMPENHO",
                           "DESCRICAO_EMPENHO", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA",
                           "CODIGO_ESPECIE", "NUMERO_TITULO", "CODIGO_FORNECEDOR", "FAVORECIDO",
                           "DATA", "DATA_VENCIMENTO", "TIPO", "CODIGO_INDICE",
                           "DESCRICAO_SITUACAO_APROVACAO", "DATA_INICIAL", "DATA_FINAL",
                           "DATA_BASE", "VALOR_PENDENTE", "VALOR_LIQUIDADO", "VALOR"}));
    const Row dates{"2026-06-01", "2026-06-30", "2026-06-30"};
    auto row = [&](Row head, Row amounts) { return head + dates + amounts; };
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
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 5), expected);
    // Title 2 closes the list, not approved: its paid and its open part, in either order.
    Rows lastTwo(rows.begin() + 5, rows.end());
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
    std::map<QString, Bind> binds;
    std::vector<Line> lines;
};

TEST_F(ReportQueryTest, FiltersOfTheRequest)
{
    const Line t1a{"1001", "P", "10", "100", "30", "0", "30"};
    const Line t1b{"1001", "P", "20", "200", "70", "0", "70"};
    const Line t2l{"2002", "L", "10", "100", "0", "50", "50"};
    const Line t2p{"2002", "P", "10", "100", "150", "0", "150"};
    const Line t3{"3003", "L", "NULL", "NULL", "0", "80", "80"};
    const Line t8{"8008", "L", "NULL", "NULL", "0", "10", "10"};
    const Line t10{"1010", "P", "20", "300", "23.33", "0", "23.33"};
    const std::vector<FilterCase> cases = {
        {"period relative to settlement lists payments only",
         {{"tipo_data", Bind::text("tipo_data", "B")}}, {t2l, t3, t8}},
        {"settled only", {{"pendentes", Bind::text("pendentes", "N")}}, {t2l, t3, t8}},
        {"pending only", {{"liquidados", Bind::text("liquidados", "N")}}, {t1a, t1b, t2p, t10}},
        {"neither pending nor settled",
         {{"pendentes", Bind::text("pendentes", "N")}, {"liquidados", Bind::text("liquidados", "N")}},
         {}},
        {"one company", {{"empresa", Bind::number("empresa", 1)}}, {t1a, t1b, t2l, t2p, t8}},
        {"one local company", {{"EMPRESA_LOCAL", Bind::number("EMPRESA_LOCAL", 2)}}, {t3}},
        {"one cost object leaves out rows without one",
         {{"objeto_custo", Bind::number("objeto_custo", 20)}}, {t1b, t10}},
        {"one account", {{"empenho", Bind::number("empenho", 100)}}, {t1a, t2l, t2p}},
        {"one kind", {{"especie", Bind::text("especie", "NF")}}, {t2l, t2p}},
        {"kind 0 means every kind", {{"especie", Bind::text("especie", "0")}},
         {t1a, t1b, t2l, t2p, t3, t8, t10}},
        {"one index", {{"Indice", Bind::text("Indice", "1")}}, {t3}},
        {"one supplier", {{"codigo_fornecedor", Bind::number("codigo_fornecedor", 2)}},
         {t2l, t2p, t10}},
        {"kinds granted to the bound user (companies stay the session's)",
         {{"usuario", Bind::text("usuario", "OUTRO")}}, {t1a, t1b, t3, t8, t10}},
        {"reference date before the payments",
         {{"data_base", Bind::date("data_base", QDate(2026, 6, 9))}},
         // title 2 is still whole then, title 3 not yet settled, title 7 not yet converted;
         // title 8 was paid on the 8th: open 0, paid 10.
         {t1a, t1b, Line{"2002", "P", "10", "100", "200", "0", "200"},
          Line{"3003", "P", "NULL", "NULL", "80", "0", "80"}, t8,
          Line{"1010", "P", "20", "300", "33.33", "0", "33.33"},
          Line{"7007", "P", "NULL", "NULL", "90", "0", "90"}}},
        {"no period dates finds nothing",
         {{"data_inicial", Bind::date("data_inicial", QDate())}}, {}},
    };
    for (const FilterCase &c : cases)
        EXPECT_EQ(sorted(lines(request(c.binds))), sorted(c.lines)) << c.description;
}

TEST_F(ReportQueryTest, AccountsLeftOutAlsoLeaveOutRowsWithoutAnAccount)
{
    erp.execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    erp.execute("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
                {Bind::number("CHAVE", 2), Bind::text("DADOS", "300")});
    EXPECT_EQ(sorted(lines(request())),
              sorted({{"1001", "P", "10", "100", "30", "0", "30"},
                      {"1001", "P", "20", "200", "70", "0", "70"},
                      {"2002", "L", "10", "100", "0", "50", "50"},
                      {"2002", "P", "10", "100", "150", "0", "150"}}));
}

TEST_F(ReportQueryTest, WithoutPaymentApprovalEveryRowHasNoApprovalLabel)
{
    erp.execute("update talmo.config_talmo set aprovacao_pagamento = 0");
    for (const Row &r : erp.select(reportText("Q_Relatorio"), request()))
        EXPECT_EQ(r[14], "NULL");
}

TEST_F(ReportQueryTest, CompanyListsShowTheCodeThroughTheTwoDigitMask)
{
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
    erp.execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    for (const char *code : {"2", "1", "3", "2"})
        erp.execute("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
                    {Bind::number("CHAVE", 1), Bind::text("DADOS", code)});
    QStringList columns;
    EXPECT_EQ(erp.select(reportText("Q_SubRelatorio"), {Bind::date("Data", QDate(2026, 6, 30))},
                         &columns),
              (Rows{{"2 - DOLAR", "2026-06-30", "5.4321"}}));
    EXPECT_EQ(columns, (QStringList{"INDICE", "DATA", "VALOR"}));
    Rows before = erp.select(reportText("Q_SubRelatorio"), {Bind::date("Data", QDate(2026, 6, 29))});
    std::sort(before.begin(), before.end());
    EXPECT_EQ(before, (Rows{{"2 - DOLAR", "2026-06-29", "5.3"}, {"3 - IGPM", "2026-06-29", "-1.0123"}}));
}

} // namespace
