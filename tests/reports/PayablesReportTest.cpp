// The payables report printed on the hand-checked fixture database (June 2026, reference date
// 30/06/2026): what its pages show, read from the page display lists. The rows are those of the
// report query's acceptance test; the amounts below were added up by hand from them:
//   Aprovados      ADMINISTRATIVO  ENERGIA   1001 P  30,00
//                  PRODUCAO        MATERIAL  1001 P  70,00
//                                  SERVICOS  1010 P  23,33
//                  SEM OBJETO      (none)    8008 L  10,00 / 3003 L 80,00
//   Não Aprovados  ADMINISTRATIVO  ENERGIA   2002 L  50,00 / 2002 P 150,00
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/i18n/InterfaceLanguage.h"
#include "platform/report/CheckMark.h"
#include "platform/report/FieldText.h"
#include "platform/report/Report.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/TextMeasure.h"
#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"
#include "reports/payables_by_cost_object/PayablesReport.h"
#include "reports/payables_by_cost_object/ReportHeadingFromFilter.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <functional>

using platform::report::ImageItem;
using platform::report::Page;
using platform::report::TextRun;
using reporttest::pageOf;
using reporttest::textsNamed;

namespace {

// The page's left and top margins: band positions are offset by them on the page.
constexpr double MarginLeft = 8.00;
constexpr double MarginTop = 6.35;

reports::ReportFilter june()
{
    reports::ReportFilter filter;
    filter.dataInicial = QDate(2026, 6, 1);
    filter.dataFinal = QDate(2026, 6, 30);
    filter.dataBase = QDate(2026, 6, 30);
    return filter;
}

// The report as a window runs it: the query binds from the request when the report opens it,
// the start takes the heading from the same request, and each run first fills the clause list.
class PayablesReportTest : public ::testing::Test
{
protected:
    PayablesReportTest()
        : report(relatorio, subRelatorio)
    {
        relatorio.sql().setText(reports::ReportSql::text("Q_Relatorio"));
        relatorio.beforeOpen
            = [this](platform::db::Query &query) { reports::bindReportQuery(query, filter); };
        report.headingAtStart = [this] { return reports::headingFromFilter(filter); };
    }

    std::vector<Page> print()
    {
        report.setAccountsLeftOut(reports::storeAccountsToLeaveOut(filter.contasDesconsideradas));
        return reporttest::printAll(report.ppReport2());
    }

    QString cell(const QString &sql) { return erp.select(sql).at(0).at(0); }

    acceptance::ErpFixture erp;
    reports::ReportFilter filter = june();
    platform::db::Query relatorio;
    platform::db::Query subRelatorio;
    reports::PayablesReport report;
};

TEST_F(PayablesReportTest, HeaderRepeatsTheRequestAtItsPlaces)
{
    filter.empresa = 1;
    filter.objetoCusto = 10;
    filter.especie = QStringLiteral("DP");
    filter.indice = QStringLiteral("2");
    filter.codigoFornecedor = 1;
    filter.contasDesconsideradas = QStringList { "300", " ", "500" };
    const std::vector<Page> pages = print();
    ASSERT_FALSE(pages.empty());
    const Page &page = pages.front();

    struct Expected
    {
        const char *name;
        QString text;
        double left, top;
    };
    const Expected header[] = {
        { "ppLabel1", "Títulos a Pagar por Objeto de Custo", 107.42, 9.26 },
        { "ppLabel22", "Empresa Local:", 1.06, 15.61 },
        { "ppLabel24", "< Todas >", 24.08, 15.61 },
        { "L_DataBase", "Período:", 92.08, 15.61 },
        { "ppDBText4", "01/06/2026", 105.83, 15.61 },
        { "ppLabel31", " a ", 122.77, 15.61 },
        { "ppDBText20", "30/06/2026", 127.53, 15.61 },
        { "ppLabel32", "Relativo a Vencimento", 146.05, 15.61 },
        { "ppLabel25", "( 01) ALFA COMERCIO LTDA", 24.08, 19.84 },
        { "ppDBText2", "30/06/2026", 105.83, 19.84 },
        { "ppLabel18", "Pendentes", 160.87, 19.32 },
        { "ppLabel26", "ADMINISTRATIVO", 24.08, 24.08 },
        { "ppLabel29", "DUPLICATA", 105.83, 24.08 },
        { "ppLabel27", "< Todos >", 24.08, 28.05 },
        { "ppLabel30", "FORNECEDOR A", 105.83, 28.05 },
        { "ppLabel28", "DOLAR", 24.08, 32.54 },
        { "ppLblDesconsideraConta", "Desconsiderar Contas:", 72.23, 32.28 },
        { "ppDesconsideraConta", "300 - 500", 105.83, 32.02 },
        { "ppLabel10", "Data", 0.27, 37.84 },
        { "ppLabel6", "Pendente", 135.47, 37.84 },
    };
    for (const Expected &e : header) {
        SCOPED_TRACE(e.name);
        const TextRun *run = page.findByName(QString::fromLatin1(e.name));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->text, e.text);
        EXPECT_NEAR(run->box.left(), MarginLeft + e.left, 0.01);
        EXPECT_NEAR(run->box.top(), MarginTop + e.top, 0.01);
    }
    const TextRun *title = page.findByName(QStringLiteral("ppLabel1"));
    EXPECT_EQ(title->font, reporttest::arial(14, true));
    EXPECT_EQ(title->alignment, Qt::AlignRight);
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel24"))->font,
              reporttest::arial(8, false, true));
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel22"))->font, reporttest::arial(8, true, true));
    const TextRun *valorTotal = page.findByName(QStringLiteral("ppLabel9"));
    EXPECT_NEAR(valorTotal->box.right(), MarginLeft + 180.71 + 13.76, 0.01);
    EXPECT_EQ(valorTotal->alignment, Qt::AlignRight);

    EXPECT_EQ(page.findByName(QStringLiteral("ppNomeUsuario"))->text, "Usuário: TALMO");
    EXPECT_EQ(page.findByName(QStringLiteral("ppSystemVariable2"))->text,
              QStringLiteral("Página 1 de %1").arg(pages.size()));
}

TEST_F(PayablesReportTest, DescriptionsMarksAndPeriodBasisFollowTheRequest)
{
    filter.liquidados = false;
    filter.periodBasis = 3;
    filter.indice = QStringLiteral("7"); // not checked again: an empty description
    const std::vector<Page> pages = print();
    const Page &page = pages.front();
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel25"))->text, "< Todas >");
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel26"))->text, "< Todos >");
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel29"))->text, "< Todas >");
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel30"))->text, "< Todos >");
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel28")), nullptr);
    EXPECT_EQ(page.findByName(QStringLiteral("ppLabel32"))->text, "Relativo a Criação");
    // No accounts left out: neither the label nor a list.
    EXPECT_EQ(page.findByName(QStringLiteral("ppLblDesconsideraConta")), nullptr);
    EXPECT_EQ(page.findByName(QStringLiteral("ppDesconsideraConta")), nullptr);
    auto mark = [&](const char *name) {
        return static_cast<platform::report::CheckMark *>(
                   report.findComponent(QString::fromLatin1(name)))
            ->isChecked();
    };
    EXPECT_TRUE(mark("ppPendentes"));
    EXPECT_FALSE(mark("ppLiquidados"));
}

TEST_F(PayablesReportTest, EachApprovalStateStartsAPageAndClosesWithItsTotal)
{
    const std::vector<Page> pages = print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText9")),
              (QStringList { "Aprovados", "Não Aprovados" }));
    EXPECT_EQ(pageOf(pages, QStringLiteral("Aprovados")), 1);
    EXPECT_EQ(pageOf(pages, QStringLiteral("Não Aprovados")), 2);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText10")),
              (QStringList { "Aprovados", "Não Aprovados" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppLabel14")), (QStringList { "Total", "Total" }));
    // The first state's "Total" closes page 1, before the second state's header.
    EXPECT_NE(pages[0].findByName(QStringLiteral("ppLabel14")), nullptr);
    EXPECT_EQ(pageOf(pages, QStringLiteral("TOTAL GERAL")), 2);
}

TEST_F(PayablesReportTest, CostObjectsAreHeadedInOrderWithTheRowsWithoutOneLast)
{
    const std::vector<Page> pages = print();
    EXPECT_EQ(
        textsNamed(pages, QStringLiteral("ppDBText5")),
        (QStringList { "ADMINISTRATIVO", "PRODUCAO", "SEM OBJETO DE CUSTO", "ADMINISTRATIVO" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText6")),
              (QStringList { "ENERGIA", "MATERIAL", "SERVICOS", "ENERGIA" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBMemo1")),
              (QStringList { "1001", "1001", "1010", "8008", "3003", "2002", "2002" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText11")).first(), "01/06/2026");
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText18")).first(), "FORNECEDOR A");
}

// Every total is the sum of its rows' amounts, whether or not the detail lines print.
class PayablesTotalsTest : public PayablesReportTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PayablesTotalsTest, TotalsAreTheSumsOfTheirRows)
{
    filter.exibirTitulos = GetParam();
    const std::vector<Page> pages = print();
    struct Expected
    {
        const char *name;
        QStringList texts;
    };
    const Expected totals[] = {
        // Per account: ENERGIA, MATERIAL, SERVICOS, none, ENERGIA (not approved).
        { "ppDBCalc6", { "30,00", "70,00", "23,33", "0,00", "150,00" } },
        { "ppDBCalc5", { "0,00", "0,00", "0,00", "90,00", "50,00" } },
        { "ppDBCalc1", { "30,00", "70,00", "23,33", "90,00", "200,00" } },
        // Per cost object: ADMINISTRATIVO, PRODUCAO, none, ADMINISTRATIVO (not approved).
        { "ppDBCalc8", { "30,00", "93,33", "0,00", "150,00" } },
        { "ppDBCalc7", { "0,00", "0,00", "90,00", "50,00" } },
        { "ppDBCalc2", { "30,00", "93,33", "90,00", "200,00" } },
        // Per approval state.
        { "ppDBCalc3", { "123,33", "150,00" } },
        { "ppDBCalc9", { "90,00", "50,00" } },
        { "ppDBCalc10", { "213,33", "200,00" } },
        // The whole report.
        { "ppDBCalc12", { "273,33" } },
        { "ppDBCalc11", { "140,00" } },
        { "ppDBCalc4", { "413,33" } },
    };
    for (const Expected &e : totals)
        EXPECT_EQ(textsNamed(pages, QString::fromLatin1(e.name)), e.texts) << e.name;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTitles, PayablesTotalsTest, ::testing::Bool(),
                         [](const auto &row) {
                             return row.param ? "WithTitles" : "WithoutTitles";
                         });

TEST_F(PayablesReportTest, WithoutTitlesOnlyTheAmountCaptionsAndTotalsRemain)
{
    filter.exibirTitulos = false;
    const std::vector<Page> pages = print();
    for (const char *hidden :
         { "ppLabel2", "ppLabel3", "ppLabel4", "ppLabel5", "ppLabel7", "ppLabel10", "ppDBText11",
           "ppDBMemo1", "ppDBText23", "ppDBText15", "ppDBText16" })
        EXPECT_TRUE(textsNamed(pages, QString::fromLatin1(hidden)).isEmpty()) << hidden;
    for (const char *shown : { "ppLabel6", "ppLabel8", "ppLabel9" })
        EXPECT_EQ(textsNamed(pages, QString::fromLatin1(shown)).size(), 2) << shown;
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText5")).size(), 4);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText6")).size(), 4);
}

TEST_F(PayablesReportTest, CompactFormNamesEachCostObjectOnItsTotalsLine)
{
    filter.exibirTitulos = false;
    filter.exibirObjetosCusto = false;
    const std::vector<Page> pages = print();
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppDBText5")).isEmpty());
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppLabel17")).isEmpty());
    // A cost object without a code shows only its name.
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText15")), (QStringList { "10", "20", "10" }));
    EXPECT_EQ(
        textsNamed(pages, QStringLiteral("ppDBText16")),
        (QStringList { "ADMINISTRATIVO", "PRODUCAO", "SEM OBJETO DE CUSTO", "ADMINISTRATIVO" }));
    // Account headers and totals stay; the cost object's line follows its accounts.
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText6")).size(), 4);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCalc2")),
              (QStringList { "30,00", "93,33", "90,00", "200,00" }));
    const Page &first = pages.front();
    EXPECT_LT(first.findText(QStringLiteral("MATERIAL"))->box.top(),
              first.findText(QStringLiteral("PRODUCAO"))->box.top());

    // The next run with both options resets the form.
    filter.exibirTitulos = true;
    filter.exibirObjetosCusto = true;
    const std::vector<Page> full = print();
    EXPECT_TRUE(textsNamed(full, QStringLiteral("ppDBText16")).isEmpty());
    EXPECT_EQ(textsNamed(full, QStringLiteral("ppDBText5")).size(), 4);
    EXPECT_EQ(textsNamed(full, QStringLiteral("ppLabel2")).size(), 2);
}

TEST_F(PayablesReportTest, WithoutPaymentApprovalOneGroupTotalsLikeTheWholeReport)
{
    erp.execute(QStringLiteral("update talmo.config_talmo set aprovacao_pagamento = 0"));
    const std::vector<Page> pages = print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppLabel14")), QStringList { "Total" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCalc10")), QStringList { "413,33" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCalc4")), QStringList { "413,33" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCalc3")),
              textsNamed(pages, QStringLiteral("ppDBCalc12")));
    EXPECT_LT(pages[0].findByName(QStringLiteral("ppLabel14"))->box.top(),
              pages[0].findText(QStringLiteral("TOTAL GERAL"))->box.top());
}

TEST_F(PayablesReportTest, ALongTitleNumberWrapsInItsColumnAndMakesItsLineTaller)
{
    erp.execute(QStringLiteral(
        "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
        "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, "
        "data_emissao, data_vencimento, data_vencimento_original, data_criacao, data_baixa, "
        "valor, situacao_aprovacao, codigo_indice) values (11, 1, 1, 1, "
        "'NF 000123456 PARCELA 01 DE 12 CONTRATO 98765', 3, DATE '2026-06-09', "
        "DATE '2026-06-19', DATE '2026-06-19', DATE '2026-06-09', NULL, 12, 'A', 2)"));
    const std::vector<Page> pages = print();
    std::vector<const TextRun *> lines;
    for (const TextRun *run : pages[0].texts())
        if (run->name == QLatin1String("ppDBMemo1") && run->text != QLatin1String("8008")
            && run->text != QLatin1String("3003") && run->text.size() > 4)
            lines.push_back(run);
    ASSERT_GE(lines.size(), 2u);
    QStringList words;
    for (const TextRun *line : lines) {
        EXPECT_NEAR(line->box.left(), MarginLeft + 35.45, 0.01);
        EXPECT_NEAR(line->box.width(), 19.85, 0.01);
        EXPECT_EQ(line->font, reporttest::arial(6));
        words.append(line->text);
    }
    // Broken between words only.
    EXPECT_EQ(words.join(QLatin1Char(' ')), "NF 000123456 PARCELA 01 DE 12 CONTRATO 98765");
    // The account's totals come below the last wrapped line.
    const TextRun *accountTotal = nullptr;
    for (const TextRun *run : pages[0].texts())
        if (run->name == QLatin1String("ppDBCalc1") && run->text == QLatin1String("102,00"))
            accountTotal = run;
    ASSERT_NE(accountTotal, nullptr);
    EXPECT_GE(accountTotal->box.top(), lines.back()->box.bottom());
}

TEST_F(PayablesReportTest, AmountsShowNegativesInParenthesesAndQuotesWithAMinus)
{
    for (const char *name : { "ppDBText21", "ppDBText22", "ppDBText23" }) {
        auto *field = static_cast<platform::report::FieldText *>(
            report.findComponent(QString::fromLatin1(name)));
        EXPECT_EQ(platform::report::DisplayFormat(field->displayFormat()).formatNumber(-1234.5),
                  "(1.234,50)")
            << name;
    }
    for (const char *name :
         { "ppDBCalc1", "ppDBCalc2", "ppDBCalc3", "ppDBCalc4", "ppDBCalc5", "ppDBCalc6",
           "ppDBCalc7", "ppDBCalc8", "ppDBCalc9", "ppDBCalc10", "ppDBCalc11", "ppDBCalc12" }) {
        auto *total = static_cast<platform::report::RunningTotal *>(
            report.findComponent(QString::fromLatin1(name)));
        ASSERT_NE(total, nullptr) << name;
        EXPECT_EQ(platform::report::DisplayFormat(total->displayFormat()).formatNumber(-0.5),
                  "(0,50)")
            << name;
    }
    // The quote of index 3 on 29/06 is negative.
    filter.dataBase = QDate(2026, 6, 29);
    const std::vector<Page> pages = print();
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText25")),
              (QStringList { "2 - DOLAR", "3 - IGPM" }));
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText26")), (QStringList { "5,30", "-1,01" }));
}

TEST_F(PayablesReportTest, IndexQuotesListTheRowsIndexesQuotedOnTheReferenceDate)
{
    const std::vector<Page> pages = print();
    // Rows use indexes 1, 2 and 3; 1 is never listed, 3 has no quote on 30/06.
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText25")), QStringList { "2 - DOLAR" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText26")), QStringList { "5,43" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppLabel34")), QStringList { "Cotação Índices -" });
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText24")), QStringList { "30/06/2026" });
    const Page &last = pages.back();
    EXPECT_NEAR(last.findByName(QStringLiteral("ppLabel34"))->box.top()
                    - last.findByName(QStringLiteral("ppLabel33"))->box.top(),
                7.41 - 2.12, 0.01);
    // The rows' indexes went to the clause list once each, not once a row in each pass.
    EXPECT_EQ(cell(QStringLiteral("select count(*) from talmo.clausula_in where chave = 1")), "3");
}

// Where a run's text stands across the page: its measured width placed by its alignment.
struct Extent
{
    double left;
    double right;
};

Extent extentOf(const TextRun &run, const platform::report::TextMeasure &measure)
{
    const double width = measure.width(run.text, run.font);
    if (run.alignment & Qt::AlignRight)
        return { run.box.right() - width, run.box.right() };
    if (run.alignment & Qt::AlignHCenter)
        return { run.box.center().x() - width / 2, run.box.center().x() + width / 2 };
    return { run.box.left(), run.box.left() + width };
}

std::string described(const TextRun &run)
{
    return run.name.toStdString() + " \"" + run.text.toStdString() + "\"";
}

// Every text of the pages stands within its box (a text longer than its box is cut), within
// the margins, and clear of the next text on its line.
void expectTextsWithinTheirBoxesAndApart(const std::vector<Page> &pages)
{
    const platform::report::TextMeasure measure;
    constexpr double paperWidth = 210.00;
    constexpr double marginRight = 6.35;
    constexpr double visibleGap = 0.5; // about a space of the detail lines' 7 pt
    for (const Page &page : pages) {
        std::vector<const TextRun *> runs;
        for (const platform::report::PageItem &item : page.items()) {
            if (const auto *run = std::get_if<TextRun>(&item))
                runs.push_back(run);
        }
        for (const TextRun *run : runs) {
            const Extent extent = extentOf(*run, measure);
            EXPECT_LE(measure.width(run->text, run->font), run->box.width() + 0.01)
                << described(*run) << " is cut by its box";
            EXPECT_GE(extent.left, MarginLeft - 0.01) << described(*run);
            EXPECT_LE(extent.right, paperWidth - marginRight + 0.01) << described(*run);
            for (const TextRun *other : runs) {
                const bool sameLine = other != run
                    && std::abs(other->box.top() - run->box.top())
                        < std::min(other->box.height(), run->box.height()) / 2;
                if (!sameLine || other->box.left() < run->box.left())
                    continue;
                const Extent next = extentOf(*other, measure);
                if (next.left >= extent.left)
                    EXPECT_GE(next.left - extent.right, visibleGap)
                        << described(*run) << " runs into " << described(*other) << " on page "
                        << page.number();
            }
        }
    }
}

// A long supplier name and a long index name, as the clerks' data has them.
TEST_F(PayablesReportTest, EveryTextStandsWholeWithinTheMarginsAndClearOfItsNeighbours)
{
    erp.execute(QStringLiteral("update talmo_mat.fornecedor set razao_social = "
                               "'TRANSPORTADORA INTERESTADUAL DE CARGAS E ENCOMENDAS LTDA' "
                               "where codigo_fornecedor = 1"));
    erp.execute(QStringLiteral(
        "update talmo_fin.indice set descricao = 'DÓLAR COMERCIAL' where codigo_indice = 2"));
    const std::vector<Page> pages = print();
    ASSERT_FALSE(pages.empty());
    expectTextsWithinTheirBoxesAndApart(pages);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBText25")),
              QStringList { QStringLiteral("2 - DÓLAR COMERCIAL") });
    const QStringList suppliers = textsNamed(pages, QStringLiteral("ppDBText18"));
    EXPECT_TRUE(std::any_of(suppliers.begin(), suppliers.end(), [](const QString &name) {
        return name.startsWith(QStringLiteral("TRANSPORTADORA")) && name.endsWith(QChar(0x2026));
    })) << suppliers.join('|').toStdString();
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppLabel17")).contains("Objeto Custo:"));
}

// The header's texts that come from the data, each far longer than its box: cut with "…"
// inside it, clear of the caption beside it; the fixed captions print whole.
struct LongHeaderText
{
    const char *name;
    const char *component;
    QString reports::ReportHeading::*text;
};

class PayablesLongHeaderTextTest : public PayablesReportTest,
                                   public ::testing::WithParamInterface<LongHeaderText>
{
};

TEST_P(PayablesLongHeaderTextTest, StaysInItsBoxCutWithAnEllipsis)
{
    const QString longText
        = QStringLiteral("( 12) TALMO ALIMENTOS - FILIAL RIBEIRÃO PRETO - CENTRO DE "
                         "DISTRIBUIÇÃO REGIONAL DO INTERIOR PAULISTA E SUL DE MINAS GERAIS");
    report.headingAtStart = [this, longText] {
        reports::ReportHeading heading = reports::headingFromFilter(filter);
        heading.*GetParam().text = longText;
        return heading;
    };
    const std::vector<Page> pages = print();
    ASSERT_FALSE(pages.empty());
    const TextRun *run = pages.front().findByName(QString::fromLatin1(GetParam().component));
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->text.endsWith(QChar(0x2026))) << run->text.toStdString();
    EXPECT_TRUE(longText.startsWith(run->text.chopped(1))) << run->text.toStdString();
    expectTextsWithinTheirBoxesAndApart({ pages.front() });
    for (const char *caption : { "L_DataBase", "ppLabel11", "ppLabel21", "pplblFornecedor" })
        EXPECT_FALSE(
            pages.front().findByName(QString::fromLatin1(caption))->text.endsWith(QChar(0x2026)))
            << caption;
}

const LongHeaderText longHeaderTexts[] = {
    { "LocalCompany", "ppLabel24", &reports::ReportHeading::localCompany },
    { "Company", "ppLabel25", &reports::ReportHeading::company },
    { "CostObject", "ppLabel26", &reports::ReportHeading::costObject },
    { "Account", "ppLabel27", &reports::ReportHeading::account },
    { "Index", "ppLabel28", &reports::ReportHeading::index },
    { "Kind", "ppLabel29", &reports::ReportHeading::kind },
    { "Supplier", "ppLabel30", &reports::ReportHeading::supplier },
};

INSTANTIATE_TEST_SUITE_P(HeaderTexts, PayablesLongHeaderTextTest,
                         ::testing::ValuesIn(longHeaderTexts),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(PayablesReportTest, IndexCodesAreRecordedAlsoWhenDetailLinesAreHidden)
{
    filter.exibirTitulos = false;
    print();
    EXPECT_EQ(cell(QStringLiteral("select count(*) from talmo.clausula_in where chave = 1")), "3");
    EXPECT_EQ(cell(QStringLiteral("select count(distinct numero) from talmo.clausula_in "
                                  "where chave = 1")),
              "3");
}

TEST_F(PayablesReportTest, RowsOfIndexOneOnlyHideTheQuoteTable)
{
    filter.indice = QStringLiteral("1");
    const std::vector<Page> pages = print();
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBMemo1")), QStringList { "3003" });
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppLabel34")).isEmpty());
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppDBText25")).isEmpty());
}

// The period and the base date come from the request, so that a report that finds no title
// still says what was asked; a line in the summary says that nothing matched.
TEST_F(PayablesReportTest, AnEmptyResultShowsTheRequestAndSaysNoTitleMatched)
{
    filter.pendentes = false;
    filter.liquidados = false;
    const std::vector<Page> pages = print();
    ASSERT_EQ(pages.size(), 1u);
    const std::pair<const char *, QString> shown[] = {
        { "ppDBText4", "01/06/2026" },
        { "ppDBText20", "30/06/2026" },
        { "ppDBText2", "30/06/2026" },
        { "ppLblNenhumTitulo", QStringLiteral("Nenhum título atende aos filtros informados.") },
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(textsNamed(pages, QString::fromLatin1(name)), QStringList { text }) << name;
    for (const char *name : { "ppDBText9", "ppLabel34" })
        EXPECT_EQ(pages[0].findByName(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(pages[0].findText(QStringLiteral("TOTAL GERAL")), nullptr);
    EXPECT_EQ(textsNamed(pages, QStringLiteral("ppDBCalc4")), QStringList { "0,00" });
    EXPECT_EQ(cell(QStringLiteral("select count(*) from talmo.clausula_in where chave = 1")), "0");
}

TEST_F(PayablesReportTest, TheLineSayingNoTitleMatchedIsInTheUsersLanguage)
{
    filter.codigoFornecedor = 99;
    const std::pair<platform::i18n::Language, QString> languages[] = {
        { platform::i18n::Language::Spanish,
          QStringLiteral("Ningún título cumple los filtros informados.") },
        { platform::i18n::Language::English,
          QStringLiteral("No title matches the filters given.") },
    };
    for (const auto &[language, text] : languages) {
        platform::i18n::setInterfaceLanguage(language);
        EXPECT_EQ(textsNamed(print(), QStringLiteral("ppLblNenhumTitulo")), QStringList { text });
    }
    platform::i18n::setInterfaceLanguage(platform::i18n::Language::Portuguese);
}

TEST_F(PayablesReportTest, AReportWithTitlesDoesNotSayNoneMatched)
{
    const std::vector<Page> pages = print();
    ASSERT_FALSE(textsNamed(pages, QStringLiteral("ppDBMemo1")).isEmpty());
    EXPECT_TRUE(textsNamed(pages, QStringLiteral("ppLblNenhumTitulo")).isEmpty());
}

struct FailedCheck
{
    const char *field;
    std::function<void(reports::ReportFilter &)> change;
    const char *message;
};

class PayablesFailedCheckTest : public PayablesReportTest,
                                public ::testing::WithParamInterface<FailedCheck>
{
};

TEST_P(PayablesFailedCheckTest, AFailedCheckStopsTheReportBeforeAnyPage)
{
    GetParam().change(filter);
    report.setAccountsLeftOut(reports::storeAccountsToLeaveOut(filter.contasDesconsideradas));
    int pages = 0;
    try {
        pages = int(reporttest::printAll(report.ppReport2()).size());
        FAIL() << "the report ran";
    } catch (const platform::Error &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(GetParam().message));
    }
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(relatorio.isActive());
    // The request corrected, the same report runs.
    filter = june();
    EXPECT_EQ(print().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    CostObjectAccountKind, PayablesFailedCheckTest,
    ::testing::Values(
        FailedCheck { "unknown cost object", [](auto &f) { f.objetoCusto = 99; },
                      "Objeto de Custo inválido !" },
        FailedCheck { "inactive cost object", [](auto &f) { f.objetoCusto = 30; },
                      "Objeto de Custo não esta Ativo!!" },
        FailedCheck { "unknown account", [](auto &f) { f.empenho = 999; },
                      "Conta Contábil inexistente!!" },
        FailedCheck { "kind not granted", [](auto &f) { f.especie = QStringLiteral("RC"); },
                      "Espécie de título não permitida para o usuário! Por favor, verifique!" }),
    [](const auto &test) {
        QString name = QString::fromLatin1(test.param.field);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST_F(PayablesReportTest, TheHeadingComesFromTheOwnerAtEveryStart)
{
    int asked = 0;
    report.headingAtStart = [&] {
        ++asked;
        reports::ReportHeading heading = reports::headingFromFilter(filter);
        heading.company = QStringLiteral("run %1").arg(asked);
        return heading;
    };
    EXPECT_EQ(textsNamed(print(), QStringLiteral("ppLabel25")).first(), "run 1");
    EXPECT_EQ(textsNamed(print(), QStringLiteral("ppLabel25")).first(), "run 2");
    EXPECT_FALSE(relatorio.isActive()); // the report closed its query
}

TEST_F(PayablesReportTest, TheLogoIsFetchedAtTheFirstStartAndKept)
{
    erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(1); END;"));
    auto bitmap = [](QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
        return platform::db::Variant::fromBlob(bmp);
    };
    auto storeLogo = [&](const platform::db::Variant &logo) {
        erp.execute(QStringLiteral("update talmo_fis.empresa set logotipo = :logo "
                                   "where codigo_empresa = 1"),
                    { { QStringLiteral("logo"), platform::db::FieldType::Blob, logo } });
    };
    auto logoOf = [](const Page &page) -> const ImageItem * {
        for (const auto &item : page.items())
            if (const auto *image = std::get_if<ImageItem>(&item))
                return image;
        return nullptr;
    };
    storeLogo(bitmap(QSize(8, 4)));
    const std::vector<Page> first = print();
    const ImageItem *logo = logoOf(first.front());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->image.size(), QSize(8, 4));
    // Stretched over the whole box, aspect ratio not kept.
    EXPECT_NEAR(logo->target.left(), MarginLeft + 0.53, 0.01);
    EXPECT_NEAR(logo->target.width(), 42.86, 0.01);
    EXPECT_NEAR(logo->target.height(), 14.82, 0.01);

    // Another logo stored later does not reach this report.
    storeLogo(bitmap(QSize(16, 2)));
    const std::vector<Page> second = print();
    ASSERT_NE(logoOf(second.front()), nullptr);
    EXPECT_EQ(logoOf(second.front())->image.size(), QSize(8, 4));
}

TEST_F(PayablesReportTest, WithoutALogoTheHeaderPrintsWithoutAPicture)
{
    erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(1); END;"));
    const std::vector<Page> pages = print();
    for (const auto &item : pages.front().items())
        EXPECT_FALSE(std::holds_alternative<ImageItem>(item));
}

TEST(PayablesHeadingTest, CompaniesShowAsTheirListsAndCodesAsTheScreensLabels)
{
    acceptance::ErpFixture erp(acceptance::ErpFixture::Alias::Adopt, "OUTRO");
    reports::ReportFilter filter = june();
    filter.empresa = 1;
    filter.empresaLocal = 2; // a company the user may not see: not in the list
    filter.especie = QStringLiteral("0");
    filter.empenho = 400; // inactive accounts pass
    filter.codigoFornecedor = 9;
    const reports::ReportHeading heading = reports::headingFromFilter(filter);
    EXPECT_EQ(heading.company, "( 01) ALFA COMERCIO LTDA");
    EXPECT_EQ(heading.localCompany, "");
    EXPECT_EQ(heading.kind, "< Todas >");
    EXPECT_EQ(heading.account, "ANTIGO");
    EXPECT_EQ(heading.costObject, "< Todos >");
    EXPECT_EQ(heading.index, "< Todos >");
    EXPECT_EQ(heading.supplier, "");
    EXPECT_EQ(heading.referenceDate, QDate(2026, 6, 30));

    filter.especie = QStringLiteral("NF"); // exists, not granted to this user
    EXPECT_THROW(reports::headingFromFilter(filter), platform::Error);
}

} // namespace
