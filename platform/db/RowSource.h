#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::db {

namespace engine {
class Cursor;
}

// The engine's cursor seen as a source of typed rows for a query.
class RowSource
{
public:
    explicit RowSource(std::unique_ptr<engine::Cursor> cursor);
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
    std::unique_ptr<engine::Cursor> m_cursor;
    std::vector<Column> m_columns;
};

} // namespace platform::db
