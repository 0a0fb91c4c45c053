/*
 * Checks how a floating-point value becomes a page number: whole values come back as an int, and
 * others raise an error that quotes the value in the current language. The language is state
 * shared by the tests, so the one that changes it sets it back to 0, which the Portuguese texts
 * rely on.
 */
#include "framework/preview/PageNumber.h"
#include "platform/core/ConversionMessages.h"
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
    // 1e20 is whole but far beyond the range of int, so it is refused too, with its digits written
    // out in full.
    const std::pair<long double, const char *> cases[] = {
        { 2.5L, "'2,5' não é um valor inteiro válido" },
        { -0.25L, "'-0,25' não é um valor inteiro válido" },
        { 1e20L, "'100000000000000000000' não é um valor inteiro válido" },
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

TEST(PageNumber, TheRefusalReadsInTheUsersLanguage)
{
    // The quoted number keeps its decimal comma in all three languages.
    const std::pair<int, const char *> cases[] = {
        { 0, "'2,5' não é um valor inteiro válido" },
        { 1, "'2,5' no es un valor entero válido" },
        { 2, "'2,5' is not a valid integer value" },
    };
    for (const auto &[language, message] : cases) {
        platform::setConversionLanguage(language);
        try {
            framework::pageNumberOf(2.5L);
            ADD_FAILURE() << "no error in language " << language;
        } catch (const platform::Error &error) {
            EXPECT_EQ(error.message(), message);
        }
    }
    platform::setConversionLanguage(0);
}

} // namespace
