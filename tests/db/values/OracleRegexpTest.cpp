#include "platform/db/values/OracleRegexp.h"
#include "platform/db/oracle/OracleError.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::db::values {
namespace {

struct RegexpCase
{
    const char *why;
    const char *text;
    const char *pattern;
    const char *matchParameter;
    const char *answer; // "match", "no match" or the error
};

void PrintTo(const RegexpCase &c, std::ostream *out)
{
    *out << c.why;
}

class OracleRegexpSearch : public testing::TestWithParam<RegexpCase>
{
};

TEST_P(OracleRegexpSearch, AnswersAsOracle)
{
    const RegexpCase &c = GetParam();
    std::string answer;
    try {
        answer = OracleRegexp(c.pattern, c.matchParameter).foundIn(c.text) ? "match" : "no match";
    } catch (const oracle::OracleError &error) {
        answer = error.what();
    }
    EXPECT_EQ(answer, c.answer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OracleRegexpSearch, testing::Values(
    RegexpCase{"a match anywhere in the text", "xabcx", "abc", "", "match"},
    RegexpCase{"anchors", "xabc", "^abc$", "", "no match"},
    RegexpCase{"Perl's classes and a lazy quantifier", "ab 12", "\\w+?\\s\\d{2}$", "", "match"},
    RegexpCase{"a back reference", "abab", "^(ab)\\1$", "", "match"},
    RegexpCase{"a dot inside brackets stays a dot under 'n'", "a\nb", "a[.]b", "n", "no match"},
    RegexpCase{"a POSIX class beside a dot in brackets", "a.", "^[[:alpha:].]+$", "n", "match"},
    RegexpCase{"'x' drops blanks from the pattern", "abc", "a b c", "x", "match"},
    RegexpCase{"the last of 'i' and 'c' wins", "ABC", "abc", "ic", "no match"},
    RegexpCase{"an accented capital under 'i'", "AÇÃO", "ação", "i", "match"},
    RegexpCase{"an unmatched parenthesis", "a", "(a", "",
               "ORA-12725: unmatched parentheses in regular expression"},
    RegexpCase{"an unmatched bracket", "a", "[a", "",
               "ORA-12726: unmatched bracket in regular expression"},
    RegexpCase{"a letter Oracle does not know", "a", "a", "q",
               "ORA-01760: illegal argument for function"}), RowName<&RegexpCase::why>());
// clang-format on

} // namespace
} // namespace platform::db::values
