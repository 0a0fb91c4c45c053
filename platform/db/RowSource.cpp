#include "platform/db/RowSource.h"

#include "platform/db/session/Session.h"

namespace platform::db {

namespace {

FieldType fieldTypeOf(oracle::DataType type)
{
    switch (type) {
    case oracle::DataType::Number:
        return FieldType::Float;
    case oracle::DataType::Date:
        return FieldType::DateTime;
    case oracle::DataType::Blob:
        return FieldType::Blob;
    case oracle::DataType::Varchar2:
    case oracle::DataType::Unknown:
        return FieldType::String;
    }
    return FieldType::String;
}

} // namespace

const QDateTime &RowSource::dateTimeOf(const std::string &canonical)
{
    if (m_dates.size() > 4096)
        m_dates.clear(); // bounded: a result of many distinct instants gains nothing here
    auto [entry, inserted] = m_dates.try_emplace(canonical);
    values::CivilDateTime dt;
    if (inserted && values::fromCanonical(canonical, dt))
        entry->second = QDateTime(QDate(dt.year, dt.month, dt.day),
                                  QTime(dt.hour, dt.minute, dt.second));
    return entry->second;
}

Variant RowSource::variantOf(const values::Value &value)
{
    if (value.isNull)
        return Variant::null();
    switch (value.type) {
    case oracle::DataType::Number:
        return Variant::fromDouble(value.number);
    case oracle::DataType::Date:
        return Variant::fromDate(dateTimeOf(value.text));
    case oracle::DataType::Blob:
        return Variant::fromBlob(QByteArray(reinterpret_cast<const char *>(value.bytes.data()),
                                            qsizetype(value.bytes.size())));
    case oracle::DataType::Varchar2:
    case oracle::DataType::Unknown:
        break;
    }
    return Variant::fromUString(QString::fromStdString(value.text));
}

RowSource::RowSource(std::unique_ptr<session::Cursor> cursor)
    : m_cursor(std::move(cursor))
{
    for (const oracle::ResultColumn &column : m_cursor->columns())
        m_columns.push_back({QString::fromStdString(column.name), fieldTypeOf(column.type)});
}

RowSource::~RowSource() = default;

bool RowSource::fetch(std::vector<Variant> &row)
{
    if (!m_cursor->next())
        return false;
    row.clear();
    row.reserve(m_columns.size());
    for (int i = 0; i < int(m_columns.size()); ++i)
        row.push_back(variantOf(m_cursor->value(i)));
    return true;
}

} // namespace platform::db
