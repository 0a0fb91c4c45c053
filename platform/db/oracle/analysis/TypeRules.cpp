#include "platform/db/oracle/analysis/TypeRules.h"

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/syntax/QueryNodes.h"

namespace platform::db::oracle {

namespace {

// Values of which one is the result (CASE's results, COALESCE's arguments) share one type: the
// first typed value's. NULL is untyped and fits any; a value of another type is ORA-00932.
void agree(DataType &type, const Expr &value)
{
    if (value.type == DataType::Unknown)
        return;
    if (type == DataType::Unknown)
        type = value.type;
    else if (value.type != type)
        throw OracleError(932,
                          "inconsistent datatypes: expected " + TypeRules::typeName(type) + " got "
                              + TypeRules::typeName(value.type));
}

DataType functionType(const Expr &expr)
{
    if (expr.routine)
        return expr.routine->returnType;
    if (!expr.builtin)
        return expr.type; // a SQLite function written by a transform carries its type
    switch (expr.builtin->returns) {
    case ReturnRule::Number:
        return DataType::Number;
    case ReturnRule::Varchar2:
        return DataType::Varchar2;
    case ReturnRule::Date:
        return DataType::Date;
    case ReturnRule::DateOrNumber:
        return expr.args.at(0)->type == DataType::Date ? DataType::Date : DataType::Number;
    case ReturnRule::FirstArgument:
        for (const ExprPtr &arg : expr.args)
            if (arg->type != DataType::Unknown)
                return arg->type;
        return DataType::Unknown;
    case ReturnRule::AgreeingArguments: {
        DataType type = DataType::Unknown;
        for (const ExprPtr &arg : expr.args)
            agree(type, *arg);
        return type;
    }
    case ReturnRule::FirstResult:
        return TypeRules::effective(expr.args.at(2)->type);
    case ReturnRule::FirstTypedResult:
        return expr.args.at(1)->type != DataType::Unknown ? expr.args[1]->type
                                                          : expr.args.at(2)->type;
    case ReturnRule::FirstArgumentDecides:
        return TypeRules::effective(expr.args.at(0)->type);
    case ReturnRule::CastTarget: {
        const std::string &target = expr.args.at(1)->text;
        return target == "NUMBER" ? DataType::Number
            : target == "DATE"    ? DataType::Date
                                  : DataType::Varchar2;
    }
    }
    return DataType::Unknown;
}

DataType caseType(const Expr &expr)
{
    DataType type = DataType::Unknown;
    const std::size_t first = expr.caseOperand ? 1 : 0;
    const std::size_t pairsEnd = expr.args.size() - (expr.caseElse ? 1 : 0);
    // A simple CASE converts nothing: its operand and WHEN values share one type.
    if (expr.caseOperand) {
        DataType compared = expr.args[0]->type;
        for (std::size_t i = 1; i < pairsEnd; i += 2)
            agree(compared, *expr.args[i]);
    }
    for (std::size_t i = first + 1; i < pairsEnd; i += 2)
        agree(type, *expr.args[i]);
    if (expr.caseElse)
        agree(type, *expr.args.back());
    return type;
}

[[noreturn]] void numberExpected(DataType got)
{
    throw OracleError(932,
                      "inconsistent datatypes: expected NUMBER got " + TypeRules::typeName(got));
}

// Days are added to and subtracted from a date, and two dates subtract to a number of days;
// anything else with a date is refused as Oracle refuses it.
DataType arithmeticType(const Expr &expr)
{
    const bool firstIsDate = expr.args[0]->type == DataType::Date;
    const bool secondIsDate = expr.args.size() > 1 && expr.args[1]->type == DataType::Date;
    if (!firstIsDate && !secondIsDate)
        return DataType::Number;
    if (expr.kind == ExprKind::Negate)
        numberExpected(DataType::Date);
    switch (expr.op) {
    case Operator::Add:
        if (firstIsDate && secondIsDate)
            throw OracleError(975, "date + date not allowed");
        return DataType::Date;
    case Operator::Subtract:
        if (TypeRules::effective(expr.args[0]->type) == DataType::Varchar2)
            throw OracleError(3001, "unimplemented feature: text minus a date");
        if (!firstIsDate)
            numberExpected(DataType::Date);
        return secondIsDate ? DataType::Number : DataType::Date;
    default:
        numberExpected(DataType::Date);
    }
}

} // namespace

DataType TypeRules::infer(const Expr &expr, const BindTypes &bindTypes)
{
    switch (expr.kind) {
    case ExprKind::Null:
        return expr.type; // '' made NULL keeps VARCHAR2
    case ExprKind::Number:
        return DataType::Number;
    case ExprKind::String:
        return DataType::Varchar2;
    case ExprKind::DateLiteral:
        return DataType::Date;
    case ExprKind::Bind: {
        const auto found = bindTypes.find(expr.text);
        return found == bindTypes.end() ? DataType::Unknown : found->second;
    }
    case ExprKind::Column:
        return expr.type;
    case ExprKind::Pseudo:
        return expr.text == "SYSDATE" ? DataType::Date
            : expr.text == "ROWNUM"   ? DataType::Number
                                      : DataType::Varchar2;
    case ExprKind::Function:
        return functionType(expr);
    case ExprKind::Case:
        return caseType(expr);
    case ExprKind::Cast:
        return DataType::Varchar2;
    case ExprKind::Negate:
    case ExprKind::Arithmetic:
        return arithmeticType(expr);
    case ExprKind::Concat:
        return DataType::Varchar2;
    case ExprKind::Over:
        return expr.args[0]->type;
    case ExprKind::Subquery:
        return expr.query->columns.empty() ? DataType::Unknown : expr.query->columns[0].type;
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
        return DataType::Unknown;
    }
    return DataType::Unknown;
}

void TypeRules::requireComparable(DataType type)
{
    if (type == DataType::Blob)
        throw OracleError(932, "inconsistent datatypes: expected - got BLOB");
}

std::string TypeRules::typeName(DataType type)
{
    switch (type) {
    case DataType::Number:
        return "NUMBER";
    case DataType::Date:
        return "DATE";
    case DataType::Blob:
        return "BLOB";
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return "CHAR";
}

} // namespace platform::db::oracle
