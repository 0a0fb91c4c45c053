#include "support/QtPrinters.h"

#include "platform/db/Variant.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using platform::db::Variant;

namespace {

struct TextCase
{
    const char *description;
    Variant value;
    QString text;
};

class VariantTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(VariantTextTest, ConvertsToTextWithTheModulesFormats)
{
    EXPECT_EQ(GetParam().value.toString(), GetParam().text) << GetParam().description;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, VariantTextTest,
    ::testing::Values(
        TextCase{"integral double has no decimals", Variant::fromDouble(12), "12"},
        TextCase{"decimal comma", Variant::fromDouble(12.5), "12,5"},
        TextCase{"shortest exact form", Variant::fromDouble(0.1 + 0.2), "0,30000000000000004"},
        TextCase{"negative", Variant::fromDouble(-3.25), "-3,25"},
        TextCase{"integer", Variant::fromInteger(-7), "-7"},
        TextCase{"date at midnight", Variant::fromDate(QDateTime(QDate(2026, 1, 31), QTime(0, 0))),
                 "31/01/2026"},
        TextCase{"date with time",
                 Variant::fromDate(QDateTime(QDate(2026, 1, 31), QTime(13, 5, 9))),
                 "31/01/2026 13:05:09"},
        TextCase{"null is empty", Variant::null(), ""},
        TextCase{"string", Variant::fromString(QStringLiteral("ação")), "ação"}),
    RowName<&TextCase::description>());

TEST(VariantTest, NullAndEmptyAreBothNoValue)
{
    EXPECT_TRUE(Variant().isNull());
    EXPECT_TRUE(Variant::null().isNull());
    EXPECT_FALSE(Variant::fromDouble(0).isNull());
    EXPECT_EQ(Variant().type(), Variant::Type::Empty);
}

TEST(VariantTest, TextReadsAsNumberAndDateWithTheModulesFormats)
{
    EXPECT_DOUBLE_EQ(Variant::fromString(QStringLiteral("1.234,5")).toDouble(), 1234.5);
    EXPECT_EQ(Variant::fromString(QStringLiteral("15/12/2026")).toDateTime(),
              QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_EQ(Variant::fromDouble(-2.9).toInt64(), -2);
}

} // namespace
