#include "platform/db/oracle/analysis/Builtins.h"
#include "platform/db/oracle/transforms/Conversion.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

// NVL(a, b) and COALESCE(a, b, ...) give the first argument that is not NULL, in the type of
// the first typed argument, to which the others are converted.
//   NVL(O.descricao, 'SEM OBJETO DE CUSTO') -> coalesce(O.DESCRICAO, 'SEM OBJETO DE CUSTO')
//   NVL(n, '0')                             -> coalesce(T.N, ora_to_number('0'))
void Transforms::nvl(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Function || !expr->builtin
            || (expr->builtin->id != Builtin::Nvl && expr->builtin->id != Builtin::Coalesce))
            return;
        for (ExprPtr &arg : expr->args)
            Conversion::convert(arg, expr->type);
        expr->text = "coalesce";
        expr->builtin = nullptr;
        expr->setDepthFromArgs();
    });
}

} // namespace platform::db::oracle
