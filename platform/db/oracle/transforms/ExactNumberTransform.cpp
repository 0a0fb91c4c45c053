#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace platform::db::oracle {

namespace {

// The functions whose result may carry more digits than a double (the engine's own blob).
bool isExactResult(const Expr &expr)
{
    static constexpr std::string_view Functions[] = {
        runtime::Add,         runtime::Subtract,      runtime::Multiply, runtime::Divide,
        runtime::Round,       runtime::Trunc,         runtime::Sum,      runtime::ExactNumber,
        runtime::DaysBetween, runtime::MonthsBetween,
    };
    return expr.kind == ExprKind::Function
        && std::find(std::begin(Functions), std::end(Functions), expr.text) != std::end(Functions);
}

// The functions that read such a result in all its digits, besides those above.
bool readsExactNumbers(const Expr &expr)
{
    return expr.kind == ExprKind::Function
        && (expr.text == runtime::NumberToChar || expr.text == runtime::Compare);
}

bool isStoredNumber(const ExprPtr &expr)
{
    return expr->kind == ExprKind::Function && expr->text == runtime::StoredNumber;
}

void wrap(ExprPtr &expr)
{
    const int offset = expr->offset;
    std::vector<ExprPtr> args;
    args.push_back(std::move(expr));
    expr = Expr::call(runtime::StoredNumber, std::move(args), DataType::Number);
    expr->offset = offset;
}

bool unwrap(ExprPtr &expr)
{
    if (!isStoredNumber(expr))
        return false;
    ExprPtr inner = std::move(expr->args[0]);
    expr = std::move(inner);
    return true;
}

void unwrapAll(Expr &expr)
{
    for (ExprPtr &arg : expr.args)
        unwrap(arg);
    expr.setDepthFromArgs();
}

// The results of a CASE (its THEN and ELSE arguments), of coalesce or of NVL: they pass a value on
// unchanged, exact where the expression around them reads it so.
std::vector<ExprPtr *> passedValues(Expr &expr)
{
    std::vector<ExprPtr *> values;
    if (expr.type != DataType::Number)
        return values;
    if (expr.kind == ExprKind::Case) {
        const std::size_t first = expr.caseOperand ? 2 : 1;
        const std::size_t pairsEnd = expr.args.size() - (expr.caseElse ? 1 : 0);
        for (std::size_t i = first; i < pairsEnd; i += 2)
            values.push_back(&expr.args[i]);
        if (expr.caseElse)
            values.push_back(&expr.args.back());
    } else if (expr.kind == ExprKind::Function
               && (expr.text == "coalesce" || expr.text == runtime::Nvl)) {
        for (ExprPtr &arg : expr.args)
            values.push_back(&arg);
    }
    return values;
}

ExprPtr numberLiteral(std::string text)
{
    auto literal = Expr::make(ExprKind::Number);
    literal->text = std::move(text);
    literal->type = DataType::Number;
    return literal;
}

// Children first: a child that may be exact arrives wrapped in ora_num, and the parent that
// reads exact numbers takes the wrapper off again.
void visit(ExprPtr &expr)
{
    if (isExactResult(*expr)) {
        unwrapAll(*expr);
        wrap(expr);
        return;
    }
    if (readsExactNumbers(*expr)) {
        unwrapAll(*expr);
        return;
    }
    if (expr->kind == ExprKind::Compare && expr->op != Operator::Is
        && (isStoredNumber(expr->args[0]) || isStoredNumber(expr->args[1]))) {
        //   a / 3 > b  ->  ora_cmp(ora_div(a, 3), b) > 0
        unwrapAll(*expr);
        std::vector<ExprPtr> operands;
        operands.push_back(std::move(expr->args[0]));
        operands.push_back(std::move(expr->args[1]));
        expr->args[0] = Expr::call(runtime::Compare, std::move(operands), DataType::Number);
        expr->args[1] = numberLiteral("0");
        expr->setDepthFromArgs();
        return;
    }
    if (expr->kind == ExprKind::Over && isStoredNumber(expr->args[0])) {
        //   ora_num(ora_sum(x)) OVER (...)  ->  ora_num(ora_sum(x) OVER (...))
        unwrap(expr->args[0]);
        expr->setDepthFromArgs();
        wrap(expr);
        return;
    }
    if (expr->kind == ExprKind::Negate && isStoredNumber(expr->args[0])) {
        //   -(a / 3)  ->  ora_sub(0, ora_div(a, 3))
        unwrap(expr->args[0]);
        std::vector<ExprPtr> operands;
        operands.push_back(numberLiteral("0"));
        operands.push_back(std::move(expr->args[0]));
        const int offset = expr->offset;
        expr = Expr::call(runtime::Subtract, std::move(operands), DataType::Number);
        expr->offset = offset;
        wrap(expr);
        return;
    }
    const std::vector<ExprPtr *> values = passedValues(*expr);
    if (std::any_of(values.begin(), values.end(),
                    [](const ExprPtr *value) { return isStoredNumber(*value); })) {
        for (ExprPtr *value : values)
            unwrap(*value);
        expr->setDepthFromArgs();
        wrap(expr);
    }
}

bool orderedByPosition(const Query &query, std::size_t index)
{
    return std::any_of(query.orderBy.begin(), query.orderBy.end(), [&](const OrderItem &item) {
        return !item.expr && item.position == static_cast<int>(index) + 1;
    });
}

} // namespace

// NUMBER arithmetic on the embedded engine is exact, and its result may carry more digits
// than a double: the engine's own blob, which SQLite's comparisons, sorts, groups and tables
// cannot read. Where such a result meets them it goes through ora_num (the nearest double); a
// comparison of computed numbers goes through ora_cmp, exact; the statement's own result
// columns keep every digit, unless they are sorted on by position.
//   WHERE a.x * 3 > b.y         ->  WHERE ora_cmp(ora_mul(A.X, 3), B.Y) > 0
//   ORDER BY a.x / 3            ->  ORDER BY ora_num(ora_div(A.X, 3))
//   SELECT 10 / 3 FROM dual     ->  SELECT ora_div(10, 3) FROM DUAL
void Transforms::exactNumbers(Statement &statement)
{
    TreeWalk::expressions(statement, visit);
    if (statement.kind != Statement::Kind::Select)
        return;
    Query &query = *statement.query;
    const std::size_t columns = query.columns.size();
    for (std::size_t i = 0; i < columns; ++i)
        if (!orderedByPosition(query, i))
            TreeWalk::columnOfEveryBranch(query, i, [](ExprPtr &item) { unwrap(item); });
}

} // namespace platform::db::oracle
