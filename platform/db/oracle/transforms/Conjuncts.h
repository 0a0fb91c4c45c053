#pragma once

#include "platform/db/oracle/syntax/Expr.h"

#include <vector>

namespace platform::db::oracle {

// A condition taken apart at its ANDs, and put back together.
std::vector<ExprPtr> splitAnd(ExprPtr condition);
ExprPtr joinAnd(std::vector<ExprPtr> parts); // null when there is no part

} // namespace platform::db::oracle
