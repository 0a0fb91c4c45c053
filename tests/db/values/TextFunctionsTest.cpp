#include "platform/db/values/TextFunctions.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace platform::db::values {
namespace {

struct CaseMapping
{
    const char *name;
    const char *lowerText;
    const char *upperText;
};

class LetterCase : public testing::TestWithParam<CaseMapping>
{
};

TEST_P(LetterCase, MapsAccentedLettersBothWays)
{
    EXPECT_EQ(upper(GetParam().lowerText), GetParam().upperText);
    EXPECT_EQ(lower(GetParam().upperText), GetParam().lowerText);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LetterCase, testing::Values(
    CaseMapping{"PortugueseWord", "ação", "AÇÃO"},
    CaseMapping{"PortuguesePhrase", "não aprovados", "NÃO APROVADOS"},
    CaseMapping{"AccentedVowelsAndEnye", "éèêëíìóôõúüñ", "ÉÈÊËÍÌÓÔÕÚÜÑ"},
    CaseMapping{"AccentedALigaturesAndThorn", "àáâäåæøþ", "ÀÁÂÄÅÆØÞ"},
    CaseMapping{"YWithDiaeresis", "ÿ", "Ÿ"},
    CaseMapping{"LatinExtendedA", "őłœžčšāĳ", "ŐŁŒŽČŠĀĲ"},
    CaseMapping{"AsciiDigitsAndPunctuation", "abc 123 -/.", "ABC 123 -/."}),
    RowName<&CaseMapping::name>());
// clang-format on

TEST(LetterCase, LeavesOtherCharactersAlone)
{
    EXPECT_EQ(upper("straße ×÷"), "STRAßE ×÷");
    EXPECT_EQ(lower("×÷ Ω"), "×÷ Ω");
    EXPECT_EQ(upper("a\xff"
                    "b"),
              "A\xff"
              "B"); // not UTF-8: the byte passes through
}

struct SubstrCase
{
    const char *name;
    const char *text;
    std::int64_t start;
    std::optional<std::int64_t> length;
    const char *result;
};

class Substr : public testing::TestWithParam<SubstrCase>
{
};

TEST_P(Substr, CountsCharactersAsOracleDoes)
{
    const SubstrCase &c = GetParam();
    EXPECT_EQ(substr(c.text, c.start, c.length), c.result)
        << "substr('" << c.text << "', " << c.start << ")";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Substr, testing::Values(
    SubstrCase{"FromAStartToTheEnd", "abcdef", 3, std::nullopt, "cdef"},
    SubstrCase{"FromTheFirstCharacter", "abcdef", 1, 2, "ab"},
    SubstrCase{"StartZero", "abcdef", 0, 2, "ab"}, // start 0 reads as 1
    SubstrCase{"NegativeStartCountsFromTheEnd", "abcdef", -2, std::nullopt, "ef"},
    SubstrCase{"NegativeStartWithALength", "abcdef", -2, 1, "e"},
    SubstrCase{"NegativeStartAtTheFirstCharacter", "abcdef", -6, 1, "a"},
    SubstrCase{"LengthPastTheEnd", "abcdef", 5, 10, "ef"},
    // outside the text, or no length: NULL (the empty text)
    SubstrCase{"StartPastTheEnd", "abcdef", 7, std::nullopt, ""},
    SubstrCase{"NegativeStartBeforeTheText", "abcdef", -7, std::nullopt, ""},
    SubstrCase{"ZeroLength", "abcdef", 2, 0, ""},
    SubstrCase{"NegativeLength", "abcdef", 2, -1, ""},
    SubstrCase{"EmptyText", "", 1, std::nullopt, ""},
    // characters, not bytes
    SubstrCase{"AccentedCharacters", "ação", 2, 2, "çã"},
    SubstrCase{"AccentedCharacterFromTheEnd", "ação", -1, std::nullopt, "o"}),
    RowName<&SubstrCase::name>());
// clang-format on

TEST(CharacterLength, CountsCharactersNotBytes)
{
    EXPECT_EQ(characterLength("ação"), 4);
    EXPECT_EQ(characterLength("abc"), 3);
    EXPECT_EQ(characterLength(""), 0);
    EXPECT_EQ(characterLength("€"), 1);
}

} // namespace
} // namespace platform::db::values
