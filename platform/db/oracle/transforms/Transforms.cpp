#include "platform/db/oracle/transforms/Transforms.h"

namespace platform::db::oracle {

void Transforms::apply(Statement &statement, Dialect dialect)
{
    outerJoins(statement);
    rownum(statement);
    blankPaddedComparisons(statement);
    literals(statement);
    numberLiterals(statement);
    decode(statement);
    nvl(statement);
    implicitConversions(statement);
    casts(statement);
    dateArithmetic(statement);
    notNullColumns(statement, dialect);
    concat(statement);
    arithmetic(statement);
    builtins(statement);
    orderByNulls(statement);
    if (dialect == Dialect::Sqlite)
        exactNumbers(statement);
    names(statement, dialect);
    if (dialect == Dialect::Sqlite)
        singleRows(statement);
    resultNames(statement);
}

} // namespace platform::db::oracle
