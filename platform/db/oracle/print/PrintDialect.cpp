#include "platform/db/oracle/print/PrintDialect.h"

#include "platform/db/oracle/print/PostgresDialect.h"
#include "platform/db/oracle/print/SqliteDialect.h"

namespace platform::db::oracle {

const PrintDialect &PrintDialect::of(Dialect dialect)
{
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (dialect == Dialect::Postgres)
        return postgres;
    return sqlite;
}

} // namespace platform::db::oracle
