/*
 * Computes what is still owed on a payable title at a given day. One query reads the title's
 * amount and settlement date and may decide the answer alone; otherwise a second query supplies
 * the payments to subtract. Both statements come from the connection's shared routine cache, and
 * the sum stays decimal until the final conversion.
 */
#include "erpdb/sqlite/OpenAmount.h"

#include "erpdb/sqlite/RoutineStatements.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"
#include "platform/db/values/DecimalSum.h"

#include <sqlite3.h>

namespace erpdb {

using platform::db::sqlite::SqliteStatement;
using platform::db::values::DataType;
using platform::db::values::Decimal;
using platform::db::values::DecimalSum;
using platform::db::values::Value;

namespace {

const std::string TitleSql = "SELECT VALOR, DATA_BAIXA FROM \"TALMO_FIN.TITULO_PAGAR\" "
                             "WHERE SEQUENCIAL_TITULO_PAGAR = ?1";
// Both payment tables have an index on (title, date), which serves this look-up.
const std::string PaymentsSql = "SELECT VALOR_LIQUIDO FROM \"TALMO_FIN.PAGAMENTO_TITULO\" "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND DATA <= ?2 "
                                "UNION ALL "
                                "SELECT VALOR_LIQUIDO FROM \"TALMO_FIN.PAGAMENTO_FATURA\" "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND DATA <= ?2";

bool isNull(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

// Integers convert exactly; any other storage class is read as a double first.
Decimal decimalOf(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_INTEGER
        ? Decimal::fromInteger(sqlite3_value_int64(value))
        : Decimal::fromDouble(sqlite3_value_double(value));
}

} // namespace

Value OpenAmount::compute(sqlite3 *db, const Value &sequence, const Value &date)
{
    if (sequence.isNull || date.isNull)
        return Value::null(DataType::Number);

    DecimalSum open;
    {
        SqliteStatement title(RoutineStatements::of(db), TitleSql);
        title.bind(1, sequence);
        // The column is read only after step() has found a row.
        if (!title.step() || isNull(title.column(0)))
            return Value::null(DataType::Number);
        // Canonical dates compare as text in time order.
        sqlite3_value *settled = title.column(1);
        if (!isNull(settled)
            && reinterpret_cast<const char *>(sqlite3_value_text(settled)) <= date.text)
            return Value::fromNumber(0);
        open.add(decimalOf(title.column(0)));
    }

    // UNION ALL keeps equal rows: two payments of 50 take off 100, where UNION would merge them
    // into one.
    SqliteStatement payments(RoutineStatements::of(db), PaymentsSql);
    payments.bind(1, sequence);
    payments.bind(2, date);
    // A payment without a net value is skipped and takes nothing off.
    while (payments.step())
        if (!isNull(payments.column(0)))
            open.add(decimalOf(payments.column(0)).negated());

    // Rounding comes before the sign test. An overpaid title, 100 with payments of 60 and 50, sums
    // to -10 and returns 0.
    const Decimal amount = open.result().rounded(2);
    return Value::fromNumber(amount.isNegative() ? 0.0 : amount.toDouble());
}

} // namespace erpdb
