#include "platform/db/oracle/syntax/Statement.h"

#include <algorithm>

namespace platform::db::oracle {

Expr::Expr(ExprKind nodeKind, int nodeOffset)
    : kind(nodeKind)
    , offset(nodeOffset)
{
}

Expr::~Expr() = default;

bool Expr::isCondition() const
{
    switch (kind) {
    case ExprKind::Compare:
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InQuery:
    case ExprKind::Like:
    case ExprKind::RegexpLike:
    case ExprKind::IsNull:
    case ExprKind::Exists:
    case ExprKind::Not:
    case ExprKind::And:
    case ExprKind::Or:
        return true;
    default:
        return false;
    }
}

ExprPtr Expr::make(ExprKind kind, int offset)
{
    return std::make_unique<Expr>(kind, offset);
}

ExprPtr Expr::call(std::string function, std::vector<ExprPtr> args, DataType type)
{
    auto node = make(ExprKind::Function, args.empty() ? 0 : args.front()->offset);
    node->text = std::move(function);
    node->args = std::move(args);
    node->type = type;
    node->setDepthFromArgs();
    return node;
}

void Expr::setDepthFromArgs()
{
    depth = 1;
    for (const ExprPtr &arg : args)
        if (arg)
            depth = std::max(depth, arg->depth + 1);
}

ExprPtr Expr::clone() const
{
    if (query)
        return nullptr;
    auto copy = make(kind, offset);
    copy->op = op;
    copy->text = text;
    copy->name = name;
    copy->negated = negated;
    copy->outerJoin = outerJoin;
    copy->distinct = distinct;
    copy->star = star;
    copy->caseOperand = caseOperand;
    copy->caseElse = caseElse;
    copy->partitionCount = partitionCount;
    copy->windowOrder = windowOrder;
    copy->depth = depth;
    copy->type = type;
    copy->source = source;
    copy->columnIndex = columnIndex;
    copy->routine = routine;
    copy->builtin = builtin;
    for (const ExprPtr &arg : args) {
        ExprPtr argCopy = arg->clone();
        if (!argCopy)
            return nullptr;
        copy->args.push_back(std::move(argCopy));
    }
    return copy;
}

Query::Query() = default;
Query::~Query() = default;

bool QueryBlock::owns(const FromItem *item) const
{
    return std::any_of(from.begin(), from.end(),
                       [item](const std::unique_ptr<FromItem> &own) { return own.get() == item; });
}

Statement::Statement() = default;
Statement::~Statement() = default;
Statement::Statement(Statement &&) noexcept = default;
Statement &Statement::operator=(Statement &&) noexcept = default;

} // namespace platform::db::oracle
