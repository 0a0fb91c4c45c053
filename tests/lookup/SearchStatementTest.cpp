/*
 * Checks the functions that build the search statement as a list of text entries. The caller's
 * statement is wrapped as a subquery, followed by two marker comments, one for the condition and
 * one for the order. A search puts its condition after the first marker and a sort puts its order
 * after the second, so each can be replaced without disturbing the other. The tests compare whole
 * lists and literals, so blanks and quotes count as well.
 */
#include "lookup/SearchStatement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lookup;

namespace {

const QString where = QStringLiteral("/* Clausula WHERE */");
const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");
// The line break is deliberate: the caller's statement must stay a single entry of the list,
// however many lines it has.
const QString caller = QStringLiteral("SELECT descricao \"Descrição\",\n codigo \"Código\" FROM t");

TEST(SearchStatementTest, OpenWrapsTheCallersStatementWithTheMarkersAndTheOrder)
{
    const QStringList head { "SELECT * FROM (", caller, ")", where, orderBy };
    // An empty order column leaves the second marker as the last entry.
    EXPECT_EQ(wrappedStatement(caller, ""), head);
    EXPECT_EQ(wrappedStatement(caller, " Descrição "),
              head + QStringList { "ORDER BY \"Descrição\"" })
        << "blanks at both ends go";
    // A double quote inside a column name is doubled, so a"b is written as "a""b" and remains one
    // identifier.
    EXPECT_EQ(wrappedStatement(caller, "a\"b"), head + QStringList { "ORDER BY \"a\"\"b\"" });
}

struct PredicateCase
{
    const char *operador;
    const char *valor;
    const char *expected;
};

TEST(SearchStatementTest, PredicadoWritesEachOperatorWithTheTextAsOneLiteral)
{
    // Each result ends in a blank. Blanks around the text are dropped, so three blanks give '%%',
    // and single quotes are doubled to keep the text one literal. Percent signs and underscores in
    // the text are not escaped and still act as wildcards.
    const PredicateCase cases[] = {
        { "Iniciado", "ADM", "LIKE 'ADM%' " },
        { "Finalizado", "ADM", "LIKE '%ADM' " },
        { "Contendo", "ADM", "LIKE '%ADM%' " },
        { "=", "10", "= '10' " },
        { "<", "10", "< '10' " },
        { "<=", "10", "<= '10' " },
        { ">", "10", "> '10' " },
        { ">=", "10", ">= '10' " },
        { "<>", "10", "<> '10' " },
        { "Contendo", "  a b  ", "LIKE '%a b%' " },
        { "Contendo", "   ", "LIKE '%%' " },
        { "Iniciado", "x' or '1'='1", "LIKE 'x'' or ''1''=''1%' " },
        { "=", "'; delete from t --", "= '''; delete from t --' " },
        { "Iniciado", "A_B%", "LIKE 'A_B%%' " },
    };
    for (const PredicateCase &c : cases) {
        EXPECT_EQ(searchPredicate(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.expected))
            << c.operador << " " << c.valor;
    }
}

struct ConditionCase
{
    LetterCase letterCase;
    const char *text;
    const char *expected;
};

TEST(SearchStatementTest, LetterCaseChangesOnlyUnaccentedLettersOfTheText)
{
    // Accented letters keep their case: "água" is raised to "áGUA". The function around the column
    // matches the one applied to the text, and Identical writes neither.
    const ConditionCase cases[] = {
        { LetterCase::Upper, "água & Cia", "WHERE Upper(\"Razão Social\") LIKE 'áGUA & CIA%' " },
        { LetterCase::Lower, "ÁGUA & Cia", "WHERE Lower(\"Razão Social\") LIKE 'Água & cia%' " },
        { LetterCase::Identical, "Água", "WHERE \"Razão Social\" LIKE 'Água%' " },
    };
    for (const ConditionCase &c : cases) {
        EXPECT_EQ(
            searchCondition("Razão Social", c.letterCase, "Iniciado", QString::fromUtf8(c.text)),
            QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(searchCondition("a\" from t --", LetterCase::Identical, "=", "1"),
              QStringLiteral("WHERE \"a\"\" from t --\" = '1' "))
        << "a column name stays one quoted identifier";
}

TEST(SearchStatementTest, SearchReplacesTheConditionAndSortReplacesTheOrder)
{
    // Each step below works on the result of the one before, so a condition or order lost on the
    // way shows up in a later comparison.
    const QStringList opened = wrappedStatement(caller, "Descrição");
    const QString first = "WHERE Upper(\"Código\") LIKE '1%' ";
    const QString second = "WHERE \"Descrição\" = 'X' ";

    const QStringList searched = withSearchCondition(opened, first);
    EXPECT_EQ(searched,
              QStringList({ "SELECT * FROM (", caller, ")", where, first, orderBy,
                            "ORDER BY \"Descrição\"" }))
        << "the order in place survives the search";

    const QStringList searchedAgain = withSearchCondition(searched, second);
    EXPECT_EQ(searchedAgain,
              QStringList({ "SELECT * FROM (", caller, ")", where, second, orderBy,
                            "ORDER BY \"Descrição\"" }))
        << "a second search replaces the first condition";

    const QStringList sorted = withOrder(searchedAgain, "Código");
    EXPECT_EQ(sorted,
              QStringList({ "SELECT * FROM (", caller, ")", where, second, orderBy,
                            "ORDER BY \"Código\"" }))
        << "the condition in place survives the sort";
    EXPECT_EQ(withOrder(sorted, "Código"), sorted) << "the same title again re-runs the same order";
    EXPECT_EQ(withOrder(wrappedStatement(caller, ""), "x\"y").last(),
              QStringLiteral("ORDER BY \"x\"\"y\""));
}

TEST(SearchStatementTest, RowIdIsRecognisedInAnyLetterCase)
{
    // The whole name is compared, so a longer name such as ROWID2 does not count.
    EXPECT_TRUE(isRowId("ROWID"));
    EXPECT_TRUE(isRowId("RowId"));
    EXPECT_FALSE(isRowId("ROWID2"));
    EXPECT_FALSE(isRowId("Código"));
}

} // namespace
