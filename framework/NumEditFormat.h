#pragma once

#include <QChar>
#include <QString>

#include <string>

namespace framework {

// Number texts of the numeric edit, with the workstation's separators.
//
// Plain format: fixed point with exactly `decimals` digits after the decimal separator and no
// thousands separators, rounded half away from zero at 18 significant digits; a number whose
// integer part has more than 18 digits is written in scientific notation ("1,5E+20").
// Display format: the same with thousands separators between groups of three integer digits.
class NumEditFormat
{
public:
    NumEditFormat(QChar decimalSeparator, QChar thousandSeparator);
    // The separators of the module-wide format settings.
    static NumEditFormat workstation();

    QChar decimalSeparator() const { return m_decimal; }

    // Never fails: the text's digits and its first decimal separator make the number, every
    // other character is skipped, and a leading minus makes it negative. A text equal to the
    // control's own name reads 0. Worked example: "-1.234,5x6" -> digits "01234,56" -> -1234.56.
    long double textToValue(const QString &text, const QString &componentName) const;

    // Whether the text's number has a plain format: at most 18 integer digits. A larger one
    // would show as "1E+400" and reach the database as no number the user meant.
    bool holds(const QString &text) const;

    QString plain(long double value, int decimals) const;
    QString display(long double value, int decimals) const;

private:
    // The text's digits and first decimal separator as "0ddd.dd", the separator as '.'.
    std::string digitString(const QString &text) const;
    QString format(long double value, int decimals, bool grouped) const;

    QChar m_decimal;
    QChar m_thousand;
};

} // namespace framework
