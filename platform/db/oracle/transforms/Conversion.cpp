#include "platform/db/oracle/transforms/Conversion.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/analysis/TypeRules.h"
#include "platform/db/oracle/syntax/QueryNodes.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <utility>

namespace platform::db::oracle {

namespace {

[[noreturn]] void inconsistent(DataType expected, DataType got)
{
    throw OracleError(932,
                      "inconsistent datatypes: expected " + TypeRules::typeName(expected) + " got "
                          + TypeRules::typeName(got));
}

void wrap(ExprPtr &expr, const char *function, DataType type)
{
    std::vector<ExprPtr> args;
    const int offset = expr->offset;
    args.push_back(std::move(expr));
    expr = Expr::call(function, std::move(args), type);
    expr->offset = offset;
}

} // namespace

void Conversion::convert(ExprPtr &expr, DataType target)
{
    if (target == DataType::Unknown || expr->kind == ExprKind::Null)
        return;
    if (expr->type == DataType::Unknown && target == DataType::Blob)
        return;
    const DataType source = TypeRules::effective(expr->type);
    if (source == target)
        return;
    switch (target) {
    case DataType::Number:
        if (source != DataType::Varchar2)
            inconsistent(target, source);
        wrap(expr, runtime::ToNumber, DataType::Number);
        return;
    case DataType::Date:
        if (source != DataType::Varchar2)
            inconsistent(target, source);
        wrap(expr, runtime::ToDate, DataType::Date);
        return;
    case DataType::Varchar2:
        if (source == DataType::Number)
            wrap(expr, runtime::NumberToChar, DataType::Varchar2);
        else if (source == DataType::Date)
            wrap(expr, runtime::DateToChar, DataType::Varchar2);
        else
            inconsistent(target, source);
        return;
    case DataType::Blob:
    case DataType::Unknown:
        inconsistent(target, source);
    }
}

DataType Conversion::comparisonType(DataType a, DataType b)
{
    TypeRules::requireComparable(a);
    TypeRules::requireComparable(b);
    const DataType x = TypeRules::effective(a);
    const DataType y = TypeRules::effective(b);
    if (x == y)
        return x;
    if (x == DataType::Varchar2)
        return y;
    if (y == DataType::Varchar2)
        return x;
    inconsistent(x, y);
}

void Conversion::convertColumn(Query &query, std::size_t index, DataType target)
{
    TreeWalk::columnOfEveryBranch(query, index, [&](ExprPtr &expr) { convert(expr, target); });
    query.columns.at(index).type = target;
}

} // namespace platform::db::oracle
