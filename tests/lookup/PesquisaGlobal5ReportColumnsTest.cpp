// The multi-choice lookup's pure parts: how its grid takes a result set, and the active
// filter's line.
#include "lookup/TF_PesquisaGlobal5ReportColumns.h"
#include "lookup/TF_PesquisaGlobal5ReportStatement.h"
#include "platform/core/Error.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using lookup::activeFilterLine;
using lookup::planReportColumns;
using lookup::ReportColumnPlan;

namespace {

// Makes names counted from 1: numbered(3) gives C1, C2 and C3.
QStringList numbered(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("C%1").arg(i);
    return names;
}

// One call of planReportColumns: the fields, the selection mode and the flag's name go in, and the
// remaining members are the plan expected back.
struct PlanCase
{
    const char *why;
    QStringList fields;
    bool multiple;
    QString flag;
    QStringList searchColumns;
    // Position of the check box field, or -1 in single selection, where there is none.
    int selField;
    QString flagField;
    // One entry for each field, in the order of the statement.
    std::vector<bool> shown;
    bool autoWidth;
};

TEST(PesquisaGlobal5ReportColumnsTest, FieldsBindInStatementOrderAndTheFlagsTwinHides)
{
    const QStringList tenData = numbered(10);
    // The flag is matched exactly, so ativo does not find ATIVO, which then counts as a data
    // column. In these cases autoWidth is true when two search columns remain and false when there
    // are three or more. Hiding goes by place and not by name: with SEL, ATIVO, A, B it is B that
    // disappears, although ATIVO is the flag. With ten data columns and no flag given, C10 lands
    // in the flag's place and is reported as the flag field.
    const PlanCase cases[] = {
        { "multiple selection, flag last: SEL is the check box, the flag hides",
          { "SEL", "Código", "Descrição", "ATIVO" },
          true,
          "ATIVO",
          { "Código", "Descrição" },
          0,
          "ATIVO",
          { true, true, true, false },
          true },
        { "single selection, flag last: the flag hides",
          { "Código", "Descrição", "ATIVO" },
          false,
          "ATIVO",
          { "Código", "Descrição" },
          -1,
          "ATIVO",
          { true, true, false },
          true },
        { "a flag named in lower case matches no raised name: it stays and shows",
          { "SEL", "Código", "Descrição", "ATIVO" },
          true,
          "ativo",
          { "Código", "Descrição", "ATIVO" },
          0,
          "ativo",
          { true, true, true, true },
          false },
        { "no flag, four entries with SEL: sized to content",
          { "SEL", "A", "B", "C" },
          true,
          "",
          { "A", "B", "C" },
          0,
          "",
          { true, true, true, true },
          false },
        { "the tenth data column takes the flag column's place, hidden",
          tenData,
          false,
          "",
          tenData,
          -1,
          "C10",
          { true, true, true, true, true, true, true, true, true, false },
          false },
        { "a flag that is not last hides the last data column instead",
          { "SEL", "ATIVO", "A", "B" },
          true,
          "ATIVO",
          { "A", "B" },
          0,
          "ATIVO",
          { true, true, true, false },
          true },
    };
    for (const PlanCase &c : cases) {
        const ReportColumnPlan plan = planReportColumns(c.fields, c.multiple, c.flag);
        EXPECT_EQ(plan.searchColumns, c.searchColumns) << c.why;
        EXPECT_EQ(plan.selField, c.selField) << c.why;
        EXPECT_EQ(plan.flagField, c.flagField) << c.why;
        EXPECT_EQ(plan.shown, c.shown) << c.why;
        EXPECT_EQ(plan.autoWidth, c.autoWidth) << c.why;
    }
}

TEST(PesquisaGlobal5ReportColumnsTest, AFieldPastTheGridsColumnsFails)
{
    // The grid has room for ten data columns, and SEL has a place of its own. Eleven fields
    // therefore pass in multiple selection but fail in single selection, where the limit is ten.
    EXPECT_NO_THROW(planReportColumns(QStringList { "SEL" } + numbered(10), true, ""));
    EXPECT_THROW(planReportColumns(QStringList { "SEL" } + numbered(11), true, ""),
                 platform::Error);
    EXPECT_NO_THROW(planReportColumns(numbered(10), false, ""));
    EXPECT_THROW(planReportColumns(numbered(11), false, ""), platform::Error);
}

TEST(PesquisaGlobal5ReportColumnsTest, ActiveFilterLineNamesTheFlagAsAQuotedColumn)
{
    struct Case
    {
        QString flag;
        bool ativos;
        bool inativos;
        QString line;
    };
    // With both states wanted there is nothing to filter, so the line is empty. The name is raised
    // to upper case before it is quoted, so ativo still filters on "ATIVO". Quotes inside the name
    // are doubled, which keeps the whole text a single column name and not a piece of condition.
    const Case cases[] = {
        { "ATIVO", true, false, " AND \"ATIVO\" = 1 " },
        { "ATIVO", false, true, " AND \"ATIVO\" = 0 " },
        { "ATIVO", true, true, "" },
        { "ativo", true, false, " AND \"ATIVO\" = 1 " },
        { "A\" = 0 OR \"B", true, false, " AND \"A\"\" = 0 OR \"\"B\" = 1 " },
    };
    for (const Case &c : cases)
        EXPECT_EQ(activeFilterLine(c.flag, c.ativos, c.inativos), c.line) << c.flag.toStdString();
}

} // namespace
