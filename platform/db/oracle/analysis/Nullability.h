#pragma once

#include "platform/db/oracle/syntax/QueryNodes.h"

namespace platform::db::oracle {

// Whether a value can be NULL, from the catalog's NOT NULL columns: a literal and a NOT NULL
// column of a table that is not outer-joined cannot; anything uncertain can.
class Nullability
{
public:
    static bool mayBeNull(const Expr &expr);
    static bool resultMayBeNull(const Query &query, std::size_t index);

private:
    static bool columnMayBeNull(const FromItem &item, int index);
};

} // namespace platform::db::oracle
