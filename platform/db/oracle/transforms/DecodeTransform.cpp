#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/analysis/TypeRules.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

bool isLiteral(const Expr &expr)
{
    return expr.kind == ExprKind::Number || expr.kind == ExprKind::String
        || expr.kind == ExprKind::DateLiteral;
}

} // namespace

// DECODE(e, s1, r1, ..., [d]): the first search equal to e wins, and NULL matches NULL. e and
// the searches are compared in the first search's type (e's when that search is NULL); every
// result becomes the DECODE's type, its first result's (VARCHAR2 when that is NULL).
//   DECODE(Mov.tipo, 'P', Mov.valor, 0)
//   -> CASE WHEN MOV.TIPO IS 'P' THEN MOV.VALOR ELSE 0 END
//   DECODE(:especie, NULL, E.codigo_especie, '0', E.codigo_especie, :especie)
//   -> CASE WHEN ?1 IS NULL THEN E.CODIGO_ESPECIE WHEN ?1 IS '0' THEN ... ELSE ?1 END
//   DECODE(n, 0, NULL, n)  ->  CASE WHEN T.N IS 0 THEN NULL ELSE ora_number_to_char(T.N) END
// A subquery as e is evaluated once in a simple CASE when every search is a literal (where
// = and IS agree); otherwise it is not implemented.
void Transforms::decode(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Function || !expr->builtin
            || expr->builtin->id != Builtin::Decode)
            return;
        std::vector<ExprPtr> &args = expr->args;
        const DataType resultType = expr->type;
        const bool hasDefault = args.size() % 2 == 0;
        const std::size_t pairsEnd = args.size() - (hasDefault ? 1 : 0);

        DataType compareType = DataType::Unknown;
        for (std::size_t i = 1; i < pairsEnd && compareType == DataType::Unknown; i += 2)
            if (args[i]->kind != ExprKind::Null)
                compareType = TypeRules::effective(args[i]->type);
        if (compareType == DataType::Unknown)
            compareType = TypeRules::effective(args[0]->type);

        auto node = Expr::make(ExprKind::Case, expr->offset);
        node->type = resultType;
        if (!args[0]->clone()) {
            for (std::size_t i = 1; i < pairsEnd; i += 2)
                if (!isLiteral(*args[i]))
                    throw OracleError(3001,
                                      "unimplemented feature: DECODE of a subquery "
                                      "with a search that is not a literal");
            node->caseOperand = true;
            Conversion::convert(args[0], compareType);
            node->args.push_back(std::move(args[0]));
        }
        for (std::size_t i = 1; i < pairsEnd; i += 2) {
            Conversion::convert(args[i], compareType);
            if (node->caseOperand) {
                node->args.push_back(std::move(args[i]));
            } else {
                auto test = Expr::make(ExprKind::Compare, args[i]->offset);
                test->op = Operator::Is;
                test->args.push_back(args[0]->clone());
                Conversion::convert(test->args.back(), compareType);
                test->args.push_back(std::move(args[i]));
                test->setDepthFromArgs();
                node->args.push_back(std::move(test));
            }
            Conversion::convert(args[i + 1], resultType);
            node->args.push_back(std::move(args[i + 1]));
        }
        if (hasDefault) {
            node->caseElse = true;
            Conversion::convert(args.back(), resultType);
            node->args.push_back(std::move(args.back()));
        }
        node->setDepthFromArgs();
        expr = std::move(node);
    });
}

} // namespace platform::db::oracle
