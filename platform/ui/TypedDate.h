#pragma once

#include <QDate>
#include <QString>

namespace platform::ui {

// What the date edit's text says, read as the short date format "dd/mm/yyyy" reads it: blank
// (no digit typed), a date, or a text that is no date (half typed, 31/02/2026, 32/13/2026).
// A year of two digits ("12/03/26") falls within the fifty years either side of today's year,
// as the workstation's two-digit-year window places it: 26 is 2026 and 80 is 1980 in 2026.
struct TypedDate
{
    enum class Kind { Blank, Date, Invalid };

    static TypedDate read(const QString &text, const QDate &today);

    Kind kind = Kind::Blank;
    QDate date;
};

} // namespace platform::ui
