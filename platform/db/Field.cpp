/*
 * Gives access to one column of a query's current row. A Field stores no value: reads and writes
 * go to the Query by column index, and the typed setters wrap their argument in a Variant first.
 */
#include "platform/db/Field.h"

#include "platform/db/Query.h"

namespace platform::db {

Field::Field(Query &query, int index, QString name, FieldType type)
    : m_query(query)
    , m_index(index)
    , m_name(name)
    , m_type(type)
    , m_displayLabel(std::move(name))
{
}

Variant Field::value() const
{
    return m_query.currentValue(m_index);
}

void Field::setValue(const Variant &value)
{
    m_query.setCurrentValue(m_index, value);
}

void Field::setAsString(const QString &text)
{
    setValue(Variant::fromUString(text));
}

void Field::setAsFloat(double number)
{
    setValue(Variant::fromDouble(number));
}

void Field::setAsInteger(qint32 number)
{
    setValue(Variant::fromInteger(number));
}

} // namespace platform::db
