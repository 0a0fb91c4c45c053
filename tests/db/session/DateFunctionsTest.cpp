/*
 * Runs one SQL statement per case and compares the text of its outcome with the expected text, for
 * date arithmetic, month functions, TRUNC and ROUND, and the format models of TO_CHAR and TO_DATE.
 * Each group of cases is instantiated on a fixture, whose SetUp must leave a session before the
 * test body uses it. DateFunctions takes the session as the base fixture prepares it, and
 * DateFunctionsInBrazil then switches its formats. Expected errors are part of the contract as
 * much as rows are, including the ORA-03001 texts for features that are refused.
 */
#include "OutcomeCase.h"

#include <gtest/gtest.h>

namespace platform::db::session::test {
namespace {

// Oracle's date arithmetic and date functions on either engine: the outcome is the rows (as
// rows() writes them, a date as "YYYY-MM-DD HH:MM:SS") or the error as Oracle words it.
class DateFunctions : public OutcomeTest
{
};

// A number added to or taken from a date counts days, and the result is rounded to the nearest
// second. The rounding matters for 1/3: a decimal third times 86400 falls just short of 28800
// seconds, so cutting it off would give 07:59:59 instead of 08:00:00. A date minus a date is a
// plain number of days, which can be negative or fractional: from 02:35:40 on the 16th to 14:35:40
// on the 17th is 36 hours, or 1.5. NULL on either side gives NULL.
TEST_P(DateFunctions, AreOracles)
{
    // Success and failure both come back as text, so one comparison covers them. In the expected
    // text a bar separates columns, a semicolon separates rows and a null is written NULL:
    // "1990;NULL;1985" is three rows of one column, and "2026|8|17" is one row of three. Queries
    // that return several rows therefore need an ORDER BY to be repeatable. The SQL is added to
    // the message so that a failure shows the statement that was run.
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// Under the ERP's Brazilian formats (decimal comma, DD/MM/YYYY).
class DateFunctionsInBrazil : public DateFunctions
{
protected:
    // GoogleTest builds a new fixture for each case, so the formats are set again before every
    // statement. The base SetUp has to come first, because it is what provides the session they
    // apply to.
    void SetUp() override
    {
        DateFunctions::SetUp();
        // A skip or a fatal assertion inside the base SetUp returns only from that function, and
        // control still arrives here. The check keeps the formats from being set when there is no
        // session.
        if (session)
            useBrazilianNls();
    }
};

// The body repeats the one above because TEST_P binds a test to the fixture it names: a derived
// fixture does not inherit the parameterized tests of its base. Cases instantiated on
// DateFunctionsInBrazil run only this one, with the Brazilian formats in force.
TEST_P(DateFunctionsInBrazil, AreOracles)
{
    EXPECT_EQ(outcome(*session, GetParam().sql), GetParam().outcome) << GetParam().sql;
}

// 2026-08-17 14:35:40, a Monday in the second month of its quarter.
#define AUGUST_17 "to_date('2026-08-17 14:35:40', 'YYYY-MM-DD HH24:MI:SS')"

// Expected when a date stands where only a number fits: multiplied, divided, negated, or
// subtracted from a number. Order counts for subtraction, since date - 2 is valid and 2 - date is
// not, while addition takes the number on either side. Two added dates have an error of their own,
// ORA-00975. Text is judged by its side too: in date - '2' it is read as a number of days, so a
// date written as text there is an invalid number, and text minus a date is refused.
constexpr const char *NotANumber = "ORA-00932: inconsistent datatypes: expected NUMBER got DATE";
// Expected when a result depends on counting days before 1583. Having one end there is enough:
// 1583-01-01 - 1 would land on 1582-12-31, and a difference that reaches back to 1500-01-01 would
// span those days. LAST_DAY and the J element are refused for such dates as well. Old dates remain
// usable where no days are counted, so 1500-02-28 truncates to the first of its month and
// 1500-07-01 rounds to 1501-01-01.
constexpr const char *JulianCalendar = "ORA-03001: unimplemented feature: dates before 1583, "
                                       "which Oracle counts in the Julian calendar";
// Expected when a result would pass 9999-12-31, by whichever route: adding a day to that date,
// adding a month to 9999-12-01, or rounding 9999-12-31 up to the start of the next year. The
// operands themselves are valid dates, so the range has to be checked on the result.
constexpr const char *YearOutOfRange
    = "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arithmetic, DateFunctions, testing::Values(
    OutcomeCase{"DatePlusDaysCrossesTheMonth",
                "select date '2026-01-31' + 1 from dual", "2026-02-01 00:00:00"},
    OutcomeCase{"DaysPlusDate", "select 1 + date '2026-01-31' from dual", "2026-02-01 00:00:00"},
    OutcomeCase{"FractionIsPartOfADay",
                "select date '2026-01-01' + 1.5 from dual", "2026-01-02 12:00:00"},
    OutcomeCase{"ThirdOfADayRoundsToTheSecond",
                "select date '2026-01-01' + 1/3 from dual", "2026-01-01 08:00:00"},
    OutcomeCase{"OneSecond", "select date '2026-01-01' + 1/86400 from dual", "2026-01-01 00:00:01"},
    OutcomeCase{"DateMinusDays", "select date '2024-03-01' - 1 from dual", "2024-02-29 00:00:00"},
    OutcomeCase{"DateMinusAFractionGoesBackInTime",
                "select date '2026-01-01' - 0.25 from dual", "2025-12-31 18:00:00"},
    OutcomeCase{"DateMinusDateIsDays",
                "select date '2026-03-01' - date '2026-02-01' from dual", "28"},
    OutcomeCase{"ThirtySixHoursAreOneAndAHalfDays",
                "select " AUGUST_17 " - to_date('2026-08-16 02:35:40', 'YYYY-MM-DD HH24:MI:SS') "
                "from dual", "1.5"},
    OutcomeCase{"AnEarlierDateMinusALaterIsNegative",
                "select date '2026-01-01' - to_date('2026-01-02 12', 'YYYY-MM-DD HH24') from dual",
                "-1.5"},
    OutcomeCase{"DateMinusDateIsANumber",
                "select (date '2026-01-03' - date '2026-01-01') * 2 from dual", "4"},
    OutcomeCase{"DateMinusNumberTextIsDays",
                "select date '2026-01-10' - '2' from dual", "2026-01-08 00:00:00"},
    OutcomeCase{"DateMinusDateTextIsNoNumber",
                "select date '2026-01-10' - '2026-01-01' from dual", "ORA-01722: invalid number"},
    OutcomeCase{"TextMinusDateIsRefused",
                "select '2026-01-10' - date '2026-01-01' from dual",
                "ORA-03001: unimplemented feature: text minus a date"},
    OutcomeCase{"DatePlusNullIsNull", "select date '2026-01-01' + null from dual", "NULL"},
    OutcomeCase{"NullDateMinusDateIsNull",
                "select round(nascimento - date '1985-12-01', 6) from talmo.pessoa order by id",
                "1626;NULL;.354167"},
    OutcomeCase{"DateArithmeticInAFilter",
                "select id from talmo.pessoa where nascimento + 30 > date '1990-06-01' order by id",
                "1"},
    OutcomeCase{"DatePlusDate", "select date '2026-01-01' + date '2026-01-01' from dual",
                "ORA-00975: date + date not allowed"},
    OutcomeCase{"DateTimesNumber", "select date '2026-01-01' * 2 from dual", NotANumber},
    OutcomeCase{"DateDividedByNumber", "select date '2026-01-01' / 2 from dual", NotANumber},
    OutcomeCase{"NumberMinusDate", "select 2 - date '2026-01-01' from dual", NotANumber},
    OutcomeCase{"NegatedDate", "select -date '2026-01-01' from dual", NotANumber},
    OutcomeCase{"PastTheLastYear", "select date '9999-12-31' + 1 from dual", YearOutOfRange},
    // Oracle counts days before 1583 in the Julian calendar, where 1500-02-29 exists.
    OutcomeCase{"DaysOfTheJulianCalendarAreRefused",
                "select date '1500-02-28' + 1 from dual", JulianCalendar},
    OutcomeCase{"DaysIntoTheJulianCalendarAreRefused",
                "select date '1583-01-01' - 1 from dual", JulianCalendar},
    OutcomeCase{"DaysBetweenJulianDatesAreRefused",
                "select date '1583-01-01' - date '1500-01-01' from dual", JulianCalendar}),
    caseName);

// ADD_MONTHS moves a last day to a last day, so 2026-02-28 plus 1 is 03-31, and shortens a day the
// target month lacks. It cuts fractions toward zero: -1.9 counts as -1. MONTHS_BETWEEN is whole
// for equal days or two last days, whatever the time. Otherwise it adds the difference in days,
// time included, over 31: 2026-01-01 to 02-16 is 1 + 15/31 = 1.483870968. NEXT_DAY is strictly
// later and keeps the time, so Monday the 17th gives the 24th.
INSTANTIATE_TEST_SUITE_P(Months, DateFunctions, testing::Values(
    OutcomeCase{"AddMonthsKeepsTheDay",
                "select add_months(date '2026-01-15', 1) from dual", "2026-02-15 00:00:00"},
    OutcomeCase{"AddMonthsFromALastDayToALastDay",
                "select add_months(date '2026-02-28', 1) from dual", "2026-03-31 00:00:00"},
    OutcomeCase{"AddMonthsToAShorterMonth",
                "select add_months(date '2026-01-31', 1) from dual", "2026-02-28 00:00:00"},
    OutcomeCase{"AddMonthsToALeapFebruary",
                "select add_months(date '2024-01-30', 1) from dual", "2024-02-29 00:00:00"},
    OutcomeCase{"AddMonthsBackAcrossTheYear",
                "select add_months(date '2026-01-31', -2) from dual", "2025-11-30 00:00:00"},
    OutcomeCase{"AddMonthsDropsTheFraction",
                "select add_months(date '2026-01-15', 1.9), add_months(date '2026-01-15', -1.9) "
                "from dual", "2026-02-15 00:00:00|2025-12-15 00:00:00"},
    OutcomeCase{"AddMonthsKeepsTheTime",
                "select add_months(" AUGUST_17 ", 12) from dual", "2027-08-17 14:35:40"},
    OutcomeCase{"AddMonthsOfNull",
                "select add_months(null, 1), add_months(date '2026-01-01', null) from dual",
                "NULL|NULL"},
    OutcomeCase{"AddMonthsReadsTextInTheSessionsFormat",
                "select add_months('15-JAN-26', 1) from dual", "2026-02-15 00:00:00"},
    OutcomeCase{"AddMonthsOfANumber", "select add_months(5, 1) from dual",
                "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
    OutcomeCase{"AddMonthsPastTheLastYear",
                "select add_months(date '9999-12-01', 1) from dual", YearOutOfRange},
    OutcomeCase{"LastDayOfALeapFebruaryKeepsTheTime",
                "select last_day(to_date('2024-02-10 10:30', 'YYYY-MM-DD HH24:MI')) from dual",
                "2024-02-29 10:30:00"},
    OutcomeCase{"LastDayOfNull", "select last_day(null) from dual", "NULL"},
    OutcomeCase{"MonthsOfTheJulianCalendarAreRefused",
                "select last_day(date '1500-02-01') from dual", JulianCalendar},
    OutcomeCase{"MonthsBetweenTheSameDay",
                "select months_between(date '2026-03-17', " AUGUST_17 ") from dual", "-5"},
    OutcomeCase{"MonthsBetweenTheSameDayIgnoresTheTime",
                "select months_between(" AUGUST_17 ", date '2026-03-17') from dual", "5"},
    OutcomeCase{"MonthsBetweenLastDaysIsWhole",
                "select months_between(date '2026-02-28', date '2026-01-31') from dual", "1"},
    OutcomeCase{"MonthsBetweenCountsDaysOver31",
                "select round(months_between(date '2026-02-16', date '2026-01-01'), 9) from dual",
                "1.483870968"},
    OutcomeCase{"MonthsBetweenCountsTheTime",
                "select round(months_between(to_date('2026-01-02 12', 'YYYY-MM-DD HH24'), "
                "date '2026-01-01'), 9) from dual", ".048387097"},
    OutcomeCase{"MonthsBetweenALastDayAndAnotherDay",
                "select round(months_between(date '2026-03-01', date '2026-02-28') * 31, 9) "
                "from dual", "4"},
    OutcomeCase{"MonthsBetweenOfNull",
                "select months_between(null, date '2026-01-01') from dual", "NULL"},
    OutcomeCase{"NextDayIsLater",
                "select next_day(date '2026-01-01', 'FRIDAY') from dual", "2026-01-02 00:00:00"},
    OutcomeCase{"NextDayOfTheSameWeekdayIsAWeekLater",
                "select next_day(" AUGUST_17 ", 'monday') from dual", "2026-08-24 14:35:40"},
    OutcomeCase{"NextDayReadsTheAbbreviation",
                "select next_day(date '2026-01-01', 'Wed') from dual", "2026-01-07 00:00:00"},
    OutcomeCase{"NextDayOfABadName",
                "select next_day(date '2026-01-01', 'Segunda') from dual",
                "ORA-01846: not a valid day of the week"},
    OutcomeCase{"NextDayOfNull", "select next_day(date '2026-01-01', null) from dual", "NULL"},
    OutcomeCase{"ExtractYearMonthDay",
                "select extract(year from " AUGUST_17 "), extract(month from " AUGUST_17 "), "
                "extract(day from " AUGUST_17 ") from dual", "2026|8|17"},
    OutcomeCase{"ExtractFromNull", "select extract(year from nascimento) from talmo.pessoa "
                "order by id", "1990;NULL;1985"},
    OutcomeCase{"ExtractHourFromADate", "select extract(hour from " AUGUST_17 ") from dual",
                "ORA-30076: invalid extract field for extract source"},
    OutcomeCase{"ExtractFromText", "select extract(year from '2026-01-01') from dual",
                "ORA-03001: unimplemented feature: EXTRACT from a value that is no DATE"}),
    caseName);

// Week units differ in where a week starts. WW uses the weekday of January 1, a Thursday in 2026,
// so August 17 goes back to the 13th; W counts from day 1 of the month, giving the 15th; IW starts
// on Monday and may reach into the previous year. Centuries begin in year 1, so 2000 belongs to
// 1901. ROUND goes up from July 1 for a year, from the 16th for a month, and from the 16th of the
// second month for a quarter. The time does not count there: February 15 at 23:59 still rounds
// down.
INSTANTIATE_TEST_SUITE_P(TruncAndRound, DateFunctions, testing::Values(
    OutcomeCase{"TruncToTheCentury", "select trunc(" AUGUST_17 ", 'CC') from dual",
                "2001-01-01 00:00:00"},
    OutcomeCase{"TruncOfYear2000IsThe20thCentury",
                "select trunc(date '2000-12-31', 'SCC') from dual", "1901-01-01 00:00:00"},
    OutcomeCase{"TruncToTheYearInAnyCase",
                "select trunc(" AUGUST_17 ", 'YYYY'), trunc(" AUGUST_17 ", 'year') from dual",
                "2026-01-01 00:00:00|2026-01-01 00:00:00"},
    OutcomeCase{"TruncToTheQuarter", "select trunc(" AUGUST_17 ", 'Q') from dual",
                "2026-07-01 00:00:00"},
    OutcomeCase{"TruncToTheMonth", "select trunc(" AUGUST_17 ", 'MON') from dual",
                "2026-08-01 00:00:00"},
    OutcomeCase{"TruncToAWeekStartingOnJanuaryFirstsWeekday",
                "select trunc(" AUGUST_17 ", 'WW') from dual", "2026-08-13 00:00:00"},
    OutcomeCase{"TruncToTheIsoWeeksMonday",
                "select trunc(date '2026-08-23', 'IW'), trunc(date '2026-01-01', 'IW') from dual",
                "2026-08-17 00:00:00|2025-12-29 00:00:00"},
    OutcomeCase{"TruncToTheWeekOfTheMonth", "select trunc(" AUGUST_17 ", 'W') from dual",
                "2026-08-15 00:00:00"},
    OutcomeCase{"TruncToTheDay", "select trunc(" AUGUST_17 ", 'DD') from dual",
                "2026-08-17 00:00:00"},
    OutcomeCase{"TruncToTheHourAndMinute",
                "select trunc(" AUGUST_17 ", 'HH24'), trunc(" AUGUST_17 ", 'MI') from dual",
                "2026-08-17 14:00:00|2026-08-17 14:35:00"},
    OutcomeCase{"RoundToTheYearGoesUpOnJulyFirst",
                "select round(date '2026-06-30', 'YYYY'), round(date '2026-07-01', 'YEAR') "
                "from dual", "2026-01-01 00:00:00|2027-01-01 00:00:00"},
    OutcomeCase{"RoundToTheQuarterGoesUpOnTheSecondMonthsSixteenth",
                "select round(date '2026-08-15', 'Q'), round(date '2026-08-16', 'Q'), "
                "round(date '2026-12-01', 'Q') from dual",
                "2026-07-01 00:00:00|2026-10-01 00:00:00|2027-01-01 00:00:00"},
    OutcomeCase{"RoundToTheMonthGoesUpOnTheSixteenth",
                "select round(to_date('2026-02-15 23:59', 'YYYY-MM-DD HH24:MI'), 'MM'), "
                "round(date '2026-12-16', 'MONTH') from dual",
                "2026-02-01 00:00:00|2027-01-01 00:00:00"},
    OutcomeCase{"RoundToTheDayHourAndMinute",
                "select round(" AUGUST_17 ", 'DD'), round(" AUGUST_17 ", 'HH'), "
                "round(" AUGUST_17 ", 'MI') from dual",
                "2026-08-18 00:00:00|2026-08-17 15:00:00|2026-08-17 14:36:00"},
    OutcomeCase{"TruncToNoFormatModel", "select trunc(" AUGUST_17 ", 'XX') from dual",
                "ORA-01821: date format not recognized"},
    OutcomeCase{"TruncToSeveralUnitsIsRefused", "select trunc(" AUGUST_17 ", 'YYYYMM') from dual",
                "ORA-03001: unimplemented feature: TRUNC of a date to 'YYYYMM'"},
    OutcomeCase{"RoundToSeconds", "select round(" AUGUST_17 ", 'SS') from dual",
                "ORA-01899: bad precision specifier"},
    OutcomeCase{"TruncToTheExactModifier", "select trunc(" AUGUST_17 ", 'FX') from dual",
                "ORA-01899: bad precision specifier"},
    OutcomeCase{"TruncToANullUnit", "select trunc(" AUGUST_17 ", null) from dual", "NULL"},
    OutcomeCase{"TruncToTheTerritorysWeekIsRefused",
                "select trunc(" AUGUST_17 ", 'DAY') from dual",
                "ORA-03001: unimplemented feature: TRUNC of a date to DAY"},
    OutcomeCase{"RoundToAWeekIsRefused", "select round(" AUGUST_17 ", 'IW') from dual",
                "ORA-03001: unimplemented feature: ROUND of a date to the week"},
    OutcomeCase{"TruncAndRoundOfAnOldDateToItsOwnUnits",
                "select trunc(to_date('0001-01-01 10:00', 'YYYY-MM-DD HH24:MI')), "
                "round(date '1500-07-01', 'YYYY'), trunc(date '1500-02-28', 'MM') from dual",
                "0001-01-01 00:00:00|1501-01-01 00:00:00|1500-02-01 00:00:00"},
    OutcomeCase{"RoundOfAnOldDateToTheNextDayIsRefused",
                "select round(to_date('1500-02-28 13:00', 'YYYY-MM-DD HH24:MI')) from dual",
                JulianCalendar},
    OutcomeCase{"RoundPastTheLastYear", "select round(date '9999-12-31', 'YYYY') from dual",
                YearOutOfRange}),
    caseName);

// 2024-01-05 is a Friday; 2027-01-01 a Friday in the 53rd ISO week of 2026.
INSTANTIATE_TEST_SUITE_P(FormatElements, DateFunctions, testing::Values(
    OutcomeCase{"DayOfYearAndDayNames",
                "select to_char(date '2024-01-05', 'DDD Day DY day') from dual",
                "005 Friday    FRI friday   "},
    OutcomeCase{"FillModeDropsTheNamesPadding",
                "select to_char(date '2024-01-05', 'fmDAY, DD \"of\" Month') from dual",
                "FRIDAY, 5 of January"},
    OutcomeCase{"QuarterAndWeeks",
                "select to_char(date '2027-01-01', 'Q WW W IW IYYY') from dual", "1 01 1 53 2026"},
    OutcomeCase{"JulianDay", "select to_char(date '1970-01-01', 'J') from dual", "2440588"},
    OutcomeCase{"JulianDayOfTheJulianCalendarIsRefused",
                "select to_char(date '1500-01-01', 'J') from dual", JulianCalendar},
    OutcomeCase{"TheTerritorysDayOfTheWeekIsRefused",
                "select to_char(date '2024-01-05', 'D') from dual",
                "ORA-03001: unimplemented feature: the date format element D, whose first day of "
                "the week follows the territory"},
    OutcomeCase{"ToDateOfAQuarter", "select to_date('1 2024', 'Q YYYY') from dual",
                "ORA-01820: format code cannot appear in date input format"},
    OutcomeCase{"ToDateOfAJulianDay", "select to_date('2440588', 'J') from dual",
                "1970-01-01 00:00:00"},
    OutcomeCase{"ToDateOfADayOfTheYear", "select to_date('2024 060', 'YYYY DDD') from dual",
                "2024-02-29 00:00:00"},
    OutcomeCase{"ToDateOfADayTheYearLacks", "select to_date('2026 366', 'YYYY DDD') from dual",
                "ORA-01848: day of year must be between 1 and 365 (366 for leap year)"},
    OutcomeCase{"ToDateOfAJulianDayOutOfRange", "select to_date('0', 'J') from dual",
                "ORA-01854: julian date must be between 1 and 5373484"},
    OutcomeCase{"ToDateOfAJulianDayBesideAYearIsRefused",
                "select to_date('2440588 1970', 'J YYYY') from dual",
                "ORA-03001: unimplemented feature: TO_DATE with J and another element of the date"},
    OutcomeCase{"ToDateOfAWeekdayIsRefused",
                "select to_date('FRIDAY 05/01/2024', 'DAY DD/MM/YYYY') from dual",
                "ORA-03001: unimplemented feature: TO_DATE with DAY, DY or IYYY"}),
    caseName);

// FX: TO_DATE's text must follow the model exactly; TO_CHAR writes as without it.
INSTANTIATE_TEST_SUITE_P(ExactMatching, DateFunctions, testing::Values(
    OutcomeCase{"TextThatMatches", "select to_date('2024-01-05 14:30', 'FXYYYY-MM-DD HH24:MI') "
                "from dual", "2024-01-05 14:30:00"},
    OutcomeCase{"OtherPunctuation", "select to_date('2024/01/05', 'FXYYYY-MM-DD') from dual",
                "ORA-01861: literal does not match format string"},
    OutcomeCase{"OtherPunctuationWithoutFx",
                "select to_date('2024/01/05', 'YYYY-MM-DD') from dual", "2024-01-05 00:00:00"},
    OutcomeCase{"ANumberShorterThanItsElement",
                "select to_date('2024-1-05', 'FXYYYY-MM-DD') from dual",
                "ORA-01862: the numeric value does not match the length of the format item"},
    OutcomeCase{"ShortNumbersUnderFm", "select to_date('2024-1-5', 'FXFMYYYY-MM-DD') from dual",
                "2024-01-05 00:00:00"},
    OutcomeCase{"AnExtraBlank", "select to_date('2024-01- 05', 'fxYYYY-MM-DD') from dual",
                "ORA-01858: a non-numeric character was found where a numeric was expected"},
    OutcomeCase{"ExtraTextAtTheEnd", "select to_date('2024-01-05 ', 'FXYYYY-MM-DD') from dual",
                "ORA-01830: date format picture ends before converting entire input string"},
    OutcomeCase{"TextThatEndsEarly", "select to_date('2024-01', 'FXYYYY-MM-DD') from dual",
                "ORA-01840: input value not long enough for date format"},
    OutcomeCase{"ATwoDigitRoundYear", "select to_date('05/01/24', 'FXDD/MM/RR') from dual",
                "2024-01-05 00:00:00"},
    OutcomeCase{"FxIsToggled", "select to_date('2024-01/5', 'FXYYYY-MMFX-DD') from dual",
                "2024-01-05 00:00:00"},
    OutcomeCase{"ToCharWritesAsWithout",
                "select to_char(date '2024-01-05', 'FXDD/MM/YYYY') from dual", "05/01/2024"}),
    caseName);

// Implicit conversions must follow the session's formats in both directions. As input, '1,5' is
// one and a half days, so the result is noon on January 2, and '31/01/2026' is read day first
// before a month is added and the day shortened to February 28. As output, TO_CHAR without a model
// writes the half day between noon on January 1 and midnight as ",5", with a comma and no leading
// zero. Under the other fixture the same kind of implicit date is written '15-JAN-26'.
INSTANTIATE_TEST_SUITE_P(SessionFormats, DateFunctionsInBrazil, testing::Values(
    OutcomeCase{"DaysAsTextTakeTheDecimalComma",
                "select date '2026-01-01' + '1,5' from dual", "2026-01-02 12:00:00"},
    OutcomeCase{"DaysBetweenDatesAreANumberWrittenWithTheDecimalComma",
                "select to_char(date '2026-01-02' - to_date('01/01/2026 12', 'DD/MM/YYYY HH24')) "
                "from dual", ",5"},
    OutcomeCase{"TextReadInTheSessionsDateFormat",
                "select add_months('31/01/2026', 1), last_day('10/02/2024') from dual",
                "2026-02-28 00:00:00|2024-02-29 00:00:00"}),
    caseName);
// clang-format on

} // namespace
} // namespace platform::db::session::test
