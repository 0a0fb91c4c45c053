#include "platform/db/oracle/transforms/Conjuncts.h"

namespace platform::db::oracle {

std::vector<ExprPtr> splitAnd(ExprPtr condition)
{
    std::vector<ExprPtr> parts;
    if (condition->kind != ExprKind::And) {
        parts.push_back(std::move(condition));
        return parts;
    }
    for (ExprPtr &arg : condition->args)
        for (ExprPtr &part : splitAnd(std::move(arg)))
            parts.push_back(std::move(part));
    return parts;
}

ExprPtr joinAnd(std::vector<ExprPtr> parts)
{
    if (parts.empty())
        return nullptr;
    if (parts.size() == 1)
        return std::move(parts.front());
    auto node = Expr::make(ExprKind::And, parts.front()->offset);
    node->args = std::move(parts);
    node->setDepthFromArgs();
    return node;
}

} // namespace platform::db::oracle
