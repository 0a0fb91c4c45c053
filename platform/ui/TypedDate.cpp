/*
 * Classifies typed text in stages, from no digit at all, through the shape of its three parts, to
 * a calendar check by QDate; today matters only for two-digit years.
 */
#include "platform/ui/TypedDate.h"

#include <QStringList>

#include <algorithm>

namespace platform::ui {

namespace {

// The years a two-digit year may mean: from fifty years before today's year on.
int fullYear(int twoDigits, int thisYear)
{
    // In 2026 the window starts at 1976 and the base century is 1900: 76 gives 1976, while 75
    // gives 1975, falls before the start and becomes 2075.
    const int windowStart = thisYear - 50;
    const int year = windowStart / 100 * 100 + twoDigits;
    return year < windowStart ? year + 100 : year;
}

// Accepts ASCII digits only, so the toInt calls in read cannot fail on a part that passed.
bool allDigits(const QString &part)
{
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

TypedDate TypedDate::read(const QString &text, const QDate &today)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const TypedDate invalid { Kind::Invalid, {} };
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return invalid;
    const QString day = parts[0].trimmed();
    const QString month = parts[1].trimmed();
    const QString year = parts[2].trimmed();
    if (day.size() != 2 || month.size() != 2 || (year.size() != 2 && year.size() != 4)
        || !allDigits(day) || !allDigits(month) || !allDigits(year))
        return invalid;
    const int fullYearNumber
        = year.size() == 2 ? fullYear(year.toInt(), today.year()) : year.toInt();
    const QDate date(fullYearNumber, month.toInt(), day.toInt());
    if (!date.isValid())
        return invalid;
    return { Kind::Date, date };
}

} // namespace platform::ui
