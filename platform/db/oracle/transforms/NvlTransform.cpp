#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

ExprPtr nvl2AsCase(Expr &call)
{
    auto test = Expr::make(ExprKind::IsNull, call.offset);
    test->negated = true;
    test->args.push_back(std::move(call.args[0]));
    test->setDepthFromArgs();
    auto result = Expr::make(ExprKind::Case, call.offset);
    result->caseElse = true;
    result->type = call.type;
    result->args.push_back(std::move(test));
    for (std::size_t i = 1; i < 3; ++i) {
        Conversion::convert(call.args[i], call.type);
        result->args.push_back(std::move(call.args[i]));
    }
    result->setDepthFromArgs();
    return result;
}

// A value whose evaluation cannot fail: coalesce may leave it unevaluated and nothing is lost.
// Writing a number or a date as text cannot fail either.
bool cannotFail(const Expr &expr)
{
    switch (expr.kind) {
    case ExprKind::Function:
        return (expr.text == runtime::NumberToChar || expr.text == runtime::DateToChar)
            && expr.args.size() == 1 && cannotFail(*expr.args[0]);
    case ExprKind::Null:
    case ExprKind::Number:
    case ExprKind::String:
    case ExprKind::Bind:
    case ExprKind::Column:
    case ExprKind::Pseudo:
        return true;
    default:
        return false;
    }
}

} // namespace

// NVL(a, b) and COALESCE(a, b, ...) give the first argument that is not NULL, in the type of
// the first typed argument, to which the others are converted. NVL evaluates both arguments,
// so that b's error (ORA-01722, ORA-01476) is raised whatever a is; coalesce, as Oracle's
// COALESCE, stops at the first value, and serves NVL when b cannot fail.
//   NVL(O.descricao, 'SEM OBJETO DE CUSTO') -> coalesce(O.DESCRICAO, 'SEM OBJETO DE CUSTO')
//   NVL(n, '0')                             -> ora_nvl(T.N, ora_to_number('0'))
//   NVL(n, 1 / 0)                           -> ora_nvl(T.N, 1 / 0)
// NVL2(e, a, b) gives a when e is not NULL, else b, in the type of a (of b when a is NULL):
//   NVL2(O.fim, 'FECHADO', 'ABERTO') -> CASE WHEN O.FIM IS NOT NULL THEN 'FECHADO' ELSE 'ABERTO'
//   END
void Transforms::nvl(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Function || !expr->builtin)
            return;
        if (expr->builtin->id == Builtin::Nvl2) {
            expr = nvl2AsCase(*expr);
            return;
        }
        if (expr->builtin->id != Builtin::Nvl && expr->builtin->id != Builtin::Coalesce)
            return;
        for (ExprPtr &arg : expr->args)
            Conversion::convert(arg, expr->type);
        const bool eager = expr->builtin->id == Builtin::Nvl && !cannotFail(*expr->args[1]);
        expr->text = eager ? runtime::Nvl : "coalesce";
        expr->builtin = nullptr;
        expr->setDepthFromArgs();
    });
}

} // namespace platform::db::oracle
