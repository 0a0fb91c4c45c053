/*
 * Holds a statement parameter's value together with the data type it is bound as. The typed
 * setters replace both, while setValue() derives a type only if none is known yet, and clear()
 * drops just the value.
 */
#include "platform/db/Param.h"

namespace platform::db {

namespace {
FieldType typeOf(const Variant &value)
{
    if (value.isNumeric())
        return value.type() == Variant::Type::Integer || value.type() == Variant::Type::SmallInt
                ? FieldType::Integer
                : FieldType::Float;
    switch (value.type()) {
    case Variant::Type::Date:
        return FieldType::DateTime;
    case Variant::Type::Boolean:
        return FieldType::Boolean;
    case Variant::Type::Blob:
        return FieldType::Blob;
    case Variant::Type::String:
    case Variant::Type::UString:
    case Variant::Type::OleStr:
        return FieldType::String;
    // Kinds not listed leave the type open, so a later setValue() can still decide it.
    default:
        return FieldType::Unknown;
    }
}
} // namespace

Param::Param(QString name)
    : m_name(std::move(name))
{
}

void Param::setValue(const Variant &value)
{
    m_value = value;
    // The first known type stays: after an Integer value, a string passed here is held as a value
    // but the type remains Integer.
    if (m_dataType == FieldType::Unknown)
        m_dataType = typeOf(value);
}

void Param::setAsString(const QString &text)
{
    m_dataType = FieldType::String;
    m_value = Variant::fromUString(text);
}

void Param::setAsFloat(double number)
{
    m_dataType = FieldType::Float;
    m_value = Variant::fromDouble(number);
}

void Param::setAsInteger(qint32 number)
{
    m_dataType = FieldType::Integer;
    m_value = Variant::fromInteger(number);
}

void Param::setAsDate(const QDate &date)
{
    m_dataType = FieldType::Date;
    // An invalid date becomes a NULL that is still typed as Date; a valid one is stored at
    // midnight.
    m_value = date.isValid() ? Variant::fromDate(QDateTime(date, QTime(0, 0))) : Variant::null();
}

void Param::setAsDateTime(const QDateTime &dateTime)
{
    m_dataType = FieldType::DateTime;
    m_value = dateTime.isValid() ? Variant::fromDate(dateTime) : Variant::null();
}

void Param::setAsBlob(const QByteArray &bytes)
{
    m_dataType = FieldType::Blob;
    m_value = Variant::fromBlob(bytes);
}

void Param::clear()
{
    m_value = Variant::null();
}

} // namespace platform::db
