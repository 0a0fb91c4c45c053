#pragma once

#include "platform/db/oracle/syntax/Statement.h"

namespace platform::db::oracle {

// True when a column or ROWID inside the analyzed query reads a FROM item of a query that
// encloses it: a correlated subquery, which cannot be evaluated apart from its enclosing query.
bool readsEnclosingQuery(const Query &query);

} // namespace platform::db::oracle
