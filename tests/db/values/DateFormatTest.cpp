/*
 * Checks the conversion of dates to text and of text to dates under Oracle's format masks.
 * dateToChar gets a CivilDateTime and a mask and gives the text; toDate gets a text, a mask and a
 * clock and gives a canonical date text. Tables of rows feed the parameterised tests, while single
 * tests cover week numbering and the overloads that take NlsSettings in place of a mask. Where a
 * conversion must fail, the tests catch OracleError and compare its code.
 */
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Conversions.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace platform::db::values {
namespace {

using oracle::OracleError;

// The clock of these tests: 9 July 2031, so that RR's century choice shows.
const CivilDateTime Today { 2031, 7, 9, 10, 0, 0 };

// The date is not part of the row: the table applies to the one date in WritesTheMask, so a new
// row has to give the text for that date.
struct FormatCase
{
    const char *name;
    const char *mask;
    const char *text;
};

// Carries no state and only fixes the parameter type. The plain TESTs below share the name without
// clashing, because Googletest registers the rows under Table/DateToChar.
class DateToChar : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DateToChar, WritesTheMask)
{
    // A Friday. One-digit day, month, minute and second make leading zeros visible, and the
    // afternoon hour separates the clocks: 14 under HH24, 02 PM under HH. January and Friday are
    // shorter than nine letters, the width of the longest English names, so the padding shows as
    // two and three blanks.
    const CivilDateTime date { 2024, 1, 5, 14, 7, 9 };
    EXPECT_EQ(dateToChar(date, GetParam().mask), GetParam().text) << GetParam().mask;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DateToChar, testing::Values(
    FormatCase{"NumericDate", "DD/MM/YYYY", "05/01/2024"},
    FormatCase{"OraclesDefaultFormat", "DD-MON-RR", "05-JAN-24"},
    FormatCase{"CapitalisedMonthAbbreviation", "Mon DD, YYYY", "Jan 05, 2024"},
    FormatCase{"LowerCaseMonthAbbreviation", "mon", "jan"},
    FormatCase{"MonthNamePaddedInCapitals", "MONTH", "JANUARY  "},
    FormatCase{"MonthNameInFillMode", "FMMONTH YYYY", "JANUARY 2024"},
    FormatCase{"MonthNamePaddedCapitalised", "Month", "January  "},
    FormatCase{"TwentyFourHourTime", "HH24:MI:SS", "14:07:09"},
    FormatCase{"TwelveHourTimeWithMeridian", "HH:MI AM", "02:07 PM"},
    FormatCase{"TwelveHourWithDottedMeridian", "HH12 A.M.", "02 P.M."},
    FormatCase{"QuotedLiteral", "YYYY\"T\"HH24", "2024T14"},
    FormatCase{"FillModeDropsLeadingZeros", "fmDD/MM/YYYY", "5/1/2024"},
    FormatCase{"TwoDigitYearWithDots", "YY.MM.DD", "24.01.05"},
    FormatCase{"DayOfTheYear", "DDD", "005"},
    FormatCase{"DayOfTheYearInFillMode", "fmDDD", "5"},
    FormatCase{"DayNamePaddedInCapitals", "DAY", "FRIDAY   "},
    FormatCase{"DayNamePaddedCapitalised", "Day, DD", "Friday   , 05"},
    FormatCase{"DayNameInFillMode", "fmDay, DD", "Friday, 5"},
    FormatCase{"DayAbbreviationInEachCase", "DY dy Dy", "FRI fri Fri"},
    FormatCase{"Quarter", "Q", "1"},
    FormatCase{"WeekOfTheYearAndOfTheMonth", "WW W", "01 1"},
    FormatCase{"IsoYearAndWeek", "IYYY-IW", "2024-01"},
    FormatCase{"JulianDay", "J", "2460315"}), RowName<&FormatCase::name>());
// clang-format on

TEST(DateToChar, NumbersWeeksFromJanuaryFirstAndIsoWeeksByTheirThursday)
{
    // A Thursday, the 365th day of its year. WW counts blocks of seven days from 1 January: (365 -
    // 1) / 7 + 1 is 53 in whole numbers. The ISO week runs from Monday to Sunday.
    const CivilDateTime newYearsEve { 2026, 12, 31, 0, 0, 0 };
    // The next day, a Friday in the same ISO week: DDD and WW start again at 001 and 01, while IW
    // and IYYY stay at 53 and 2026.
    const CivilDateTime newYearsDay { 2027, 1, 1, 0, 0, 0 };
    EXPECT_EQ(dateToChar(newYearsEve, "DDD WW IW IYYY"), "365 53 53 2026");
    EXPECT_EQ(dateToChar(newYearsDay, "DDD WW IW IYYY"), "001 01 53 2026");
    // Ties the Julian count to a second day; the table's 2460315 lies 19727 days later.
    EXPECT_EQ(dateToChar(CivilDateTime { 1970, 1, 1, 0, 0, 0 }, "J"), "2440588");
}

TEST(DateToChar, RefusesTheTerritorysDayOfTheWeek)
{
    const CivilDateTime date { 2024, 1, 5, 0, 0, 0 };
    try {
        dateToChar(date, "D");
        // Reached only if the call returned. Without it a D that was written would pass the test,
        // since the code is compared only in the catch block.
        FAIL() << "D was written";
    } catch (const OracleError &error) {
        EXPECT_EQ(error.code(), 3001);
    }
}

TEST(DateToChar, UsesTheSessionsDateFormatWithoutMask)
{
    const CivilDateTime date { 2024, 1, 5, 0, 0, 0 };
    // Default settings give DD-MON-RR; the third member replaces that format in the next call.
    EXPECT_EQ(dateToChar(date, NlsSettings {}), "05-JAN-24");
    EXPECT_EQ(dateToChar(date, NlsSettings { ',', '.', "DD/MM/YYYY" }), "05/01/2024");
}

// Text comes before mask here, the reverse of FormatCase, and since both are const char pointers a
// swapped pair still compiles.
struct ReadCase
{
    const char *name;
    const char *text;
    const char *mask;
    // Written as YYYY-MM-DD HH24:MI:SS whatever the mask, with the parts the text leaves out
    // filled in.
    const char *canonical;
};

class ToDate : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ToDate, ReadsTheMask)
{
    // Today is passed in, so the expected dates hold on whatever day the tests run. RR 99 gives
    // 1999, 32 years back, instead of 2099, 68 years ahead. Day 060 of 2024 is January's 31 days
    // plus 29 of February.
    EXPECT_EQ(toDate(GetParam().text, GetParam().mask, Today), GetParam().canonical)
        << "'" << GetParam().text << "' in '" << GetParam().mask << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ToDate, testing::Values(
    ReadCase{"NumericDate", "15/01/2024", "DD/MM/YYYY", "2024-01-15 00:00:00"},
    ReadCase{"LeapDay", "29/02/2024", "DD/MM/YYYY", "2024-02-29 00:00:00"},
    ReadCase{"ShortNumbersAndTime", "5/1/24 14:30", "DD/MM/RR HH24:MI", "2024-01-05 14:30:00"},
    // RR: the century within 50 years of today (2031)
    ReadCase{"RoundYearInThePreviousCentury", "15-JAN-99", "DD-MON-RR", "1999-01-15 00:00:00"},
    ReadCase{"RoundYearInThisCentury", "15-jan-49", "DD-MON-RR", "2049-01-15 00:00:00"},
    ReadCase{"TwoDigitYearInThisCentury", "15/01/24", "DD/MM/YY", "2024-01-15 00:00:00"},
    ReadCase{"FullMonthNameForMON", "15-January-2024", "DD-MON-YYYY", "2024-01-15 00:00:00"},
    ReadCase{"MonthAbbreviationForMONTH", "15 feb 2024", "DD MONTH YYYY", "2024-02-15 00:00:00"},
    // punctuation in the mask matches any punctuation, or none
    ReadCase{"OtherPunctuation", "15-01-2024", "DD/MM/YYYY", "2024-01-15 00:00:00"},
    ReadCase{"NoPunctuation", "20240115", "YYYYMMDD", "2024-01-15 00:00:00"},
    // parts the text leaves out: day 1, this month and year, midnight
    ReadCase{"MissingTimeIsMidnight", "15/01/2024", "DD/MM/YYYY HH24:MI:SS", "2024-01-15 00:00:00"},
    ReadCase{"AfternoonTimeOnTheFirstOfThisMonth", "02:30 PM", "HH:MI AM", "2031-07-01 14:30:00"},
    ReadCase{"TwelveAmIsMidnight", "12:00 AM", "HH:MI AM", "2031-07-01 00:00:00"},
    ReadCase{"DottedMeridianAtNoon", "12:05 p.m.", "HH12:MI A.M.", "2031-07-01 12:05:00"},
    ReadCase{"QuotedLiteral", "15 de 01", "DD \"de\" MM", "2031-01-15 00:00:00"},
    // the day of the year, in the year read or this one; the Julian day is the whole date
    ReadCase{"DayOfTheYearInALeapYear", "060/2024", "DDD/YYYY", "2024-02-29 00:00:00"},
    ReadCase{"DayOfTheYearInThisYear", "32", "DDD", "2031-02-01 00:00:00"},
    ReadCase{"JulianDayAndTime", "2460315 14:30", "J HH24:MI", "2024-01-05 14:30:00"},
    // FX: the text as the model writes it; FM lets numbers go without their leading zeros
    ReadCase{"ExactFormat", "15/01/2024 09:05", "FXDD/MM/YYYY HH24:MI", "2024-01-15 09:05:00"},
    ReadCase{"ExactFormatWithFillMode", "5/1/2024", "FXFMDD/MM/YYYY", "2024-01-05 00:00:00"},
    ReadCase{"ExactFormatWithMonthAbbreviation", "15-JAN-24", "FXDD-MON-RR", "2024-01-15 00:00:00"},
    // a canonical date passes unchanged
    ReadCase{"CanonicalDate", "2024-01-15 10:20:30", "DD/MM/YYYY", "2024-01-15 10:20:30"}),
    RowName<&ReadCase::name>());
// clang-format on

struct ErrorCase
{
    const char *name;
    const char *text;
    const char *mask;
    // An ORA number without its leading zero, as 1847 for ORA-01847; with the zero, C++ would take
    // it for an octal literal. 3001 is Oracle's code for an unimplemented feature.
    int code;
};

// A fixture has one parameter type, so rows that hold a code instead of a canonical date need
// their own class.
class ToDateError : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(ToDateError, RaisesOraclesError)
{
    // Stays 0 when the call returns normally. No row expects 0, so a text that is wrongly accepted
    // fails the comparison below.
    int code = 0;
    try {
        // The code tells why the text was refused. Day 32 exists in no month and gives 1847, while
        // 29 is a possible day that February 2023 lacks and gives 1839.
        toDate(GetParam().text, GetParam().mask, Today);
    } catch (const OracleError &error) {
        code = error.code();
    }
    EXPECT_EQ(code, GetParam().code)
        << "'" << GetParam().text << "' in '" << GetParam().mask << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ToDateError, testing::Values(
    ErrorCase{"LettersForADay", "abc", "DD/MM/YYYY", 1858},
    ErrorCase{"LettersForAMonth", "15/xx/2024", "DD/MM/YYYY", 1858},
    ErrorCase{"DayPastTheMonthsEnd", "32/01/2024", "DD/MM/YYYY", 1847},
    ErrorCase{"LeapDayOfACommonYear", "29/02/2023", "DD/MM/YYYY", 1839},
    ErrorCase{"DayZero", "00/01/2024", "DD/MM/YYYY", 1847},
    ErrorCase{"MonthThirteen", "15/13/2024", "DD/MM/YYYY", 1843},
    ErrorCase{"YearFirstDate", "2024-01-15", "DD/MM/YYYY", 1843}, // reads day 20, month 24
    ErrorCase{"UnknownMonthName", "15-XYZ-2024", "DD-MON-YYYY", 1843},
    ErrorCase{"TextUnlikeAQuotedLiteral", "15 x 01", "DD \"de\" MM", 1861},
    ErrorCase{"TextLeftOver", "15/01/2024 extra", "DD/MM/YYYY", 1830},
    ErrorCase{"Hour25", "25:00", "HH24:MI", 1850},
    ErrorCase{"Hour13OnATwelveHourClock", "13:00", "HH:MI", 1849},
    ErrorCase{"Minute61", "10:61", "HH24:MI", 1851},
    ErrorCase{"Second60", "10:10:60", "HH24:MI:SS", 1852},
    ErrorCase{"UnknownMeridian", "10:10 XM", "HH:MI AM", 1855},
    ErrorCase{"YearZero", "15/01/0000", "DD/MM/YYYY", 1841},
    ErrorCase{"UnknownFormatElement", "15/01/2024", "DD/ZZ/YYYY", 1821},
    // Quarters and weeks name no day; the elements only TO_CHAR writes are not read here.
    ErrorCase{"Quarter", "1 2024", "Q YYYY", 1820},
    ErrorCase{"WeekOfTheYear", "01 2024", "WW YYYY", 1820},
    ErrorCase{"IsoWeek", "01 2024", "IW YYYY", 1820},
    ErrorCase{"DayOfTheYearPastTheYearsEnd", "366 2026", "DDD YYYY", 1848},
    ErrorCase{"DayOfTheYearZero", "000 2026", "DDD YYYY", 1848},
    // Oracle counts 1500 in the Julian calendar
    ErrorCase{"DayOfTheYearInTheJulianCalendar", "060 1500", "DDD YYYY", 3001},
    ErrorCase{"JulianDayZero", "0", "J", 1854},
    ErrorCase{"JulianDayBeforeYearOne", "1721423", "J", 3001}, // the last day before year 1
    // what DDD or J would have to agree with, and the weekday, are not read here
    ErrorCase{"DayOfTheYearBesideDayAndMonth", "005 05/01", "DDD DD/MM", 3001},
    ErrorCase{"JulianDayBesideYear", "2460315 2024", "J YYYY", 3001},
    ErrorCase{"DayName", "FRIDAY 05/01/2024", "DAY DD/MM/YYYY", 3001},
    // D's first day of the week follows the territory, which the session does not name.
    ErrorCase{"DayOfTheWeek", "6", "D", 3001},
    ErrorCase{"UnclosedQuote", "15/01/2024", "DD/MM/YYYY\"", 1821},
    // FX: other punctuation, a short number, a missing or an extra part
    ErrorCase{"ExactFormatOtherPunctuation", "15-01-2024", "FXDD/MM/YYYY", 1861},
    ErrorCase{"ExactFormatShortDay", "5/01/2024", "FXDD/MM/YYYY", 1862},
    ErrorCase{"ExactFormatShortYear", "15/01/24", "FXDD/MM/YYYY", 1862},
    ErrorCase{"ExactFormatMissingYear", "15/01", "FXDD/MM/YYYY", 1840},
    ErrorCase{"ExactFormatLeadingBlank", " 15/01/2024", "FXDD/MM/YYYY", 1858},
    ErrorCase{"ExactFormatTrailingBlank", "15/01/2024 ", "FXDD/MM/YYYY", 1830}),
    RowName<&ErrorCase::name>());
// clang-format on

TEST(ToDate, UsesTheSessionsDateFormatWithoutMask)
{
    // The settings supply only the mask; the clock is still needed, here to resolve RR 24 to 2024.
    EXPECT_EQ(toDate("15-JAN-24", NlsSettings {}, Today), "2024-01-15 00:00:00");
    EXPECT_EQ(toDate("15/01/2024", NlsSettings { ',', '.', "DD/MM/YYYY" }, Today),
              "2024-01-15 00:00:00");
}

} // namespace
} // namespace platform::db::values
