#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <cstdint>
#include <vector>

namespace platform::db {

// The rows a query keeps, column by column. A number column holds its doubles; every other
// column holds, for each row, the index of its value in the column's list of distinct values,
// so a text or a date repeated down a column (a supplier's name, a due date) is kept once.
// A report year of 80,000 rows takes a few hundred bytes a row instead of a few kilobytes.
class RowStore
{
public:
    void reset(const std::vector<FieldType> &columnTypes);
    void clear();

    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    // Appends a row of as many values as columns; the values are taken.
    void append(std::vector<Variant> &row);
    // Replaces the values of a stored row (an edit posted).
    void replace(int row, const std::vector<Variant> &values);
    // Gives back the room kept for rows to come: the result is complete.
    void shrinkToFit();

    Variant value(int row, int column) const;
    std::vector<Variant> row(int row) const;

private:
    class Column
    {
    public:
        explicit Column(FieldType type);
        void append(Variant &value);
        void replace(int row, const Variant &value);
        Variant value(int row) const;
        void shrinkToFit();

    private:
        static constexpr std::uint32_t NullValue = 0;
        static constexpr std::size_t RecentSlots = 1024; // a power of two

        bool fitsNumbers(const Variant &value) const;
        void keepAsDistinctValues();
        std::uint32_t indexOf(Variant &value);

        bool m_numbers;
        std::vector<double> m_doubles;   // number column: a row's value
        std::vector<bool> m_nulls;       // number column: a row without a value
        std::vector<std::uint32_t> m_indexes; // other columns: a row's value in m_distinct
        std::vector<Variant> m_distinct;  // [0] is NULL
        // Distinct values recently stored, by hash: a repeat finds its index here. A value
        // whose slot was taken since is stored again; that costs room, never a wrong value.
        std::vector<std::uint32_t> m_recent;
    };

    std::vector<Column> m_columns;
    int m_rowCount = 0;
};

} // namespace platform::db
