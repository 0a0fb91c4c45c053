#pragma once

#include "platform/db/oracle/DataType.h"
#include "platform/db/oracle/syntax/Expr.h"

namespace platform::db::oracle {

struct Query;

// Oracle's implicit conversions, written out as calls of the engine's runtime functions so
// that SQLite's type affinity never decides a comparison.
class Conversion
{
public:
    // Makes expr yield a value of type target: text to NUMBER (ora_to_number) or DATE
    // (ora_to_date); NUMBER or DATE to text (ora_number_to_char, ora_date_to_char). A NULL
    // literal, a value of the target type and an untyped target are left alone; conversions
    // Oracle refuses (NUMBER to DATE, anything to or from BLOB) raise ORA-00932.
    static void convert(ExprPtr &expr, DataType target);
    // The type Oracle compares two values in: text meeting a NUMBER becomes a NUMBER, text
    // meeting a DATE a DATE. NUMBER against DATE, or a BLOB, raises ORA-00932.
    static DataType comparisonType(DataType a, DataType b);
    // Converts the index-th result column of every branch of query to target.
    static void convertColumn(Query &query, std::size_t index, DataType target);
};

} // namespace platform::db::oracle
