#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/analysis/TypeRules.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

DataType argumentTarget(const Expr &call, std::size_t index)
{
    if (call.routine)
        return call.routine->argumentTypes.at(index);
    switch (call.builtin->argumentType(index)) {
    case 'T':
        return DataType::Varchar2;
    case 'N':
        return DataType::Number;
    case 'D':
        return DataType::Date;
    case 'X': // TRUNC, ROUND: a date stays a date, anything else is a number
        return call.args[0]->type == DataType::Date ? DataType::Unknown : DataType::Number;
    case 'F': // their second argument: a format for a date, a number of places otherwise
        return call.args[0]->type == DataType::Date ? DataType::Varchar2 : DataType::Number;
    case 'S': // GREATEST, LEAST: every argument is compared in the first one's type
        TypeRules::requireComparable(call.args[0]->type);
        return TypeRules::effective(call.args[0]->type);
    default:
        return DataType::Unknown;
    }
}

// The type a value and the values it is compared with meet in; all are converted to it.
void unify(std::vector<ExprPtr> &values, std::size_t first, std::size_t end)
{
    DataType type = values[first]->type;
    for (std::size_t i = first + 1; i < end; ++i)
        type = Conversion::comparisonType(type, values[i]->type);
    for (std::size_t i = first; i < end; ++i)
        Conversion::convert(values[i], type);
}

void convertExpression(ExprPtr &expr)
{
    Expr &e = *expr;
    switch (e.kind) {
    case ExprKind::Compare:
    case ExprKind::Between:
    case ExprKind::InList:
        unify(e.args, 0, e.args.size());
        return;
    case ExprKind::InQuery: {
        const DataType type = Conversion::comparisonType(e.args[0]->type, e.query->columns[0].type);
        Conversion::convert(e.args[0], type);
        if (TypeRules::effective(e.query->columns[0].type) != type)
            Conversion::convertColumn(*e.query, 0, type);
        return;
    }
    case ExprKind::Like:
    case ExprKind::RegexpLike:
        for (ExprPtr &arg : e.args)
            Conversion::convert(arg, DataType::Varchar2);
        return;
    case ExprKind::Case: {
        if (e.caseOperand) {
            // CASE x WHEN a THEN ... WHEN b THEN ...: x meets every WHEN value.
            std::vector<ExprPtr> compared;
            compared.push_back(std::move(e.args[0]));
            const std::size_t pairsEnd = e.args.size() - (e.caseElse ? 1 : 0);
            for (std::size_t i = 1; i < pairsEnd; i += 2)
                compared.push_back(std::move(e.args[i]));
            unify(compared, 0, compared.size());
            e.args[0] = std::move(compared[0]);
            for (std::size_t i = 1, j = 1; i < pairsEnd; i += 2, ++j)
                e.args[i] = std::move(compared[j]);
        }
        const std::size_t first = e.caseOperand ? 2 : 1;
        const std::size_t pairsEnd = e.args.size() - (e.caseElse ? 1 : 0);
        for (std::size_t i = first; i < pairsEnd; i += 2)
            Conversion::convert(e.args[i], e.type);
        if (e.caseElse)
            Conversion::convert(e.args.back(), e.type);
        break;
    }
    case ExprKind::Negate:
    case ExprKind::Arithmetic:
        // A date stays one (date + n, date - date); every other operand, text included, is
        // a number: date - '2026-01-01' is ORA-01722 as in Oracle.
        for (ExprPtr &arg : e.args)
            if (arg->type != DataType::Date)
                Conversion::convert(arg, DataType::Number);
        break;
    case ExprKind::Function:
        if (!e.builtin && !e.routine)
            return;
        for (std::size_t i = 0; i < e.args.size(); ++i)
            Conversion::convert(e.args[i], argumentTarget(e, i));
        break;
    default:
        return;
    }
    e.setDepthFromArgs();
}

DataType columnType(const FromItem &target, const std::string &name)
{
    for (const ExposedColumn &column : target.columns)
        if (column.name == name)
            return column.type;
    return DataType::Unknown;
}

// Values stored into a column take the column's type; arguments, the routine's.
void convertStored(Statement &statement)
{
    switch (statement.kind) {
    case Statement::Kind::Insert:
        for (std::size_t i = 0; i < statement.columns.size(); ++i) {
            const DataType type = columnType(*statement.target, statement.columns[i]);
            if (statement.query) {
                if (TypeRules::effective(statement.query->columns[i].type) != type)
                    Conversion::convertColumn(*statement.query, i, type);
            } else {
                Conversion::convert(statement.values[i], type);
            }
        }
        return;
    case Statement::Kind::Update:
        for (Assignment &assignment : statement.assignments)
            Conversion::convert(assignment.value,
                                columnType(*statement.target, assignment.columnName));
        return;
    case Statement::Kind::Block:
        for (BlockItem &step : statement.steps) {
            if (step.statement) {
                convertStored(*step.statement);
                continue;
            }
            for (std::size_t i = 0; i < step.args.size(); ++i)
                Conversion::convert(step.args[i], step.routine->argumentTypes.at(i));
        }
        return;
    default:
        return;
    }
}

} // namespace

// Oracle converts implicitly where types meet; SQLite's type affinity would decide otherwise
// (TOOLCHAIN.md), so each conversion is written out from the inferred types:
//   WHERE n = :1 (text)            -> WHERE T.N = ora_to_number(?1)
//   WHERE d BETWEEN '01/01/2024' AND :d (date)  -> ora_to_date('01/01/2024') ...
//   WHERE UPPER(n) LIKE '1%'       -> UPPER(ora_number_to_char(T.N)) LIKE '1%'
//   SET n = '5'                    -> SET N = ora_to_number('5')
//   valor_aberto(seq, '01/01/2024') -> valor_aberto(T.SEQ, ora_to_date('01/01/2024'))
void Transforms::implicitConversions(Statement &statement)
{
    TreeWalk::expressions(statement, convertExpression);
    convertStored(statement);
}

} // namespace platform::db::oracle
