#include "platform/db/oracle/analysis/Nullability.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

// Oracle sorts NULLs last going up and first going down; SQLite the other way round. The
// placement is written out, except where the ORDER BY states it or the value cannot be NULL
// (there an index can still serve the order). K is NOT NULL in the catalog:
//   SELECT v FROM t ORDER BY v, k DESC, n NULLS FIRST
//   -> ... ORDER BY 1 NULLS LAST, T.K DESC, T.N NULLS FIRST
void Transforms::orderByNulls(Statement &statement)
{
    TreeWalk::queries(statement, [](Query &query) {
        for (OrderItem &item : query.orderBy) {
            if (item.nullsWritten)
                continue;
            const bool nullable = item.expr
                ? Nullability::mayBeNull(*item.expr)
                : Nullability::resultMayBeNull(query, static_cast<std::size_t>(item.position - 1));
            if (nullable)
                item.nulls = item.descending ? OrderItem::Nulls::First : OrderItem::Nulls::Last;
        }
    });
}

} // namespace platform::db::oracle
