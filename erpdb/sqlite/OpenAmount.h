#pragma once

#include "platform/db/values/Value.h"

struct sqlite3;

namespace erpdb {

// talmo_fin.pkg_titulo_pagar.valor_aberto(seq, d): the open amount of a payable title on a
// day. NULL when there is no such title (or it has no VALOR, or an argument is NULL); 0 when
// the title was settled (DATA_BAIXA) on or before d; otherwise VALOR minus every net payment,
// on the title itself or through a bill, dated on or before d, never below 0, rounded to 2
// places. The arithmetic is decimal, as Oracle's: 100 - 33.33 - 33.33 - 33.33 is 0.01.
class OpenAmount
{
public:
    static platform::db::values::Value compute(sqlite3 *db,
                                               const platform::db::values::Value &sequence,
                                               const platform::db::values::Value &date);
};

} // namespace erpdb
