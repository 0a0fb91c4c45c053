#include "platform/db/RowStore.h"

#include <QHash>

namespace platform::db {

namespace {

std::size_t hashOf(const Variant &value)
{
    using Type = Variant::Type;
    switch (value.type()) {
    case Type::Date: {
        const QDateTime dateTime = value.toDateTime();
        return qHash(dateTime.date().toJulianDay()) ^ qHash(dateTime.time().msecsSinceStartOfDay());
    }
    case Type::Blob:
        return qHash(value.toBytes());
    default:
        return qHash(value.toString()) ^ std::size_t(value.type());
    }
}

// Equal values of one kind, down to how a date-time is expressed: the row gives back exactly
// what was stored.
bool sameValue(const Variant &a, const Variant &b)
{
    if (!(a == b))
        return false;
    return a.type() != Variant::Type::Date
        || a.toDateTime().timeSpec() == b.toDateTime().timeSpec();
}

} // namespace

RowStore::Column::Column(FieldType type)
    : m_numbers(type == FieldType::Float)
{
    if (!m_numbers) {
        m_distinct.push_back(Variant::null());
        m_recent.assign(RecentSlots, NullValue);
    }
}

bool RowStore::Column::fitsNumbers(const Variant &value) const
{
    // Only a plain double or a NULL comes back as it went in.
    return value.type() == Variant::Type::Double || value.type() == Variant::Type::Null;
}

void RowStore::Column::keepAsDistinctValues()
{
    std::vector<std::uint32_t> indexes;
    indexes.reserve(m_doubles.size());
    m_distinct.assign(1, Variant::null());
    m_recent.assign(RecentSlots, NullValue);
    m_numbers = false;
    for (std::size_t row = 0; row < m_doubles.size(); ++row) {
        Variant value = m_nulls[row] ? Variant::null() : Variant::fromDouble(m_doubles[row]);
        indexes.push_back(indexOf(value));
    }
    m_indexes = std::move(indexes);
    m_doubles = {};
    m_nulls = {};
}

std::uint32_t RowStore::Column::indexOf(Variant &value)
{
    if (value.type() == Variant::Type::Null)
        return NullValue;
    std::uint32_t &slot = m_recent[hashOf(value) & (RecentSlots - 1)];
    if (slot != NullValue && sameValue(m_distinct[slot], value))
        return slot;
    slot = std::uint32_t(m_distinct.size());
    m_distinct.push_back(std::move(value));
    return slot;
}

void RowStore::Column::append(Variant &value)
{
    if (m_numbers && !fitsNumbers(value))
        keepAsDistinctValues();
    if (m_numbers) {
        m_nulls.push_back(value.isNull());
        m_doubles.push_back(value.isNull() ? 0.0 : value.toDouble());
    } else {
        m_indexes.push_back(indexOf(value));
    }
}

void RowStore::Column::replace(int row, const Variant &value)
{
    if (m_numbers && !fitsNumbers(value))
        keepAsDistinctValues();
    const auto at = std::size_t(row);
    if (m_numbers) {
        m_nulls[at] = value.isNull();
        m_doubles[at] = value.isNull() ? 0.0 : value.toDouble();
    } else {
        Variant copy = value;
        m_indexes[at] = indexOf(copy);
    }
}

Variant RowStore::Column::value(int row) const
{
    const auto at = std::size_t(row);
    if (m_numbers)
        return m_nulls[at] ? Variant::null() : Variant::fromDouble(m_doubles[at]);
    return m_distinct[m_indexes[at]];
}

void RowStore::Column::shrinkToFit()
{
    m_doubles.shrink_to_fit();
    m_nulls.shrink_to_fit();
    m_indexes.shrink_to_fit();
    m_distinct.shrink_to_fit();
}

void RowStore::reset(const std::vector<FieldType> &columnTypes)
{
    m_columns.clear();
    m_columns.reserve(columnTypes.size());
    for (FieldType type : columnTypes)
        m_columns.emplace_back(type);
    m_rowCount = 0;
}

void RowStore::clear()
{
    m_columns.clear();
    m_rowCount = 0;
}

void RowStore::append(std::vector<Variant> &row)
{
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        m_columns[column].append(row.at(column));
    ++m_rowCount;
}

void RowStore::replace(int row, const std::vector<Variant> &values)
{
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        m_columns[column].replace(row, values.at(column));
}

void RowStore::shrinkToFit()
{
    for (Column &column : m_columns)
        column.shrinkToFit();
}

Variant RowStore::value(int row, int column) const
{
    if (row < 0 || row >= m_rowCount)
        throw std::out_of_range("RowStore: no row " + std::to_string(row));
    return m_columns.at(std::size_t(column)).value(row);
}

std::vector<Variant> RowStore::row(int row) const
{
    std::vector<Variant> values;
    values.reserve(m_columns.size());
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        values.push_back(value(row, int(column)));
    return values;
}

} // namespace platform::db
