#include "platform/db/oracle/analysis/SameExpr.h"

namespace platform::db::oracle {

bool sameExpr(const Expr &a, const Expr &b)
{
    if (a.kind != b.kind || a.op != b.op || a.text != b.text || a.negated != b.negated
        || a.distinct != b.distinct || a.star != b.star || a.caseOperand != b.caseOperand
        || a.caseElse != b.caseElse || a.source != b.source || a.columnIndex != b.columnIndex
        || a.routine != b.routine || a.builtin != b.builtin || a.args.size() != b.args.size()
        || a.partitionCount != b.partitionCount || a.windowOrder != b.windowOrder || a.query
        || b.query)
        return false;
    for (std::size_t i = 0; i < a.args.size(); ++i)
        if (!sameExpr(*a.args[i], *b.args[i]))
            return false;
    return true;
}

} // namespace platform::db::oracle
