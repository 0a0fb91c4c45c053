// The lookup texts of the report screen, wrapped, searched and sorted as the lookup dialogs
// and consultation windows rewrite them, run on the fixture database.
#include "support/erp/ErpFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace acceptance;

namespace {

// Loads the SQL from the source tree by the same short names that the screen passes to
// ReportSql::text, so a changed lookup file is tested as it stands.
QString reportText(const char *name)
{
    return ErpFixture::sourceText(
        QStringLiteral("reports/payables_by_cost_object/sql/%1.sql").arg(name));
}

// The single-choice dialog's statement: the caller's text as a derived table, the two anchors,
// a search condition after the first and an order after the second.
QString wrapped(const QString &callerSql, const QString &condition, const QString &orderColumn)
{
    // The parts are joined by line breaks, so a caller's text ending in a line comment cannot
    // swallow the closing bracket. The order column is put in double quotes and must therefore
    // match the alias exactly, accents and case included.
    QStringList lines{"SELECT * FROM (", callerSql, ")", "/* Clausula WHERE */"};
    if (!condition.isEmpty())
        lines << "WHERE " + condition;
    lines << "/* Clausula ORDER BY */";
    if (!orderColumn.isEmpty())
        lines << "ORDER BY \"" + orderColumn + "\"";
    return lines.join(QLatin1Char('\n'));
}

// GoogleTest builds a new fixture object for each test, so every test works with an ErpFixture of
// its own.
class LookupStatementsTest : public ::testing::Test
{
protected:
    Rows costObjects(const QString &condition, const QString &order = "Descrição")
    {
        return erp.select(wrapped(reportText("lookup_cost_objects"), condition, order));
    }

    ErpFixture erp;
};

TEST_F(LookupStatementsTest, ActiveCostObjectsInDescriptionOrder)
{
    // Object 30 is inactive and must not appear. Sorting by code gives the same rows, since 10 and
    // 20 happen to follow the order of the names.
    EXPECT_EQ(costObjects(""), (Rows{{"ADMINISTRATIVO", "10"}, {"PRODUCAO", "20"}}));
    EXPECT_EQ(costObjects("", "Código"), (Rows{{"ADMINISTRATIVO", "10"}, {"PRODUCAO", "20"}}));
}

struct SearchCase
{
    const char *description;
    const char *condition;
    Rows rows;
};

TEST_F(LookupStatementsTest, EachOperatorAndCaseOptionOfTheSearch)
{
    // The fixture's two active cost objects are enough to tell the operators apart. Under Upper
    // the code is compared as text, so both '10' and '20' are less than '3'; without it the
    // comparison with '15' is numeric and only 10 passes. The pattern '%%' matches any value that
    // is not null, and the doubled quotes in the last case are searched for as ordinary
    // characters.
    const Rows adm{{"ADMINISTRATIVO", "10"}};
    const Rows prod{{"PRODUCAO", "20"}};
    const Rows both{{"ADMINISTRATIVO", "10"}, {"PRODUCAO", "20"}};
    const std::vector<SearchCase> cases = {
        {"starts with, upper", "Upper(\"Descrição\") LIKE 'ADM%' ", adm},
        {"starts with on a numeric column", "Upper(\"Código\") LIKE '1%' ", adm},
        {"ends with", "Upper(\"Código\") LIKE '%0' ", both},
        {"contains", "Upper(\"Descrição\") LIKE '%ODU%' ", prod},
        {"equals, numeric column as text", "Upper(\"Código\") = '20' ", prod},
        {"less than compares texts under Upper", "Upper(\"Código\") < '3' ", both},
        {"less than compares numbers when identical", "\"Código\" < '15' ", adm},
        {"at most", "\"Código\" <= '10' ", adm},
        {"greater than", "\"Código\" > '10' ", prod},
        {"at least", "\"Código\" >= '20' ", prod},
        {"different", "\"Código\" <> '10' ", prod},
        {"lower case option", "Lower(\"Descrição\") LIKE 'prod%' ", prod},
        {"identical option is case sensitive", "\"Descrição\" LIKE 'prod%' ", {}},
        {"blanks only with contains match every value", "Upper(\"Descrição\") LIKE '%%' ", both},
        {"typed quotes stay inside the literal",
         "Upper(\"Descrição\") LIKE '%X'' OR ''1''=''1%' ", {}},
    };
    // The description is printed with a failure, which tells the cases apart. EXPECT_EQ lets the
    // loop go on to the remaining ones.
    for (const SearchCase &c : cases)
        EXPECT_EQ(costObjects(QString::fromUtf8(c.condition)), c.rows) << c.description;
}

TEST_F(LookupStatementsTest, AccentedLettersUnderTheUpperCaseOption)
{
    const QString suppliers = reportText("lookup_suppliers");
    EXPECT_EQ(erp.select(wrapped(suppliers, "Upper(\"Razão Social\") LIKE 'ÁGUA%' ", "")),
              (Rows{{"2", "ÁGUA & CIA"}}));
    // The typed text only has a-z raised; the database raises the column's accented letters.
    EXPECT_TRUE(erp.select(wrapped(suppliers, "Upper(\"Razão Social\") LIKE 'áGUA%' ", "")).empty());
}

TEST_F(LookupStatementsTest, SuppliersIndexesAndKindsOfTheUser)
{
    // ÁGUA comes after ZETA because the sort goes by character codes, where Á lies above Z. An
    // alphabetical sort for the language would put it first.
    EXPECT_EQ(erp.select(wrapped(reportText("lookup_suppliers"), "", "Razão Social")),
              (Rows{{"1", "FORNECEDOR A"}, {"3", "ZETA LTDA"}, {"2", "ÁGUA & CIA"}}));
    EXPECT_EQ(erp.select(wrapped(reportText("lookup_indexes"), "", "")).size(), 3u);
    // The kind lookup ends inside an open literal, so the test closes it with a user name, a quote
    // and a bracket, as the screen does.
    const QString kinds = reportText("lookup_kinds") + "TALMO')";
    EXPECT_EQ(erp.select(wrapped(kinds, "", "Descrição")),
              (Rows{{"DUPLICATA", "DP"}, {"NOTA FISCAL", "NF"}}));
}

TEST_F(LookupStatementsTest, AccountsAndTheLeaveOutListNarrowedByGroup)
{
    const Rows financial{{"ENERGIA", "100"}, {"MATERIAL", "200"}, {"TELEFONE", "500"}};
    EXPECT_EQ(erp.select(wrapped(reportText("lookup_accounts"), "", "Descrição")), financial);
    const QString leaveOut = reportText("lookup_accounts_to_leave_out");
    EXPECT_EQ(erp.select(wrapped(leaveOut, "", "Descrição")), financial);
    // Appends the condition that SpeedButton3Click adds when the account field holds 100. Accounts
    // 100 and 200 belong to that group, while 500 is alone in its own.
    EXPECT_EQ(erp.select(wrapped(leaveOut + " and codigo_grupo_empenho = 100", "", "Descrição")),
              (Rows{{"ENERGIA", "100"}, {"MATERIAL", "200"}}));
    EXPECT_EQ(erp.select(wrapped(leaveOut + " and codigo_grupo_empenho = 500", "", "Descrição")),
              (Rows{{"TELEFONE", "500"}}));
}

TEST_F(LookupStatementsTest, RowidColumnOfADerivedTable)
{
    // A derived table may expose ROWID as an ordinary column. Only the column names matter here,
    // so the rows are ignored.
    QStringList columns;
    erp.select(wrapped("SELECT ROWID, codigo_indice \"Código\" FROM TALMO_FIN.Indice", "", ""), {},
               &columns);
    EXPECT_EQ(columns, (QStringList{"ROWID", "Código"}));
}

TEST_F(LookupStatementsTest, MultiChoiceWrappingWithTheActiveFilter)
{
    // The filter line comes after the order anchor, yet it still extends the WHERE clause, because
    // the anchor is only a comment to the database. The condition with '%%' has to be there so
    // that the AND has something to follow.
    auto rows = [&](const QString &activeLine) {
        return erp.select(QStringList{"SELECT T.*  FROM (",
                                      "SELECT 0 SEL, codigo_objeto_custo \"Código\", descricao "
                                      "\"Descrição\", ativo FROM TALMO_GER.objeto_custo",
                                      ") T ", "/* Clausula WHERE */",
                                      "WHERE Upper(\"Descrição\") LIKE '%%' ",
                                      "/* Clausula ORDER BY */", activeLine}
                              .join('\n'));
    };
    // Two active objects and one inactive make up the three rows that appear without the filter
    // line. The leading 0 in the inactive row is the SEL column.
    EXPECT_EQ(rows(" AND ATIVO = 1 ").size(), 2u);
    EXPECT_EQ(rows(" AND ATIVO = 0 "), (Rows{{"0", "30", "OBRA ANTIGA", "0"}}));
    EXPECT_EQ(rows("").size(), 3u);
}

TEST_F(LookupStatementsTest, OldestLookupSortsWithItsParameterKept)
{
    const QString head = "select codigo_fornecedor \"Código\", razao_social \"Razão Social\" from "
                         "talmo_mat.fornecedor where upper(razao_social) like :WordSearch";
    // The pattern stays a bound parameter while the sort is appended to the text. It matches all
    // three names, ÁGUA & CIA through its plain letters A, so the descending result is the exact
    // reverse of the ascending one.
    const Bind pattern = Bind::text("WordSearch", "%A%");
    EXPECT_EQ(erp.select(head + " order by \"Razão Social\" ASC /* ORDER ASC */", {pattern}),
              (Rows{{"1", "FORNECEDOR A"}, {"3", "ZETA LTDA"}, {"2", "ÁGUA & CIA"}}));
    EXPECT_EQ(erp.select(head + " order by \"Razão Social\" DESC /* ORDER DESC */", {pattern}),
              (Rows{{"2", "ÁGUA & CIA"}, {"3", "ZETA LTDA"}, {"1", "FORNECEDOR A"}}));
}

TEST_F(LookupStatementsTest, TitleClickOrderOfAConsultation)
{
    // The column is selected without quotes and so gets an upper-case name, which the quoted
    // "DESCRICAO" finds. The codes come out as 2, 3, 1, which shows that the description decides
    // the order.
    EXPECT_EQ(erp.select("select codigo_indice, descricao from talmo_fin.indice\n"
                         "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\""),
              (Rows{{"2", "DOLAR"}, {"3", "IGPM"}, {"1", "REAL"}}));
}

TEST_F(LookupStatementsTest, ExitChecksOfCostObjectAndAccount)
{
    // Object 30 exists but is inactive, so a row comes back with 0 rather than no row at all.
    EXPECT_EQ(erp.select(reportText("cost_object_active"),
                         {Bind::text("codigo_objeto_custo", "30")}),
              (Rows{{"0"}}));
    QStringList columns;
    // Account 400 is inactive but is still returned with its description, while the account list
    // above leaves it out. An unknown code, 9 below, gives no row, and that is how the two differ.
    EXPECT_EQ(erp.select(reportText("account_check"), {Bind::number("codigo_empenho", 400)},
                         &columns),
              (Rows{{"0", "1", "100", "ANTIGO"}}));
    // Names and order of the columns are fixed as well, so renaming or moving one in the SQL file
    // fails here.
    EXPECT_EQ(columns,
              (QStringList{"ATIVO", "TIPO_EMPENHO_FINANCEIRO", "CODIGO_GRUPO_EMPENHO", "DESCRICAO"}));
    EXPECT_TRUE(erp.select(reportText("account_check"), {Bind::number("codigo_empenho", 9)}).empty());
}

} // namespace
