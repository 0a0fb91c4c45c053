#pragma once

namespace platform::db {

// Field and parameter data types. Oracle NUMBER columns are always Float (integers are not
// enabled in the driver), DATE columns DateTime.
enum class FieldType { Unknown, String, Float, Integer, Date, DateTime, Blob, Boolean };

} // namespace platform::db
