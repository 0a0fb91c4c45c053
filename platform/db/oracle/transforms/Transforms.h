#pragma once

#include "platform/db/oracle/Dialect.h"
#include "platform/db/oracle/syntax/Statement.h"

namespace platform::db::oracle {

// The transforms from an analyzed Oracle tree to one the printer writes in the engine's
// dialect (the runtime functions they write exist on both engines). Each
// rewrites one Oracle feature in place and leaves a tree without that feature unchanged; the
// translator applies them in the order declared here (later ones rely on the types and
// result names the earlier ones keep).
struct Transforms
{
    static void outerJoins(Statement &statement); // (+) to LEFT JOIN
    static void rownum(Statement &statement); // ROWNUM numbers the rows WHERE lets through
    static void blankPaddedComparisons(Statement &statement); // 'a' = 'a  '
    static void literals(Statement &statement); // '' and DATE literals
    static void numberLiterals(Statement &statement); // 1e30, 1e999 read exactly as NUMBER
    static void decode(Statement &statement); // DECODE to CASE
    static void nvl(Statement &statement); // NVL, COALESCE
    static void implicitConversions(Statement &statement); // Oracle's conversions, explicit
    static void casts(Statement &statement); // CAST to conversions and checks
    static void dateArithmetic(Statement &statement); // date + n, date - date to runtime calls
    static void notNullColumns(Statement &statement, Dialect dialect); // ORA-01400, ORA-01407
    static void concat(Statement &statement); // || to ora_concat
    static void arithmetic(Statement &statement); // + - * / to ora_add ... ora_div
    static void builtins(Statement &statement); // built-ins to runtime functions
    static void orderByNulls(Statement &statement); // Oracle's NULL placement
    static void exactNumbers(Statement &statement); // exact results kept from SQLite's own uses
    static void names(Statement &statement, Dialect dialect); // tables, DUAL, routines, ...
    static void singleRows(Statement &statement); // a scalar subquery's second row (SQLite)
    static void resultNames(Statement &statement); // AS "NAME" on select items

    // All of them, in order.
    static void apply(Statement &statement, Dialect dialect);
};

} // namespace platform::db::oracle
