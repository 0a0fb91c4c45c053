#include "platform/db/oracle/transforms/Transforms.h"

namespace platform::db::oracle {

void Transforms::apply(Statement &statement, Dialect dialect)
{
    outerJoins(statement);
    literals(statement);
    decode(statement);
    nvl(statement);
    implicitConversions(statement);
    concat(statement);
    division(statement);
    builtins(statement);
    orderByNulls(statement);
    names(statement, dialect);
    resultNames(statement);
}

} // namespace platform::db::oracle
