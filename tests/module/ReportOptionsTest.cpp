#include "support/QtPrinters.h"

#include "module/ReportOptions.h"

#include <gtest/gtest.h>

using module::parseReportOptions;
using module::ReportOptions;
using module::UsageError;

namespace {

const QDate Today(2026, 12, 15);

TEST(ReportOptionsTest, DefaultsAreTheScreensInitialState)
{
    const ReportOptions options = parseReportOptions({"--rows"}, Today);
    EXPECT_EQ(options.output, ReportOptions::Output::Rows);
    EXPECT_EQ(options.filter.dataBase, Today);
    EXPECT_EQ(options.filter.periodBasis, 2);
    EXPECT_TRUE(options.filter.pendentes);
    EXPECT_TRUE(options.filter.liquidados);
    EXPECT_EQ(options.filter.empresa, 0);
    EXPECT_FALSE(options.filter.dataInicial.isValid());
}

TEST(ReportOptionsTest, EveryFilterAndOption)
{
    const ReportOptions options = parseReportOptions(
        {"--company", "2", "--local-company", "3", "--from", "2026-06-01", "--to", "30/06/2026",
         "--base-date", "2026-07-01", "--period-basis", "b", "--no-pending", "--no-settled",
         "--cost-object", "10", "--account", "100", "--kind", "DP", "--index", "2",
         "--supplier", "7", "--exclude-account", "300", "--exclude-account", "400",
         "--no-titles", "--no-cost-objects", "--pdf", "out.pdf"},
        Today);
    const reports::ReportFilter &f = options.filter;
    EXPECT_EQ(f.empresa, 2);
    EXPECT_EQ(f.empresaLocal, 3);
    EXPECT_EQ(f.dataInicial, QDate(2026, 6, 1));
    EXPECT_EQ(f.dataFinal, QDate(2026, 6, 30));
    EXPECT_EQ(f.dataBase, QDate(2026, 7, 1));
    EXPECT_EQ(f.periodBasis, 0);
    EXPECT_FALSE(f.pendentes);
    EXPECT_FALSE(f.liquidados);
    EXPECT_EQ(f.objetoCusto, 10);
    EXPECT_EQ(f.empenho, 100);
    EXPECT_EQ(f.especie, "DP");
    EXPECT_EQ(f.indice, "2");
    EXPECT_EQ(f.codigoFornecedor, 7);
    EXPECT_EQ(f.contasDesconsideradas, (QStringList{"300", "400"}));
    EXPECT_FALSE(f.exibirTitulos);
    EXPECT_FALSE(f.exibirObjetosCusto);
    EXPECT_EQ(options.output, ReportOptions::Output::Pdf);
    EXPECT_EQ(options.outputPath, "out.pdf");
}

TEST(ReportOptionsTest, BadWordsAreUsageErrorsThatNameThem)
{
    const std::vector<std::pair<QStringList, const char *>> cases = {
        {{}, "choose an output"},
        {{"--rows", "--xlsx", "a.xlsx"}, "choose one output"},
        {{"--rows", "--from", "31/02/2026"}, "31/02/2026"},
        {{"--rows", "--company", "x"}, "'x'"},
        {{"--rows", "--period-basis", "Z"}, "'Z'"},
        {{"--rows", "--supplier"}, "--supplier needs a value"},
        {{"--rows", "--colour", "red"}, "--colour"},
    };
    for (const auto &[words, named] : cases) {
        try {
            parseReportOptions(words, Today);
            ADD_FAILURE() << words.join(' ').toStdString();
        } catch (const UsageError &error) {
            EXPECT_NE(error.message().find(named), std::string::npos) << error.message();
        }
    }
}

} // namespace
