#include "platform/report/RunningTotal.h"
#include "platform/core/Error.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using platform::report::RunningTotal;

namespace {

struct SumCase
{
    const char *why;
    double amount;
    int rows;
    const char *expected;
};

class RunningTotalSums : public testing::TestWithParam<SumCase>
{
};

TEST_P(RunningTotalSums, AddsUpToTheExactCent)
{
    const SumCase &c = GetParam();
    RunningTotal total(QStringLiteral("total"));
    total.setDisplayFormat(QStringLiteral("#,0.00;(#,0.00)"));
    for (int i = 0; i < c.rows; ++i)
        total.add(c.amount);
    EXPECT_EQ(total.displayValue(), QString::fromUtf8(c.expected)) << c.why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, RunningTotalSums,
    testing::Values(
        SumCase{"a hundred thousand cents", 0.01, 100000, "1.000,00"},
        SumCase{"a hundred thousand tenths, none exact in binary", 0.1, 100000, "10.000,00"},
        SumCase{"large amounts with cents", 1234567.89, 100000, "123.456.789.000,00"},
        SumCase{"negative amounts", -0.07, 100000, "(7.000,00)"}),
    RowName<&SumCase::why>());
// clang-format on

TEST(RunningTotal, NullAddsNothingAndResetStartsAgain)
{
    RunningTotal total(QStringLiteral("total"));
    total.add(2.5);
    total.add(QVariant());
    EXPECT_DOUBLE_EQ(total.value(), 2.5);
    total.reset();
    EXPECT_DOUBLE_EQ(total.value(), 0);
}

TEST(RunningTotal, AValueThatIsNoNumberIsRefused)
{
    RunningTotal total(QStringLiteral("total"));
    EXPECT_THROW(total.add(QStringLiteral("abc")), platform::Error);
}

} // namespace
