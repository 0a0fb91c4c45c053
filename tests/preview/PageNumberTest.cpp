#include "framework/preview/PageNumber.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(PageNumber, AWholeValueIsThePageNumber)
{
    const std::pair<long double, int> cases[]
        = { { 1, 1 }, { 3, 3 }, { 0, 0 }, { -2, -2 }, { 12345, 12345 } };
    for (const auto &[value, page] : cases)
        EXPECT_EQ(framework::pageNumberOf(value), page) << double(value);
}

TEST(PageNumber, AValueThatIsNotAWholePageNumberIsRefusedWithItsText)
{
    const std::pair<long double, const char *> cases[] = {
        { 2.5L, "'2,5' is not a valid integer value" },
        { -0.25L, "'-0,25' is not a valid integer value" },
        { 1e20L, "'100000000000000000000' is not a valid integer value" },
    };
    for (const auto &[value, message] : cases) {
        try {
            framework::pageNumberOf(value);
            ADD_FAILURE() << "no error for " << double(value);
        } catch (const platform::Error &error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

} // namespace
