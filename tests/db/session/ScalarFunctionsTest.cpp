/*
 * Checks numeric, null-handling, comparison and text functions, CAST and number formats by
 * comparing the text of each outcome with a fixed expectation. Cases run through one of two
 * parameterised suites: ScalarFunction uses the session as the shared fixture prepares it, and
 * BrazilianScalarFunction first switches that session to Brazilian NLS settings. Both suites hand
 * the statement to outcome(), so a conversion failure is compared just like a value. The column
 * cases depend on the three talmo.pessoa rows, whose valor is 10.5, NULL and 30 in id order.
 * Refusals worded as ORA-03001 pin the present limits and change when support is added.
 */
#include "OutcomeCase.h"

#include <gtest/gtest.h>

namespace platform::db::session::test {
namespace {

// Oracle's scalar functions and CAST, on either engine: the outcome is the rows (as rows()
// writes them) or the error as Oracle words it.
class ScalarFunction : public OutcomeTest
{
};

// Several tables turn on which argument sets the type. greatest(2, '10') compares numbers and
// gives 10, while greatest('2', 10) compares text and gives 2. CAST rounds before it checks the
// precision: 999.995 as number(5, 2) becomes 1000.00, which needs four integer digits where three
// fit, so it fails. INSTR counts characters, and a negative start searches backwards: in
// 'CORPORATE FLOOR', -3 starts at position 13, meets OR at 5 and then at 2, so the second match is
// 2. A varchar2 length counts bytes unless CHAR is written, so 'ação' fits 4 char but not 4.
TEST_P(ScalarFunction, IsOracles)
{
    // The comparison is on printed text, so the form of a number matters as well as its value: a
    // half must come out as .5, not 0.5, and 10/3 with its full run of digits. Blanks count too:
    // to_char(1234.5, '$9,999.99') has to keep the leading blank reserved for the sign, and 'B999'
    // of zero is four blanks, which is why that case puts brackets around its result. The decimal
    // cases catch binary arithmetic, as mod(0.3, 0.1) must give 0 and power(1.1, 2) exactly 1.21.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// Expected wherever text has to become a number and can't: mod('x', 2), nvl(1, 'a'), greatest(1,
// 'x') and cast('abc' as number). The NVL case fails although its first argument is not null,
// because the second is converted regardless. OutcomeCase stores bare pointers, and gtest reads
// the parameters long after the tables are built, so a shared text has to be a literal or have
// static lifetime, as here; the c_str() of a temporary string would dangle.
constexpr const char *InvalidNumber = "ORA-01722: invalid number";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numbers, ScalarFunction, testing::Values(
    OutcomeCase{"ModKeepsDecimalsExact",
                "select mod(10.5, 3), mod(0.3, 0.1), mod(7.25, 0.5) from dual", "1.5|0|.25"},
    OutcomeCase{"ModSignFollowsTheDividend",
                "select mod(-7, 3), mod(7, -3), mod(-7, -3) from dual", "-1|1|-1"},
    OutcomeCase{"ModByZeroIsTheDividend", "select mod(5, 0), mod(-2.5, 0) from dual", "5|-2.5"},
    OutcomeCase{"ModOfNullIsNull", "select mod(null, 3), mod(3, null) from dual", "NULL|NULL"},
    OutcomeCase{"ModReadsTextAsANumber", "select mod('10', 4) from dual", "2"},
    OutcomeCase{"ModOfTextThatIsNoNumber", "select mod('x', 2) from dual", InvalidNumber},
    OutcomeCase{"PowerOfIntegerExponentsIsExact",
                "select power(2, 10), power(1.1, 2), power(-2, 3), power(10, 0) from dual",
                "1024|1.21|-8|1"},
    OutcomeCase{"PowerOfANegativeExponent", "select power(2, -1), power(10, -2) from dual",
                ".5|.01"},
    OutcomeCase{"PowerOfAFractionalExponent", "select power(4, 0.5) from dual", "2"},
    OutcomeCase{"PowerOfANegativeBaseToAFraction", "select power(-8, 0.5) from dual",
                "ORA-01428: argument '-8' is out of range"},
    OutcomeCase{"PowerOfZeroToANegativeExponentIsRefused", "select power(0, -1) from dual",
                "ORA-03001: unimplemented feature: POWER of zero to a negative exponent"},
    OutcomeCase{"PowerBeyondNumbersRange", "select power(10, 130) from dual",
                "ORA-01426: numeric overflow"},
    OutcomeCase{"PowerOfNullIsNull", "select power(null, 2), power(2, null) from dual",
                "NULL|NULL"},
    OutcomeCase{"SignOfEachKind", "select sign(-2.5), sign(0), sign(7), sign(null) from dual",
                "-1|0|1|NULL"},
    OutcomeCase{"CeilGoesUp", "select ceil(2.1), ceil(-2.1), ceil(5), ceil(-0.5) from dual",
                "3|-2|5|0"},
    OutcomeCase{"FloorGoesDown", "select floor(2.9), floor(-2.1), floor(5), floor(-0.5) from dual",
                "2|-3|5|-1"},
    OutcomeCase{"CeilAndFloorOfNull", "select ceil(null), floor(null) from dual", "NULL|NULL"},
    OutcomeCase{"CeilAndFloorOverAColumn",
                "select ceil(valor), floor(valor) from talmo.pessoa order by id",
                "11|10;NULL|NULL;30|30"},
    OutcomeCase{"AbsReadsTextAsANumber", "select abs('-5'), abs(-2.5) from dual", "5|2.5"}),
    caseName);
// clang-format on

// NVL evaluates both arguments and converts the second to the first one's type; COALESCE
// stops at the first value that is not NULL.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Nvl, ScalarFunction, testing::Values(
    OutcomeCase{"TheSecondConvertsToTheFirstsType", "select nvl(1, 'a') from dual",
                InvalidNumber},
    OutcomeCase{"TheSecondIsEvaluatedWhenTheFirstIsNotNull", "select nvl(1, 1/0) from dual",
                "ORA-01476: divisor is equal to zero"},
    OutcomeCase{"ASecondLiteralPastNumbersRange", "select nvl(1, 1e999) from dual",
                "ORA-01426: numeric overflow"},
    OutcomeCase{"TheSecondReplacesNull", "select nvl(valor, 1/2) from talmo.pessoa order by id",
                "10.5;.5;30"},
    OutcomeCase{"ANumberConvertsToText", "select nvl('a', 1), nvl(nome, 2) from talmo.pessoa "
                "where id = 1", "a|Ana"},
    OutcomeCase{"TextThatIsANumber", "select nvl(valor, '7') from talmo.pessoa order by id",
                "10.5;7;30"},
    OutcomeCase{"AnExactSecond", "select nvl(null, 10/3) from dual",
                "3.33333333333333333333333333333333333333"},
    OutcomeCase{"CoalesceStopsAtTheFirstValue", "select coalesce(1, 1/0) from dual", "1"}),
    caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(GreatestAndLeast, ScalarFunction, testing::Values(
    OutcomeCase{"OfNumbers", "select greatest(1, 3, 2), least(1, 3, 2) from dual", "3|1"},
    OutcomeCase{"NullWhenAnyArgumentIsNull",
                "select greatest(1, null, 3), least(null, 1) from dual", "NULL|NULL"},
    OutcomeCase{"OverAColumnWithNulls",
                "select greatest(valor, 20) from talmo.pessoa order by id", "20;NULL;30"},
    OutcomeCase{"ANumberFirstComparesNumbers", "select greatest(2, '10') from dual", "10"},
    OutcomeCase{"TextFirstComparesText", "select greatest('2', 10) from dual", "2"},
    OutcomeCase{"TextThatIsNoNumberAfterANumber", "select greatest(1, 'x') from dual",
                InvalidNumber},
    OutcomeCase{"TextComparesBinary", "select greatest('a', 'B'), least('a', 'B') from dual",
                "a|B"},
    OutcomeCase{"TextIsNotBlankPadded", "select least('a ', 'a') || '|' from dual", "a|"},
    OutcomeCase{"OfDates",
                "select greatest(nascimento, date '2000-01-01'), least(nascimento, date "
                "'2000-01-01') from talmo.pessoa where id = 1",
                "2000-01-01 00:00:00|1990-05-15 00:00:00"},
    OutcomeCase{"ADateFirstReadsTextAsADate",
                "select greatest(date '2024-01-15', '20-JAN-24') from dual",
                "2024-01-20 00:00:00"},
    OutcomeCase{"ADateFirstRefusesANumber", "select greatest(date '2024-01-15', 1) from dual",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"OfOneArgument", "select least(valor) from talmo.pessoa order by id",
                "10.5;NULL;30"}),
    caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Text, ScalarFunction, testing::Values(
    OutcomeCase{"Nvl2ChoosesByNullness",
                "select nvl2(valor, 'com', 'sem') from talmo.pessoa order by id", "com;sem;com"},
    OutcomeCase{"Nvl2OfNumbers", "select nvl2(nome, valor, 0) from talmo.pessoa order by id",
                "10.5;NULL;30"},
    OutcomeCase{"Nvl2OfNull", "select nvl2(null, 1, 2) from dual", "2"},
    OutcomeCase{"Nvl2ConvertsTheThirdToTheSecondsType",
                "select nvl2(valor, valor, '0') + 1 from talmo.pessoa order by id",
                "11.5;1;31"},
    OutcomeCase{"Nvl2OfDateAndNumber", "select nvl2(id, nascimento, 1) from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"InstrForward",
                "select instr('CORPORATE FLOOR', 'OR', 3, 2), instr('abc', 'c') from dual",
                "14|3"},
    OutcomeCase{"InstrBackwardFromANegativeStart",
                "select instr('CORPORATE FLOOR', 'OR', -3, 2), instr('abcabc', 'abc', -1) "
                "from dual",
                "2|4"},
    OutcomeCase{"InstrWithoutAMatch",
                "select instr('abc', 'x'), instr('abc', 'b', 0), instr('abc', 'c', 10), "
                "instr('abc', 'a', -10) from dual",
                "0|0|0|0"},
    OutcomeCase{"InstrFindsOverlappingMatches", "select instr('aaa', 'aa', 1, 2) from dual", "2"},
    OutcomeCase{"InstrCountsCharacters", "select instr('ação', 'o') from dual", "4"},
    OutcomeCase{"InstrOfNullOrEmpty",
                "select instr(null, 'a'), instr('abc', ''), instr('abc', 'a', null) from dual",
                "NULL|NULL|NULL"},
    OutcomeCase{"InstrOfOccurrenceZero", "select instr('abc', 'a', 1, 0) from dual",
                "ORA-01428: argument '0' is out of range"},
    OutcomeCase{"PadToALength",
                "select lpad('7', 3, '0'), rpad('ab', 5, 'xy'), lpad('abcdef', 3), rpad('abc', 2) "
                "from dual",
                "007|abxyx|abc|ab"},
    OutcomeCase{"PadWithBlanksByDefault", "select '[' || lpad('a', 3) || rpad('b', 2) || ']' "
                "from dual", "[  ab ]"},
    OutcomeCase{"PadCountsCharacters", "select lpad('ção', 5, '*'), rpad('é', 3, 'çã') from dual",
                "**ção|éçã"},
    OutcomeCase{"PadOfANumber", "select lpad(5, 3, 0), lpad('a', 2.7, 'x') from dual", "005|xa"},
    OutcomeCase{"PadToNothingIsNull",
                "select lpad('a', 0), rpad('a', -1), lpad('a', 3, null), lpad(null, 3) from dual",
                "NULL|NULL|NULL|NULL"},
    OutcomeCase{"LtrimAndRtrimOfBlanks",
                "select '[' || ltrim('  a  ') || '][' || rtrim('  a  ') || ']' from dual",
                "[a  ][  a]"},
    OutcomeCase{"LtrimAndRtrimOfASet",
                "select ltrim('xxaxx', 'x'), rtrim('xyaxy', 'yx'), ltrim('çça', 'ç') from dual",
                "axx|xya|a"},
    OutcomeCase{"LtrimToNothingIsNull", "select ltrim('xx', 'x'), rtrim('abc', null) from dual",
                "NULL|NULL"},
    OutcomeCase{"TrimOfBlanks", "select '[' || trim('  a  ') || ']' from dual", "[a]"},
    OutcomeCase{"TrimFromEachSide",
                "select trim(leading 'x' from 'xxaxx'), trim(trailing 'x' from 'xxaxx'), "
                "trim(both 'x' from 'xxaxx'), trim('x' from 'xxaxx') from dual",
                "axx|xxa|a|a"},
    OutcomeCase{"TrimOfBlanksFromOneSide",
                "select trim(leading from '  a') || trim(trailing from 'b  ') || '|' from dual",
                "ab|"},
    OutcomeCase{"TrimOfAnAccentedCharacter", "select trim('ç' from 'çaç') from dual", "a"},
    OutcomeCase{"TrimOfTwoCharacters", "select trim('xy' from 'xya') from dual",
                "ORA-30001: trim set should have only one character"},
    OutcomeCase{"TrimToNothingIsNull",
                "select trim('x' from 'xxx'), trim(null from 'a'), trim(null) from dual",
                "NULL|NULL|NULL"},
    OutcomeCase{"ReplaceEveryOccurrence",
                "select replace('abcabc', 'b', 'X'), replace('abcabc', 'bc') from dual",
                "aXcaXc|aa"},
    OutcomeCase{"ReplaceOfNull",
                "select replace('abc', null, 'X'), replace(null, 'a', 'b'), replace('abc', '', "
                "'x'), replace('abc', 'b', null) from dual",
                "abc|NULL|abc|ac"},
    OutcomeCase{"ReplaceToNothingIsNull", "select replace('aa', 'a') from dual", "NULL"},
    OutcomeCase{"TranslateMapsAndRemoves",
                "select translate('abcd', 'abc', 'xy'), translate('açaí', 'çí', 'ci') from dual",
                "xyd|acai"},
    OutcomeCase{"TranslateTakesTheFirstMapping", "select translate('aa', 'aa', 'xy') from dual",
                "xx"},
    OutcomeCase{"TranslateOfNull",
                "select translate('a-b', '-', null), translate(null, 'a', 'b'), "
                "translate('a', 'a', '') from dual",
                "NULL|NULL|NULL"},
    OutcomeCase{"ConcatIsTheOperator",
                "select concat('a', null), concat(null, null), concat(1, 2) from dual",
                "a|NULL|12"},
    OutcomeCase{"InitcapOfWords",
                "select initcap('hello WORLD'), initcap('o''neil 2nd') from dual",
                "Hello World|O'Neil 2nd"},
    OutcomeCase{"InitcapOfAccentedLetters",
                "select initcap('são paulo-sp'), initcap('ÉCOLE élan') from dual",
                "São Paulo-Sp|École Élan"},
    OutcomeCase{"InitcapOfLettersWithoutCase",
                "select initcap('STRASSE straße'), initcap('1ªvez') from dual",
                "Strasse Straße|1ªvez"},
    OutcomeCase{"InitcapOfNull", "select initcap(null) from dual", "NULL"}),
    caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cast, ScalarFunction, testing::Values(
    OutcomeCase{"ToNumber", "select cast('12' as number), cast(' 1.5 ' as number) from dual",
                "12|1.5"},
    OutcomeCase{"ToIntegerRounds",
                "select cast(1.5 as integer), cast(-1.5 as integer), cast(2.4 as int) from dual",
                "2|-2|2"},
    OutcomeCase{"ToAScaleRounds",
                "select cast(3.14159 as number(5, 2)), cast(1250 as number(5, -2)) from dual",
                "3.14|1300"},
    OutcomeCase{"ToAPrecisionTooSmall", "select cast(1234.5 as number(5, 2)) from dual",
                "ORA-01438: value larger than specified precision allowed for this column"},
    OutcomeCase{"ToAPrecisionTooSmallOnceRounded",
                "select cast(999.995 as number(5, 2)) from dual",
                "ORA-01438: value larger than specified precision allowed for this column"},
    OutcomeCase{"ToNumberOfTextThatIsNoNumber", "select cast('abc' as number) from dual",
                InvalidNumber},
    OutcomeCase{"ToNumberOfADate", "select cast(nascimento as number) from talmo.pessoa",
                "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
    OutcomeCase{"ToVarchar2", "select cast(12.5 as varchar2(10)), cast('abc' as varchar2(3)) "
                "from dual", "12.5|abc"},
    OutcomeCase{"ToAVarchar2TooShort", "select cast('abcd' as varchar2(3)) from dual",
                "ORA-25137: Data value out of range"},
    OutcomeCase{"ToAVarchar2OfBytes", "select cast('ação' as varchar2(4)) from dual",
                "ORA-25137: Data value out of range"},
    OutcomeCase{"ToAVarchar2OfCharacters", "select cast('ação' as varchar2(4 char)) from dual",
                "ação"},
    OutcomeCase{"ToDateInTheSessionsFormat", "select cast('15-JAN-24' as date) from dual",
                "2024-01-15 00:00:00"},
    OutcomeCase{"ADateToText", "select cast(date '2024-01-15' as varchar2(20)) from dual",
                "15-JAN-24"},
    OutcomeCase{"ANumberToADate", "select cast(5 as date) from dual",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"OfNull",
                "select cast(null as number), cast(null as varchar2(1)), cast(null as date) "
                "from dual",
                "NULL|NULL|NULL"},
    OutcomeCase{"OfAColumn",
                "select cast(valor as number(3)) from talmo.pessoa order by id", "11;NULL;30"},
    OutcomeCase{"ToCharIsRefused", "select cast('a' as char(3)) from dual",
                "ORA-03001: unimplemented feature: CAST to CHAR"},
    OutcomeCase{"ToAPrecisionOutOfRange", "select cast(1 as number(39)) from dual",
                "ORA-01727: numeric precision specifier is out of range (1 to 38)"},
    OutcomeCase{"ToAVarchar2WithoutLength", "select cast('a' as varchar2) from dual",
                "ORA-00906: missing left parenthesis"}),
    caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NumberFormatElements, ScalarFunction, testing::Values(
    OutcomeCase{"DollarBeforeTheDigits",
                "select to_char(1234.5, '$9,999.99'), to_char(-5, '$999') from dual",
                " $1,234.50|  -$5"},
    OutcomeCase{"BlankForZero", "select '[' || to_char(0, 'B999') || '][' || to_char(5, 'B099') "
                "|| ']' from dual", "[    ][ 005]"},
    OutcomeCase{"Scientific",
                "select to_char(1234.5, '9.99EEEE'), to_char(-0.00123, '9.9EEEE') from dual",
                "  1.23E+03| -1.2E-03"},
    OutcomeCase{"ScientificCarriesIntoTheExponent", "select to_char(9.999, '9.99EEEE') from dual",
                "  1.00E+01"},
    OutcomeCase{"TextMinimum",
                "select to_char(1234.5, 'TM'), to_char(-0.5, 'TM9'), to_char(1234.5, 'TME') "
                "from dual",
                "1234.5|-.5|1.2345E+03"},
    OutcomeCase{"TextMinimumOfNull", "select to_char(null, 'TM') from dual", "NULL"},
    OutcomeCase{"TextMinimumTakesNoOtherElement", "select to_char(1, 'TM8') from dual",
                "ORA-01481: invalid number format model"},
    OutcomeCase{"DollarBetweenDigitsIsRefused", "select to_char(1, '9$99') from dual",
                "ORA-03001: unimplemented feature: $ after the first digit of a number format "
                "model"},
    OutcomeCase{"ScientificOfTwoIntegerDigitsIsRefused",
                "select to_char(1, '99.9EEEE') from dual",
                "ORA-03001: unimplemented feature: EEEE without exactly one integer digit"},
    OutcomeCase{"ToNumberWithTheNewElementsIsRefused", "select to_number('$5', '$9') from dual",
                "ORA-03001: unimplemented feature: TO_NUMBER with $, B, EEEE or TM in the "
                "format model"}),
    caseName);
// clang-format on

class BrazilianScalarFunction : public ScalarFunction
{
protected:
    // Prepares the session for one case: the inherited setup comes first, then the switch to
    // Brazilian NLS. gtest builds a new fixture object and calls SetUp for each case, so the
    // switch is made again before every statement and no case relies on an earlier one having made
    // it. The order is fixed, because the settings belong to the session that the inherited setup
    // provides.
    void SetUp() override
    {
        // gtest calls just the most derived SetUp, so this override replaces the inherited one
        // unless it calls it. Without this call the base preparation would not run, and the check
        // below would see whatever session the fixture held before setup.
        ScalarFunction::SetUp();
        // A skip or a fatal failure inside the inherited SetUp returns from that call alone, so
        // control still reaches this line, possibly with no session. The check leaves the NLS
        // switch out in that case and lets gtest report the result already recorded, without
        // running the test body.
        if (session)
            useBrazilianNls();
    }
};

// A derived fixture doesn't inherit the TEST_P bodies of its base, so this suite needs its own.
// Its cases show where the decimal comma applies: text read as a number ('1,5' gives 1.5), numbers
// turned into text (1.5 gives 1,5) and the argument quoted in an error ('-2,5'). A NUMBER column
// is still printed with a point by rows(), which is why the first case expects 1.5. In lpad(1.5,
// 5, '0') the number first becomes the three characters 1,5, and two zeros fill it to 001,5. Dates
// follow the session as well: 15/01/2024 is read here, where the other suite reads 15-JAN-24.
TEST_P(BrazilianScalarFunction, IsOracles)
{
    // GetParam() takes its case from the tables instantiated for BrazilianScalarFunction, not from
    // those of ScalarFunction. To check a statement under both settings, add it to a table of each
    // suite with the outcome that setting gives; to_char(1234.5, 'TM'), for example, is 1234.5
    // there and 1234,5 here.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DecimalComma, BrazilianScalarFunction, testing::Values(
    OutcomeCase{"CastReadsTheDecimalComma", "select cast('1,5' as number) from dual", "1.5"},
    OutcomeCase{"CastWritesTheDecimalComma", "select cast(1.5 as varchar2(5)) from dual", "1,5"},
    OutcomeCase{"CastToADateInTheSessionsFormat",
                "select cast('15/01/2024' as date) from dual", "2024-01-15 00:00:00"},
    OutcomeCase{"PowerNamesItsBaseWithTheComma", "select power(-2.5, 0.5) from dual",
                "ORA-01428: argument '-2,5' is out of range"},
    OutcomeCase{"PadOfANumberWithTheComma", "select lpad(1.5, 5, '0') from dual", "001,5"},
    OutcomeCase{"TextMinimumWithTheComma",
                "select to_char(1234.5, 'TM'), to_char(1234.5, 'TME') from dual",
                "1234,5|1,2345E+03"},
    OutcomeCase{"ScientificWithTheNlsDecimal", "select to_char(1234.5, '9D99EEEE') from dual",
                "  1,23E+03"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::session::test
