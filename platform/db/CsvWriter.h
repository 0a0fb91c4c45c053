#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Variant.h"

#include <QString>

#include <cstdio>

namespace platform::db {

class Query;

// Rows as comma-separated values for the command line: a header with the column names as the
// query returns them, NULL as an empty field, numbers with '.' and no grouping in their
// shortest exact form, dates YYYY-MM-DD (with HH:MM:SS when not midnight), fields quoted when
// they hold a comma, a quote or a line break.
class CsvWriter
{
public:
    // A value as text by those rules, before quoting.
    static QString text(const Variant &value, FieldType type);
    static QString field(const Variant &value, FieldType type) { return quoted(text(value, type)); }
    static QString quoted(const QString &text);
    // Writes the query's header and every row from its first; returns the row count.
    static int write(Query &query, std::FILE *out);
};

} // namespace platform::db
