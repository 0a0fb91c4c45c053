#include "platform/db/oracle/transforms/Transforms.h"

namespace platform::db::oracle {

void Transforms::apply(Statement &statement, Dialect dialect)
{
    outerJoins(statement);
    rownum(statement);
    blankPaddedComparisons(statement);
    literals(statement);
    decode(statement);
    nvl(statement);
    implicitConversions(statement);
    notNullColumns(statement, dialect);
    concat(statement);
    division(statement);
    builtins(statement);
    orderByNulls(statement);
    names(statement, dialect);
    if (dialect == Dialect::Sqlite)
        singleRows(statement);
    resultNames(statement);
}

} // namespace platform::db::oracle
