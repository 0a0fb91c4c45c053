#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

namespace platform::report {

// A field's display format as the report designer writes it.
//
// Numbers take a mask of up to three sections "positive;negative;zero": '0' is a digit always
// shown, '#' a digit shown when significant, '.' the decimal point, ',' anywhere turns on
// thousands grouping, and text around the digits (quoted or not) is copied. With a negative
// section the sign is left to that section ("(#,0.00)"), without one a minus goes in front.
// Amounts are rounded half away from zero on their decimal text, so 2.675 with two decimals
// shows 2,68 although the double lies just below it. Separators come from formatSettings().
//
// Dates and date-times take a pattern of d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss (m after
// h means minutes), '/' and ':' and quoted text. Text values show unchanged; NULL shows empty.
class DisplayFormat
{
public:
    DisplayFormat() = default;
    // Throws Error for a number mask this engine cannot show (exponents, text among digits).
    explicit DisplayFormat(const QString &pattern);

    const QString &pattern() const { return m_pattern; }
    bool isEmpty() const { return m_pattern.isEmpty(); }

    QString format(const QVariant &value) const;
    QString formatNumber(double value) const;

    static QString formatDateTime(const QDateTime &value, QStringView pattern);
    static QString formatDateTime(QDate date, QTime time, QStringView pattern);
    // A number as plain text: shortest digits that read back the same, decimal separator from
    // formatSettings(), no grouping ("1234,5").
    static QString plainNumber(double value);
    static bool isNumber(const QVariant &value);

private:
    struct Section
    {
        QString prefix;
        QString suffix;
        bool hasDigits = false;
        bool grouping = false;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
    };
    static Section parseSection(const QString &text, const QString &pattern);
    static QString render(const Section &section, double magnitude);

    QString m_pattern;
    std::vector<Section> m_sections;
};

} // namespace platform::report
