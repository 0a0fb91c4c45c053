#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

// Every select item is named as Oracle names the column: its alias (upper case unless
// quoted), its column's name, or its text in upper case without blanks.
//   SELECT descricao "Descrição", codigo, count(*) FROM t
//   -> SELECT T.DESCRICAO AS "Descrição", T.CODIGO AS "CODIGO", count(*) AS "COUNT(*)" FROM t
void Transforms::resultNames(Statement &statement)
{
    TreeWalk::blocks(statement, [](QueryBlock &block) {
        for (SelectItem &item : block.items)
            item.printAlias = true;
    });
}

} // namespace platform::db::oracle
