#include "platform/report/DisplayFormat.h"

#include "platform/core/Error.h"
#include "platform/core/FormatSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace platform::report {

namespace {

// A non-negative number as decimal digits: the significant digits (no leading or trailing
// zeros; none for zero) with the decimal point after `point` of them, so "2675" with point 1
// is 2.675 and "5" with point -2 is 0.005. Built from the double's shortest text, which is the
// decimal the user typed or the database returned.
struct Digits
{
    std::string digits;
    int point = 0;

    static Digits of(double magnitude)
    {
        std::array<char, 64> text {};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude).ptr;
        const std::string_view all(text.data(), std::size_t(end - text.data()));
        const auto e = all.find('e');
        const std::string_view mantissa = all.substr(0, e);
        Digits d;
        int exponent = 0;
        if (e != std::string_view::npos)
            std::from_chars(all.data() + e + 1 + (all[e + 1] == '+'), all.data() + all.size(),
                            exponent);
        const auto dot = mantissa.find('.');
        d.point = int(dot == std::string_view::npos ? mantissa.size() : dot) + exponent;
        for (const char c : mantissa)
            if (c != '.')
                d.digits += c;
        d.normalize();
        return d;
    }

    void normalize()
    {
        const auto lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, lead);
        point -= int(lead);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Half away from zero (the magnitude rounds up at a 5).
    void roundTo(int decimals)
    {
        const int keep = point + decimals;
        if (keep >= int(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
                digits[std::size_t(i)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[std::size_t(i)];
            }
        }
        normalize();
    }

    bool isZero() const { return digits.empty(); }

    QString integerPart() const
    {
        QString out;
        for (int i = 0; i < point; ++i)
            out += QLatin1Char(i < int(digits.size()) ? digits[std::size_t(i)] : '0');
        return out;
    }

    QString fraction(int count) const
    {
        QString out;
        for (int i = 0; i < count; ++i) {
            const int at = point + i;
            out += QLatin1Char(at >= 0 && at < int(digits.size()) ? digits[std::size_t(at)] : '0');
        }
        return out;
    }
};

// Splits a mask at ';' outside quotes.
QStringList splitSections(const QString &pattern)
{
    QStringList sections(1);
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

bool isDateValue(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime;
}

// Appends n with at least `digits` digits, zeros in front.
void appendNumber(QString &out, int n, int digits)
{
    const QString text = QString::number(n);
    for (qsizetype i = text.size(); i < digits; ++i)
        out += QLatin1Char('0');
    out += text;
}

} // namespace

DisplayFormat::DisplayFormat(const QString &pattern)
    : m_pattern(pattern)
{
    if (pattern.isEmpty())
        return;
    const QStringList sections = splitSections(pattern);
    for (qsizetype i = 0; i < sections.size() && i < 3; ++i)
        m_sections.push_back(parseSection(sections[i], pattern));
}

DisplayFormat::Section DisplayFormat::parseSection(const QString &text, const QString &pattern)
{
    enum class Part { Prefix, Digits, Suffix };
    Section s;
    Part part = Part::Prefix;
    bool afterPoint = false;
    const auto unsupported
        = [&pattern] { return Error("Unsupported display format: " + pattern.toStdString()); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = text.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            const QString literal = text.mid(i + 1, end - i - 1);
            if (part == Part::Prefix)
                s.prefix += literal;
            else {
                part = Part::Suffix;
                s.suffix += literal;
            }
            i = end;
            continue;
        }
        const bool digit = c == u'0' || c == u'#';
        const bool placeholder = digit || c == u'.' || c == u',';
        if (part == Part::Suffix && digit)
            throw unsupported();
        if (part != Part::Suffix && placeholder) {
            part = Part::Digits;
            s.hasDigits = s.hasDigits || digit;
            if (c == u',') {
                s.grouping = true;
            } else if (c == u'.') {
                afterPoint = true;
            } else if (afterPoint) {
                ++s.maxDecimals;
                if (c == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (c == u'0') {
                ++s.minIntegerDigits;
            }
            continue;
        }
        if (part == Part::Digits && (c == u'E' || c == u'e') && i + 1 < text.size()
            && (text[i + 1] == u'+' || text[i + 1] == u'-'))
            throw unsupported();
        if (part == Part::Prefix)
            s.prefix += c;
        else {
            part = Part::Suffix;
            s.suffix += c;
        }
    }
    return s;
}

QString DisplayFormat::render(const Section &section, double magnitude)
{
    if (!section.hasDigits)
        return section.prefix + section.suffix;
    const FormatSettings &settings = formatSettings();
    Digits d = Digits::of(magnitude);
    d.roundTo(section.maxDecimals);

    QString integer = d.integerPart();
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), QLatin1Char('0')));
    if (section.grouping)
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, QLatin1Char(settings.thousandSeparator));

    QString fraction = d.fraction(section.maxDecimals);
    while (fraction.size() > section.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        integer += QLatin1Char(settings.decimalSeparator) + fraction;
    return section.prefix + integer + section.suffix;
}

QString DisplayFormat::formatNumber(double value) const
{
    if (m_sections.empty() || !std::isfinite(value))
        return plainNumber(value);
    // An empty section stands for the positive one.
    const auto section = [this](std::size_t i) -> const Section * {
        if (i >= m_sections.size())
            return nullptr;
        const Section &s = m_sections[i];
        return s.hasDigits || !s.prefix.isEmpty() || !s.suffix.isEmpty() ? &s : nullptr;
    };
    const Section &positive = m_sections[0];
    const Section *negative = section(1);
    const Section *zero = section(2);

    const double magnitude = std::fabs(value);
    const Section &chosen = value < 0 && negative ? *negative : positive;
    Digits rounded = Digits::of(magnitude);
    rounded.roundTo(chosen.maxDecimals);
    if (rounded.isZero())
        return render(zero ? *zero : positive, 0.0);
    if (value > 0)
        return render(positive, magnitude);
    return negative ? render(*negative, magnitude) : QLatin1Char('-') + render(positive, magnitude);
}

QString DisplayFormat::format(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isDateValue(value)) {
        const QString pattern
            = isEmpty() ? QString::fromStdString(formatSettings().shortDateFormat) : m_pattern;
        // A date stays a date: making it a local date-time would consult the time zone.
        if (value.typeId() == QMetaType::QDate)
            return formatDateTime(value.toDate(), QTime(0, 0), pattern);
        const QDateTime when = value.toDateTime();
        return formatDateTime(when.date(), when.time(), pattern);
    }
    if (isNumber(value))
        return formatNumber(value.toDouble());
    return value.toString();
}

QString DisplayFormat::formatDateTime(const QDateTime &value, QStringView pattern)
{
    return formatDateTime(value.date(), value.time(), pattern);
}

QString DisplayFormat::formatDateTime(QDate date, QTime time, QStringView pattern)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == letter)
            ++run;
        const int digits = run >= 2 ? 2 : 1;
        const auto unsupported = [&pattern] {
            return Error("Unsupported date format: " + pattern.toString().toStdString());
        };
        switch (letter.unicode()) {
        case u'd':
            if (run > 2)
                throw unsupported();
            appendNumber(out, date.day(), digits);
            break;
        case u'm':
            if (run > 2)
                throw unsupported();
            appendNumber(out, afterHour ? time.minute() : date.month(), digits);
            break;
        case u'y':
            appendNumber(out, run > 2 ? date.year() : date.year() % 100, run > 2 ? 4 : 2);
            break;
        case u'h':
            appendNumber(out, time.hour(), digits);
            break;
        case u'n':
            appendNumber(out, time.minute(), digits);
            break;
        case u's':
            appendNumber(out, time.second(), digits);
            break;
        default:
            out += pattern.mid(i, run);
            break;
        }
        if (letter.isLetter())
            afterHour = letter == u'h';
        i += run;
    }
    return out;
}

QString DisplayFormat::plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Digits d = Digits::of(std::fabs(value));
    QString text = d.integerPart();
    if (text.isEmpty())
        text = QStringLiteral("0");
    const int decimals = std::max(0, int(d.digits.size()) - d.point);
    if (decimals > 0)
        text += QLatin1Char(formatSettings().decimalSeparator) + d.fraction(decimals);
    return value < 0 && !d.isZero() ? QLatin1Char('-') + text : text;
}

bool DisplayFormat::isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace platform::report
