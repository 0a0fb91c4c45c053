#include "platform/db/pg/PgTypes.h"

namespace platform::db::pg {

const char *columnType(oracle::DataType type)
{
    switch (type) {
    case oracle::DataType::Number:
        return "numeric";
    case oracle::DataType::Date:
        return "timestamp(0) without time zone";
    case oracle::DataType::Blob:
        return "bytea";
    case oracle::DataType::Varchar2:
    case oracle::DataType::Unknown:
        break;
    }
    return "text";
}

} // namespace platform::db::pg
