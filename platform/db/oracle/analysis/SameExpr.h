#pragma once

#include "platform/db/oracle/syntax/Expr.h"

namespace platform::db::oracle {

// True when two resolved expressions are the same expression (a GROUP BY expression
// repeated in the select list): same node kinds, operators, names and resolved columns.
// Subqueries are never the same.
bool sameExpr(const Expr &a, const Expr &b);

} // namespace platform::db::oracle
