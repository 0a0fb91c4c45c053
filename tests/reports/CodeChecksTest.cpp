#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "reports/payables_by_cost_object/CodeChecks.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

class CodeChecksTest : public ::testing::Test
{
protected:
    acceptance::ErpFixture erp;
};

TEST_F(CodeChecksTest, DescriptionsOfKnownAndUnknownCodes)
{
    EXPECT_EQ(CodeChecks::costObjectDescription("10"), "ADMINISTRATIVO");
    EXPECT_EQ(CodeChecks::costObjectDescription("99"), "");
    EXPECT_EQ(CodeChecks::indexDescription("2"), "DOLAR");
    EXPECT_EQ(CodeChecks::indexDescription("0"), "");
    EXPECT_EQ(CodeChecks::supplierDescription(2), QString::fromUtf8("ÁGUA & CIA"));
    EXPECT_EQ(CodeChecks::supplierDescription(7), "");
}

TEST_F(CodeChecksTest, AnInactiveCostObjectIsRefusedAndAnUnknownOneIsNotAskedAbout)
{
    EXPECT_TRUE(CodeChecks::costObjectActive("10"));
    EXPECT_FALSE(CodeChecks::costObjectActive("30"));
    EXPECT_TRUE(CodeChecks::costObjectActive("99"));
}

TEST_F(CodeChecksTest, AccountsAreFoundWithTheirFlagsAndGroup)
{
    const auto inactive = CodeChecks::account(400);
    ASSERT_TRUE(inactive.has_value());
    EXPECT_EQ(inactive->description, "ANTIGO");
    EXPECT_FALSE(inactive->active);
    EXPECT_TRUE(inactive->financial);
    EXPECT_EQ(inactive->groupCode, 100);
    EXPECT_FALSE(CodeChecks::account(300)->financial);
    EXPECT_FALSE(CodeChecks::account(999).has_value());
}

TEST_F(CodeChecksTest, KindsAreDescribedOnlyWhenTheUserMayUseThem)
{
    EXPECT_EQ(CodeChecks::kindDescription("DP"), "DUPLICATA");
    EXPECT_EQ(CodeChecks::kindDescription("RC"), ""); // exists, not granted to TALMO
    EXPECT_EQ(CodeChecks::kindDescription("XX"), "");
}

TEST(CodeChecksUserTest, KindPermissionFollowsTheSessionUser)
{
    acceptance::ErpFixture erp(acceptance::ErpFixture::Alias::Adopt, "OUTRO");
    EXPECT_EQ(CodeChecks::kindDescription("DP"), "DUPLICATA");
    EXPECT_EQ(CodeChecks::kindDescription("NF"), "");
    EXPECT_TRUE(CodeChecks::kindPermissionCondition().endsWith("EU.USUARIO = 'OUTRO')"));
}

} // namespace
