#include "platform/db/Variant.h"

#include "platform/core/FormatSettings.h"

#include <charconv>
#include <cmath>

namespace platform::db {

namespace {


// The short date pattern ("dd/mm/yyyy") in Qt's notation, where months are upper case.
QString qtDatePattern()
{
    QString pattern = QString::fromStdString(formatSettings().shortDateFormat);
    pattern.replace(QLatin1Char('m'), QLatin1Char('M'));
    return pattern;
}

} // namespace

QString shortestNumberText(double value, QChar decimalSeparator)
{
    if (value == 0)
        return QStringLiteral("0"); // also -0
    char buffer[64];
    // Shortest form that reads back exactly, never in exponent notation for amounts.
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                std::chars_format::fixed);
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

#define TALMO_VARIANT_FACTORY(Name, CType, Kind, Stored)                                     \
    Variant Variant::Name(CType v)                                                           \
    {                                                                                        \
        Variant result;                                                                      \
        result.m_type = Type::Kind;                                                          \
        result.m_value = Stored(v);                                                          \
        return result;                                                                       \
    }

TALMO_VARIANT_FACTORY(fromSmallInt, qint16, SmallInt, qint64)
TALMO_VARIANT_FACTORY(fromInteger, qint32, Integer, qint64)
TALMO_VARIANT_FACTORY(fromSingle, float, Single, double)
TALMO_VARIANT_FACTORY(fromDouble, double, Double, double)
TALMO_VARIANT_FACTORY(fromCurrency, double, Currency, double)
TALMO_VARIANT_FACTORY(fromDate, const QDateTime &, Date, QDateTime)
TALMO_VARIANT_FACTORY(fromBoolean, bool, Boolean, bool)
TALMO_VARIANT_FACTORY(fromShortInt, qint8, ShortInt, qint64)
TALMO_VARIANT_FACTORY(fromByte, quint8, Byte, qint64)
TALMO_VARIANT_FACTORY(fromWord, quint16, Word, qint64)
TALMO_VARIANT_FACTORY(fromLongWord, quint32, LongWord, qint64)
TALMO_VARIANT_FACTORY(fromInt64, qint64, Int64, qint64)
TALMO_VARIANT_FACTORY(fromUInt64, quint64, UInt64, quint64)
TALMO_VARIANT_FACTORY(fromString, const QString &, String, QString)
TALMO_VARIANT_FACTORY(fromUString, const QString &, UString, QString)
TALMO_VARIANT_FACTORY(fromOleStr, const QString &, OleStr, QString)
TALMO_VARIANT_FACTORY(fromBlob, const QByteArray &, Blob, QByteArray)
#undef TALMO_VARIANT_FACTORY

Variant Variant::null()
{
    Variant result;
    result.m_type = Type::Null;
    return result;
}

Variant Variant::ofType(Type type)
{
    Variant result;
    result.m_type = type;
    return result;
}

bool Variant::isNumeric() const
{
    switch (m_type) {
    case Type::SmallInt:
    case Type::Integer:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::ShortInt:
    case Type::Byte:
    case Type::Word:
    case Type::LongWord:
    case Type::Int64:
    case Type::UInt64:
        return true;
    default:
        return false;
    }
}

bool Variant::isText() const
{
    return m_type == Type::String || m_type == Type::UString || m_type == Type::OleStr;
}

double Variant::toDouble() const
{
    if (const auto *i = std::get_if<qint64>(&m_value))
        return double(*i);
    if (const auto *u = std::get_if<quint64>(&m_value))
        return double(*u);
    if (const auto *d = std::get_if<double>(&m_value))
        return *d;
    if (const auto *b = std::get_if<bool>(&m_value))
        return *b ? 1 : 0;
    if (const auto *s = std::get_if<QString>(&m_value)) {
        QString text = s->trimmed();
        text.remove(QLatin1Char(formatSettings().thousandSeparator));
        text.replace(QLatin1Char(formatSettings().decimalSeparator), QLatin1Char('.'));
        return text.toDouble();
    }
    return 0;
}

qint64 Variant::toInt64() const
{
    if (const auto *i = std::get_if<qint64>(&m_value))
        return *i;
    if (const auto *u = std::get_if<quint64>(&m_value))
        return qint64(*u);
    return qint64(std::trunc(toDouble()));
}

QDateTime Variant::toDateTime() const
{
    if (const auto *d = std::get_if<QDateTime>(&m_value))
        return *d;
    if (const auto *s = std::get_if<QString>(&m_value))
        return QDateTime(QDate::fromString(s->trimmed(), qtDatePattern()), QTime(0, 0));
    return {};
}

QByteArray Variant::toBytes() const
{
    if (const auto *b = std::get_if<QByteArray>(&m_value))
        return *b;
    return toString().toUtf8();
}

QString Variant::toString() const
{
    const QChar decimal = QLatin1Char(formatSettings().decimalSeparator);
    if (const auto *i = std::get_if<qint64>(&m_value))
        return QString::number(*i);
    if (const auto *u = std::get_if<quint64>(&m_value))
        return QString::number(*u);
    if (const auto *d = std::get_if<double>(&m_value))
        return shortestNumberText(*d, decimal);
    if (const auto *b = std::get_if<bool>(&m_value))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto *s = std::get_if<QString>(&m_value))
        return *s;
    if (const auto *dt = std::get_if<QDateTime>(&m_value)) {
        QString text = dt->date().toString(qtDatePattern());
        if (dt->time() != QTime(0, 0))
            text += dt->time().toString(QStringLiteral(" HH:mm:ss"));
        return text;
    }
    if (const auto *bytes = std::get_if<QByteArray>(&m_value))
        return QString::fromUtf8(*bytes);
    return {};
}

bool Variant::operator==(const Variant &other) const
{
    return m_type == other.m_type && m_value == other.m_value;
}

} // namespace platform::db
