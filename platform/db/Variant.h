#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace platform::db {

// A value with the kinds the module's routines tell apart (a stored list takes numbers, dates
// and strings and refuses the other kinds). Null and Empty both read as "no value".
class Variant
{
public:
    enum class Type {
        Empty,
        Null,
        SmallInt, // 16-bit integer
        Integer,  // 32-bit integer
        Single,
        Double,
        Currency,
        Date,
        OleStr,
        Dispatch, // an object reference
        Boolean,
        ShortInt, // 8-bit signed
        Byte,     // 8-bit unsigned
        Word,     // 16-bit unsigned
        LongWord, // 32-bit unsigned
        Int64,
        UInt64,
        String,   // single-byte string
        UString,  // wide string
        Array,
        Blob,
    };

    Variant() = default; // Empty
    static Variant null();
    static Variant fromSmallInt(qint16 v);
    static Variant fromInteger(qint32 v);
    static Variant fromSingle(float v);
    static Variant fromDouble(double v);
    static Variant fromCurrency(double v);
    static Variant fromDate(const QDateTime &v);
    static Variant fromBoolean(bool v);
    static Variant fromShortInt(qint8 v);
    static Variant fromByte(quint8 v);
    static Variant fromWord(quint16 v);
    static Variant fromLongWord(quint32 v);
    static Variant fromInt64(qint64 v);
    static Variant fromUInt64(quint64 v);
    static Variant fromString(const QString &v);  // single-byte string kind
    static Variant fromUString(const QString &v); // wide string kind
    static Variant fromOleStr(const QString &v);
    static Variant fromBlob(const QByteArray &v);
    static Variant ofType(Type type); // an object or array reference without content

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Empty || m_type == Type::Null; }
    bool isNumeric() const;
    bool isText() const; // String, UString, OleStr

    double toDouble() const;       // 0 for no value; text parsed with the module's formats
    qint64 toInt64() const;        // truncated toward zero
    QDateTime toDateTime() const;  // invalid for no value
    QByteArray toBytes() const;
    // Text with the module's formats: numbers in their shortest form with the workstation's
    // decimal separator and no grouping, dates through the short date format (with the time
    // when it is not midnight), Boolean as "True"/"False".
    QString toString() const;

    bool operator==(const Variant &other) const;

private:
    Type m_type = Type::Empty;
    std::variant<std::monostate, qint64, quint64, double, bool, QString, QDateTime, QByteArray>
        m_value;
};

// Text of a number in its shortest exact form with the given decimal separator (no grouping):
// 12 -> "12", 12.5 -> "12,5".
QString shortestNumberText(double value, QChar decimalSeparator);

} // namespace platform::db
