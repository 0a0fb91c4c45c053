#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// Names the rows of a parameterised suite after one of their text fields, for ctest and
// --gtest_list_tests: INSTANTIATE_TEST_SUITE_P's last argument RowName<&Case::why>() turns the
// row "a key given twice" into Statements/ServerErrors.CarryOraclesCode/AKeyGivenTwice.
// A test's name takes letters, digits and '_' only: each run of ASCII letters and digits is a
// word, its first letter capitalised, and all else is left out, but an apostrophe inside a word
// does not split it ("server's" gives Servers) and a mark between digits is kept as '_' ("2.675"
// gives 2_675). A field already written as such a name (NoPeriodStart) stays as it is.
template<auto field> struct RowName
{
    static bool isAsciiAlnum(unsigned char c) { return c < 0x80 && std::isalnum(c); }

    template<typename Row> std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        const std::string_view text = info.param.*field;
        std::string name;
        bool wordStarts = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (isAsciiAlnum(c)) {
                name += static_cast<char>(wordStarts ? std::toupper(c) : c);
                wordStarts = false;
                continue;
            }
            const bool inWord = !wordStarts && i + 1 < text.size();
            const auto next = inWord ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (inWord && c == '\'' && std::isalpha(next))
                continue;
            if (inWord && std::isdigit(static_cast<unsigned char>(name.back()))
                && std::isdigit(next))
                name += '_';
            wordStarts = true;
        }
        return name;
    }
};
