#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::db {

// A statement parameter: a name (as written in the statement), a data type and a value.
// The typed setters fix the data type, which is what the database sees even for a NULL.
class Param
{
public:
    explicit Param(QString name);

    const QString &name() const { return m_name; }
    FieldType dataType() const { return m_dataType; }
    void setDataType(FieldType type) { m_dataType = type; }

    const Variant &value() const { return m_value; }
    // Takes the value and, while the data type is unknown, a data type from its kind.
    void setValue(const Variant &value);

    void setAsString(const QString &text);
    void setAsFloat(double number);
    void setAsInteger(qint32 number);
    void setAsDate(const QDate &date);
    void setAsDateTime(const QDateTime &dateTime);
    void setAsBlob(const QByteArray &bytes);
    void clear(); // NULL, keeping the data type

    bool isNull() const { return m_value.isNull(); }
    QString asString() const { return m_value.toString(); }
    double asFloat() const { return m_value.toDouble(); }

private:
    QString m_name;
    FieldType m_dataType = FieldType::Unknown;
    Variant m_value;
};

} // namespace platform::db
