#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <QString>

#include <QDateTime>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::db {

namespace session {
class Cursor;
}
namespace values {
struct Value;
}

// The engine's cursor seen as a source of typed rows for a query.
class RowSource
{
public:
    explicit RowSource(std::unique_ptr<session::Cursor> cursor);
    ~RowSource();

    struct Column
    {
        QString name;
        FieldType type;
    };
    const std::vector<Column> &columns() const { return m_columns; }

    // Reads the next row into the vector; false at the end.
    bool fetch(std::vector<Variant> &row);

private:
    // Local date-times are costly to build (each asks the time zone); a result repeats few
    // distinct dates, so each canonical text is converted once.
    const QDateTime &dateTimeOf(const std::string &canonical);
    Variant variantOf(const values::Value &value);

    std::unique_ptr<session::Cursor> m_cursor;
    std::vector<Column> m_columns;
    std::unordered_map<std::string, QDateTime> m_dates;
};

} // namespace platform::db
