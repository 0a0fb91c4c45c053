#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform::db {

class Query;

// A column of an open query, read from (and, in edit mode, written to) the current row.
class Field
{
public:
    Field(Query &query, int index, QString name, FieldType type);

    int index() const { return m_index; }
    const QString &fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }

    // The label grids and exports show; the field name until someone sets another.
    const QString &displayLabel() const { return m_displayLabel; }
    void setDisplayLabel(const QString &label) { m_displayLabel = label; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    Variant value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const { return value().toString(); }
    double asFloat() const { return value().toDouble(); }
    qint64 asInteger() const { return value().toInt64(); }
    QDateTime asDateTime() const { return value().toDateTime(); }
    QByteArray asBytes() const { return value().toBytes(); }

    // Writes the current row's value; the query must be in edit mode.
    void setValue(const Variant &value);
    void setAsString(const QString &text);
    void setAsFloat(double number);
    void setAsInteger(qint32 number);

private:
    Query &m_query;
    int m_index;
    QString m_name;
    FieldType m_type;
    QString m_displayLabel;
    bool m_visible = true;
};

} // namespace platform::db
