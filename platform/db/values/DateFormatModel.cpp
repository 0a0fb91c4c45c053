/*
 * Breaks a date mask into a list of elements, then walks that list either to write a date as text
 * or to read text into a date. Both directions keep the mask's order, and FM and FX are elements
 * that produce nothing themselves but switch how the ones after them behave. Reading first refuses
 * masks that cannot be read, whatever the text is, then collects the fields that are present, and
 * only puts the date together when the whole text is used up. Failures leave as OracleErrors with
 * Oracle's own codes.
 */
#include "platform/db/values/DateFormatModel.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Calendar.h"
#include "platform/db/values/DateCalculations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace platform::db::values {

using oracle::OracleError;

namespace {

constexpr const char *MonthNames[]
    = { "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER" };
constexpr std::size_t MonthNameWidth = 9; // MONTH pads to the longest name
constexpr const char *DayNames[]
    = { "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY" }; // ISO order
constexpr std::size_t DayNameWidth = 9; // DAY pads to the longest name
// This is the J number of 1970-01-01, where dayNumber is 0, so adding or subtracting it changes
// one count into the other.
constexpr int JulianDayOf1970 = 2440588; // J counts days from January 1st, 4712 BC

char upper(char c)
{
    // The cast matters for bytes above 127: std::toupper is undefined for a negative char.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool isAlphanumeric(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // The size is compared first because std::equal with one end iterator would read past a
    // shorter text.
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return upper(p) == upper(t); });
}

// Expects the text in upper case, as the name tables have it, and only ever lowers letters: MONDAY
// capitalized keeps its M and becomes Monday.
std::string applyCase(std::string text, bool upperCase, bool capitalized)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!upperCase && !(capitalized && i == 0))
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

std::string number(int value, int width, bool fillMode)
{
    char buffer[16];
    // The width is a minimum filled with zeros: 5 at width 2 is 05, or 5 under FM. A longer value
    // is not cut.
    std::snprintf(buffer, sizeof buffer, "%0*d", fillMode ? 1 : width, value);
    return buffer;
}

void check(bool valid, int code, const char *text)
{
    if (!valid)
        throw OracleError(code, text);
}

} // namespace

DateFormatModel DateFormatModel::parse(std::string_view mask)
{
    // Several spellings may stand for one kind, as HH and HH12 do; reading and writing then treat
    // them alike.
    struct Keyword
    {
        const char *text;
        Kind kind;
    };
    // Longest first, so that MONTH is not read as MON + TH, or HH24 as HH + 24.
    static constexpr Keyword keywords[] = {
        { "MONTH", Kind::MonthName },
        { "MON", Kind::MonthAbbreviation },
        { "MM", Kind::Month },
        { "MI", Kind::Minute },
        { "YYYY", Kind::Year4 },
        { "YY", Kind::Year2 },
        { "RRRR", Kind::RoundYear4 },
        { "RR", Kind::RoundYear2 },
        { "DDD", Kind::DayOfYear },
        { "DD", Kind::Day },
        { "DAY", Kind::DayName },
        { "DY", Kind::DayAbbreviation },
        { "D", Kind::Day }, // refused below
        { "Q", Kind::Quarter },
        { "WW", Kind::Week },
        { "W", Kind::WeekOfMonth },
        { "IW", Kind::IsoWeek },
        { "IYYY", Kind::IsoYear4 },
        { "J", Kind::JulianDay },
        { "HH24", Kind::Hour24 },
        { "HH12", Kind::Hour12 },
        { "HH", Kind::Hour12 },
        { "SS", Kind::Second },
        { "A.M.", Kind::MeridianWithDots },
        { "P.M.", Kind::MeridianWithDots },
        { "AM", Kind::Meridian },
        { "PM", Kind::Meridian },
        { "FM", Kind::FillMode },
        { "FX", Kind::ExactMode },
    };
    DateFormatModel model;
    while (!mask.empty()) {
        // Each punctuation character becomes an element of its own, since FX compares them one by
        // one.
        if (std::string_view("/-:.,; ").find(mask.front()) != std::string_view::npos) {
            model.m_elements.push_back({ Kind::Punctuation, std::string(1, mask.front()) });
            mask.remove_prefix(1);
            continue;
        }
        if (mask.front() == '"') {
            // The text between the quotes is kept without them. A quote that is never closed makes
            // the mask invalid.
            const std::size_t end = mask.find('"', 1);
            if (end == std::string_view::npos)
                throw OracleError(1821, "date format not recognized");
            model.m_elements.push_back({ Kind::Literal, std::string(mask.substr(1, end - 1)) });
            mask.remove_prefix(end + 1);
            continue;
        }
        // The first match in table order wins, so an element that begins with another one's
        // letters has to come before it: DDD before DD, DD before D.
        const auto keyword
            = std::find_if(std::begin(keywords), std::end(keywords),
                           [&](const Keyword &k) { return startsWithIgnoringCase(mask, k.text); });
        if (keyword == std::end(keywords))
            throw OracleError(1821, "date format not recognized");
        // Told apart by its spelling, since the table gives it the same kind as DD.
        if (std::string_view(keyword->text) == "D")
            throw OracleError(3001,
                              "unimplemented feature: the date format element D, whose "
                              "first day of the week follows the territory");
        // Letter case of names follows the mask: MON -> JAN, Mon -> Jan, mon -> jan.
        LetterCase letterCase = LetterCase::Upper;
        // After a one-letter element such as Q, W or J, the second character belongs to the next
        // element. That does no harm: these write digits, which have no case.
        if (std::islower(static_cast<unsigned char>(mask[0])))
            letterCase = LetterCase::Lower;
        else if (mask.size() > 1 && std::islower(static_cast<unsigned char>(mask[1])))
            letterCase = LetterCase::Capitalized;
        model.m_elements.push_back({ keyword->kind, {}, letterCase });
        // Drops exactly what matched, so the loop moves forward on each pass and ends with the
        // mask.
        mask.remove_prefix(std::string_view(keyword->text).size());
    }
    return model;
}

// The month must be 1 to 12, because it indexes the name table. Masks without the elements listed
// below write dates before 1583 too, such as DD/MM/YYYY.
std::string DateFormatModel::format(const CivilDateTime &dt) const
{
    // The elements that count days from a start (unlike DD or MM) would count in Oracle's
    // Julian calendar before 1583.
    for (const Element &e : m_elements)
        if (e.kind == Kind::DayOfYear || e.kind == Kind::DayName || e.kind == Kind::DayAbbreviation
            || e.kind == Kind::Week || e.kind == Kind::IsoWeek || e.kind == Kind::IsoYear4
            || e.kind == Kind::JulianDay)
            checkedDate(dt);
    std::string out;
    bool fillMode = false;
    // Midnight and noon both show as 12; 13 becomes 1.
    const int hour12 = dt.hour % 12 == 0 ? 12 : dt.hour % 12;
    for (const Element &e : m_elements) {
        const bool upperCase = e.letterCase == LetterCase::Upper;
        const bool capitalized = e.letterCase == LetterCase::Capitalized;
        switch (e.kind) {
        case Kind::Day:
            out += number(dt.day, 2, fillMode);
            break;
        case Kind::Month:
            out += number(dt.month, 2, fillMode);
            break;
        case Kind::MonthAbbreviation:
            out += applyCase(std::string(MonthNames[dt.month - 1], 3), upperCase, capitalized);
            break;
        case Kind::MonthName: {
            std::string name = MonthNames[dt.month - 1];
            // Names are filled with blanks so that columns line up: MAY takes nine characters, but
            // three under FM.
            if (!fillMode)
                name.resize(MonthNameWidth, ' ');
            out += applyCase(name, upperCase, capitalized);
            break;
        }
        case Kind::Year4:
        case Kind::RoundYear4:
            out += number(dt.year, 4, fillMode);
            break;
        case Kind::Year2:
        case Kind::RoundYear2:
            // The century is dropped and the zero kept: 2005 is written 05.
            out += number(dt.year % 100, 2, fillMode);
            break;
        case Kind::Hour12:
            out += number(hour12, 2, fillMode);
            break;
        case Kind::Hour24:
            out += number(dt.hour, 2, fillMode);
            break;
        case Kind::Minute:
            out += number(dt.minute, 2, fillMode);
            break;
        case Kind::Second:
            out += number(dt.second, 2, fillMode);
            break;
        case Kind::Meridian:
            // The hour alone decides, not the mask's spelling: PM in the mask still writes AM at 9
            // o'clock.
            out += applyCase(dt.hour < 12 ? "AM" : "PM", upperCase, capitalized);
            break;
        case Kind::MeridianWithDots:
            out += applyCase(dt.hour < 12 ? "A.M." : "P.M.", upperCase, capitalized);
            break;
        case Kind::DayOfYear:
            out += number(dayOfYear(dt), 3, fillMode);
            break;
        case Kind::DayName: {
            std::string name = DayNames[isoWeekday(dt) - 1];
            if (!fillMode)
                name.resize(DayNameWidth, ' ');
            out += applyCase(name, upperCase, capitalized);
            break;
        }
        case Kind::DayAbbreviation:
            out += applyCase(std::string(DayNames[isoWeekday(dt) - 1], 3), upperCase, capitalized);
            break;
        case Kind::Quarter:
            // May is (5 - 1) / 3 + 1 = 2.
            out += number((dt.month - 1) / 3 + 1, 1, fillMode);
            break;
        case Kind::Week:
            // These weeks start on the weekday of January 1st, unlike the ISO weeks: days 1 to 7
            // are week 1, day 8 is week 2.
            out += number((dayOfYear(dt) - 1) / 7 + 1, 2, fillMode);
            break;
        case Kind::WeekOfMonth:
            // Counted from the first of the month in the same way: the 29th is (29 - 1) / 7 + 1 =
            // 5.
            out += number((dt.day - 1) / 7 + 1, 1, fillMode);
            break;
        case Kind::IsoWeek:
            out += number(isoWeek(dt), 2, fillMode);
            break;
        case Kind::IsoYear4:
            out += number(isoYear(dt), 4, fillMode);
            break;
        case Kind::JulianDay:
            // 2024-01-05 is day 19727 from 1970, so J is 19727 + 2440588 = 2460315.
            out += number(static_cast<int>(dayNumber(dt)) + JulianDayOf1970, 7, fillMode);
            break;
        case Kind::FillMode:
            // A second FM switches it off again: FMDD/FMMM writes January 5th as 5/01.
            fillMode = !fillMode;
            break;
        case Kind::ExactMode:
            // FX changes only how text is read.
            break;
        case Kind::Punctuation:
        case Kind::Literal:
            out += e.text;
            break;
        }
    }
    return out;
}

// Worked example: '5/1/24 14:30' in 'DD/MM/RR HH24:MI' on 2031-07-09.
//  1. Numbers take up to their width in digits (DD reads "5", MM "1", RR "24").
//  2. Punctuation in the mask skips whatever punctuation and blanks the text has there.
//  3. RR puts a two-digit year in the century nearest to today: 24 -> 2024.
//  4. Each field is checked as it is read (month 1 to 12, hours, minutes, seconds); missing
//     parts take defaults; the day is checked against its month last: 2024-01-05 14:30:00.
// Under FX, 2. and the defaults of 4. do not apply, and 1. takes exactly the width.
CivilDateTime DateFormatModel::read(std::string_view text, const CivilDateTime &today) const
{
    // Both mask checks come before the text is touched, so a mask that cannot be read fails the
    // same way for every text.
    checkReadable();
    checkEachElementOnce();
    std::size_t at = 0;
    // Empty means the text gave no such part, which a zero could not tell apart from a zero that
    // was written.
    std::optional<int> year, month, day, dayOfYear, julianDay, hour, minute, second;
    bool twelveHour = false;
    std::optional<bool> afternoon;
    bool fillMode = false;
    bool exact = false;

    auto skipBlanks = [&] {
        // Under FX blanks count as characters of the text and are not passed over.
        while (!exact && at < text.size() && text[at] == ' ')
            ++at;
    };
    // Reads one to `width` digits (the caller has made sure the text goes on); all of them
    // under FX without FM.
    auto readNumber = [&](std::size_t width) {
        // The widths used below reach 7 at most, so the value fits an int.
        int value = 0;
        std::size_t count = 0;
        for (; count < width && at < text.size()
             && std::isdigit(static_cast<unsigned char>(text[at]));
             ++count, ++at)
            value = value * 10 + (text[at] - '0');
        check(count > 0, 1858, "a non-numeric character was found where a numeric was expected");
        // FX asks for every digit, so 5 for DD fails where 05 passes; FM lifts that demand even
        // under FX.
        check(!exact || fillMode || count == width, 1862,
              "the numeric value does not match the length of the format item");
        return value;
    };
    auto readYear = [&](std::size_t width, bool roundYear) {
        const std::size_t start = at;
        const int value = readNumber(width);
        // Counts the digits written, not the size of the value: 0024 is the year 24, while 24 is
        // given a century.
        if (at - start > 2)
            return value; // a year written with its century is taken as it is
        const int century = today.year / 100 * 100;
        // YY stays in today's century, however far away that is: in 2031, 99 is 2099.
        if (!roundYear)
            return century + value;
        // RR: the century that puts the year within 50 years of today.
        const bool firstHalf = today.year % 100 < 50;
        // In 2031, 24 is 2024 and 87 is 1987. In 2060, 24 is 2124 and 87 is 2087.
        if (value < 50)
            return firstHalf ? century + value : century + 100 + value;
        return firstHalf ? century - 100 + value : century + value;
    };

    for (const Element &e : m_elements) {
        // The switches are handled before the check for the end of the text, so one at the end of
        // the mask asks for no more input.
        if (e.kind == Kind::FillMode) {
            fillMode = !fillMode;
            continue;
        }
        if (e.kind == Kind::ExactMode) {
            exact = !exact;
            continue;
        }
        // Without FX a short text is allowed and ends the walk further down.
        check(!exact || at < text.size(), 1840, "input value not long enough for date format");
        if (e.kind == Kind::Punctuation && exact) {
            check(text.substr(at).starts_with(e.text), 1861,
                  "literal does not match format string");
            ++at;
            continue;
        }
        // Skips any number of such characters, none included: DD/MM reads both 05 / 01 and 0501.
        if (e.kind == Kind::Punctuation) {
            while (at < text.size() && !isAlphanumeric(text[at]))
                ++at;
            continue;
        }
        skipBlanks();
        if (at >= text.size())
            break; // the text ended: what follows keeps its default
        switch (e.kind) {
        case Kind::Literal:
            check(startsWithIgnoringCase(text.substr(at), e.text), 1861,
                  "literal does not match format string");
            at += e.text.size();
            break;
        case Kind::Day:
            // Its range is checked after the walk, since the month and year that limit it may come
            // later in the mask.
            day = readNumber(2);
            break;
        case Kind::DayOfYear:
            dayOfYear = readNumber(3);
            break;
        case Kind::JulianDay:
            julianDay = readNumber(7);
            break;
        case Kind::Month:
            month = readNumber(2);
            check(*month >= 1 && *month <= 12, 1843, "not a valid month");
            break;
        case Kind::MonthAbbreviation:
        case Kind::MonthName: {
            // Either spelling is accepted for either element, as Oracle does.
            int found = 0;
            std::size_t length = 0;
            // The full name is tried before its first three letters; otherwise January would match
            // as Jan and leave uary for the next element.
            for (int m = 0; m < 12 && !found; ++m) {
                const std::string_view name = MonthNames[m];
                for (std::string_view candidate : { name, name.substr(0, 3) })
                    if (startsWithIgnoringCase(text.substr(at), candidate)) {
                        found = m + 1;
                        length = candidate.size();
                        break;
                    }
            }
            check(found != 0, 1843, "not a valid month");
            month = found;
            at += length;
            break;
        }
        case Kind::Year4:
            // Taken as written, with no century added: 24 under YYYY is the year 24, but RRRR
            // makes it a year near today.
            year = readNumber(4);
            break;
        case Kind::RoundYear4:
            year = readYear(4, true);
            break;
        case Kind::Year2:
            year = readYear(2, false);
            break;
        case Kind::RoundYear2:
            // Outside FX, RR also takes a year written in full, so 2024 is read whole rather than
            // as 20 with 24 left over.
            year = readYear(exact ? 2 : 4, true);
            break;
        case Kind::Hour12:
            // Kept as the clock shows it for now: the AM or PM that completes it may stand later
            // in the mask.
            hour = readNumber(2);
            twelveHour = true;
            check(*hour >= 1 && *hour <= 12, 1849, "hour must be between 1 and 12");
            break;
        case Kind::Hour24:
            hour = readNumber(2);
            // No lower bound is needed, since readNumber takes digits only and never gives a
            // negative value.
            check(*hour <= 23, 1850, "hour must be between 0 and 23");
            break;
        case Kind::Minute:
            minute = readNumber(2);
            check(*minute <= 59, 1851, "minutes must be between 0 and 59");
            break;
        case Kind::Second:
            second = readNumber(2);
            check(*second <= 59, 1852, "seconds must be between 0 and 59");
            break;
        case Kind::Meridian:
        case Kind::MeridianWithDots: {
            const std::string_view rest = text.substr(at);
            bool matched = false;
            // Any of the four spellings is accepted for either element, so the mask's AM also
            // reads P.M. in the text.
            for (std::string_view m : { "A.M.", "P.M.", "AM", "PM" })
                if (startsWithIgnoringCase(rest, m)) {
                    afternoon = upper(m.front()) == 'P';
                    at += m.size();
                    matched = true;
                    break;
                }
            check(matched, 1855, "AM/A.M. or PM/P.M. required");
            break;
        }
        default: // checkReadable has refused the rest
            break;
        }
    }
    // Blanks after the last element are forgiven, except under FX; anything else left over is an
    // error.
    skipBlanks();
    check(at >= text.size(), 1830,
          "date format picture ends before converting entire input string");

    CivilDateTime dt;
    if (julianDay) {
        // The upper bound is 9999-12-31: 5373484 - 2440588 = 2932896 days after 1970-01-01. Days
        // before 1583 pass here and are refused by checkedDate.
        check(*julianDay >= 1 && *julianDay <= 5373484, 1854,
              "julian date must be between 1 and 5373484");
        dt = checkedDate(fromDayNumber(*julianDay - JulianDayOf1970));
    } else {
        // Missing parts become this year, this month and the first day, not today: 2024 read with
        // YYYY on 2031-07-09 gives 2024-07-01.
        dt.year = year.value_or(today.year);
        dt.month = month.value_or(today.month);
        dt.day = day.value_or(1);
    }
    dt.hour = hour.value_or(0);
    dt.minute = minute.value_or(0);
    dt.second = second.value_or(0);
    // Comes before the day checks, which use the year to tell leap years.
    check(dt.year != 0 && dt.year <= 9999, 1841,
          "(full) year must be between -4713 and +9999, and not be 0");
    if (dayOfYear) {
        const int daysInYear = daysInMonth(dt.year, 2) == 29 ? 366 : 365;
        check(*dayOfYear >= 1 && *dayOfYear <= daysInYear, 1848,
              "day of year must be between 1 and 365 (366 for leap year)");
        // Counting from January 1st lets the calendar find the month: day 60 is February 29th in
        // 2024 and March 1st in 2023. No month or day from the text is overwritten, since
        // checkReadable refuses them beside DDD.
        const CivilDateTime date
            = addDays(CivilDateTime { dt.year, 1, 1, 0, 0, 0 }, *dayOfYear - 1);
        dt.month = checkedDate(date).month;
        dt.day = date.day;
    }
    // A day no month has is out of range; a day this month lacks (31/02) is another error.
    check(dt.day >= 1 && dt.day <= 31, 1847,
          "day of month must be between 1 and last day of month");
    // Catches days that only some months or years have, such as 29/02/2023.
    check(dt.day <= daysInMonth(dt.year, dt.month), 1839, "date not valid for month specified");
    // Done after the walk so that AM or PM may stand on either side of the hour. 12 AM becomes 0,
    // 12 PM stays 12 and 1 PM becomes 13; with neither given, the hour counts as morning.
    if (twelveHour)
        dt.hour = dt.hour % 12 + (afternoon.value_or(false) ? 12 : 0);
    return dt;
}

// Weeks and quarters name no day, and Oracle refuses them in TO_DATE. Reading the weekday or
// the ISO year, and a Julian day or a day of the year beside the elements it would have to
// agree with, are not implemented.
void DateFormatModel::checkReadable() const
{
    // True when the mask holds at least one element of the given kinds.
    const auto has = [this](std::initializer_list<Kind> kinds) {
        return std::any_of(m_elements.begin(), m_elements.end(), [&](const Element &e) {
            return std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end();
        });
    };
    if (has({ Kind::Quarter, Kind::Week, Kind::WeekOfMonth, Kind::IsoWeek }))
        throw OracleError(1820, "format code cannot appear in date input format");
    if (has({ Kind::DayName, Kind::DayAbbreviation, Kind::IsoYear4 }))
        throw OracleError(3001, "unimplemented feature: TO_DATE with DAY, DY or IYYY");
    const bool monthOrDay
        = has({ Kind::Month, Kind::MonthAbbreviation, Kind::MonthName, Kind::Day });
    const bool year = has({ Kind::Year4, Kind::Year2, Kind::RoundYear4, Kind::RoundYear2 });
    // J fixes the whole date by itself; elements for the time of day may still stand beside it.
    if (has({ Kind::JulianDay }) && (monthOrDay || year || has({ Kind::DayOfYear })))
        throw OracleError(3001,
                          "unimplemented feature: TO_DATE with J and another element "
                          "of the date");
    // A year beside DDD is welcome, since it decides which date the day number means.
    if (has({ Kind::DayOfYear }) && monthOrDay)
        throw OracleError(3001,
                          "unimplemented feature: TO_DATE with DDD and a month or a day "
                          "of the month");
}

// Reading a date, each element sets one field once: 'DD/MM/DD' is refused however the text
// reads, as Oracle refuses it. Writing a date may repeat elements (TO_CHAR accepts 'DD DD').
void DateFormatModel::checkEachElementOnce() const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const Kind kind = m_elements[i].kind;
        // These set no field, so they may be repeated freely.
        if (kind == Kind::FillMode || kind == Kind::ExactMode || kind == Kind::Punctuation
            || kind == Kind::Literal)
            continue;
        // Compares kinds, not spellings: HH beside HH12 is refused, and so is AM beside PM.
        for (std::size_t j = 0; j < i; ++j)
            check(m_elements[j].kind != kind, 1810, "format code appears twice");
    }
}

} // namespace platform::db::values
