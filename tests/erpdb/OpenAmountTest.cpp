#include "ErpTestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::db::values::DataType;
using platform::db::values::Value;

// Titles and payments (on the title itself and through bills) whose open amounts were worked
// out by hand.
const char *const Titles[] = {
    // 1: open, nothing paid
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (1, 100)",
    // 2: settled on 10/06, after a payment of 40 on 01/06
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor, data_baixa) "
    "values (2, 100, DATE '2026-06-10')",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (2, DATE '2026-06-01', 40)",
    // 3: 1000, paid in parts on the title (100 on 10/05, 150 on 10/06) and through bills
    // (200 on 05/06, 50 on 01/07)
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (3, 1000)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (3, DATE '2026-05-10', 100)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (3, DATE '2026-06-10', 150)",
    "insert into talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido, "
    "codigo_tipo_baixa) values (3, DATE '2026-06-05', 200, 1)",
    "insert into talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido, "
    "codigo_tipo_baixa) values (3, DATE '2026-07-01', 50, 2)",
    // 4: paid more than its value (interest), not settled
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (4, 100)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (4, DATE '2026-06-01', 120)",
    // 5: three thirds of 100 paid
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (5, 100)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (5, DATE '2026-06-01', 33.33)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (5, DATE '2026-06-02', 33.33)",
    "insert into talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido) "
    "values (5, DATE '2026-06-03', 33.33)",
    // 6 and 7: values at a half cent, which binary doubles hold just below the half
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (6, 10.005)",
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (7, 2.675)",
    // 8: a payment without an amount counts as nothing
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (8, 50)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data) "
    "values (8, DATE '2026-06-01')",
    // 9: 0.3 minus 0.1 and 0.1, exact in decimal
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor) values (9, 0.3)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (9, DATE '2026-06-01', 0.1)",
    "insert into talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
    "values (9, DATE '2026-06-02', 0.1)",
    // 10: a title without a value
    "insert into talmo_fin.titulo_pagar (sequencial_titulo_pagar) values (10)",
};

struct OpenAmountCase
{
    const char *why;
    std::optional<double> title;
    const char *date; // canonical, or nullptr for NULL
    std::optional<double> expected;
};

const OpenAmountCase Cases[] = {
    { "no such title", 999, "2026-06-30 00:00:00", std::nullopt },
    { "no title key", std::nullopt, "2026-06-30 00:00:00", std::nullopt },
    { "no date", 1, nullptr, std::nullopt },
    { "nothing paid", 1, "2026-06-30 00:00:00", 100 },
    { "settled on the date itself", 2, "2026-06-10 00:00:00", 0 },
    { "settled before the date", 2, "2026-06-30 00:00:00", 0 },
    { "the day before the settlement, the earlier payment counts", 2, "2026-06-09 00:00:00", 60 },
    { "before any payment", 3, "2026-05-09 00:00:00", 1000 },
    { "a payment on the date counts", 3, "2026-05-10 00:00:00", 900 },
    { "a bill payment on the date counts", 3, "2026-06-05 00:00:00", 700 },
    { "a date with a time of day takes that day's payments", 3, "2026-06-05 12:00:00", 700 },
    { "both tables up to the date", 3, "2026-06-30 00:00:00", 550 },
    { "every payment", 3, "2026-07-01 00:00:00", 500 },
    { "never below zero", 4, "2026-06-30 00:00:00", 0 },
    { "a cent left after three thirds", 5, "2026-06-30 00:00:00", 0.01 },
    { "10.005 rounds half away from zero", 6, "2026-06-30 00:00:00", 10.01 },
    { "2.675 rounds half away from zero", 7, "2026-06-30 00:00:00", 2.68 },
    { "a payment without an amount", 8, "2026-06-30 00:00:00", 50 },
    { "decimal subtraction", 9, "2026-06-30 00:00:00", 0.1 },
    { "a title without a value", 10, "2026-06-30 00:00:00", std::nullopt },
};

TEST(OpenAmount, FollowsTitleSettlementAndPaymentsUpToTheDate)
{
    erpdb_tests::ErpTestDatabase db;
    for (const char *statement : Titles)
        db.execute(statement);

    for (const OpenAmountCase &c : Cases) {
        const Value title = c.title ? Value::fromNumber(*c.title) : Value::null(DataType::Number);
        const Value date = c.date ? Value::fromDate(c.date) : Value::null(DataType::Date);
        const Value open
            = db.scalar("select talmo_fin.pkg_titulo_pagar.valor_aberto(:seq, :d) v from dual",
                        { { "seq", title }, { "d", date } });
        if (!c.expected) {
            EXPECT_TRUE(open.isNull) << c.why;
            continue;
        }
        ASSERT_FALSE(open.isNull) << c.why;
        EXPECT_EQ(open.type, DataType::Number) << c.why;
        EXPECT_EQ(open.number, *c.expected) << c.why; // exactly the double of the decimal
    }
}

// The report query calls the function once per title and split row, inside its own SELECT.
TEST(OpenAmount, AnswersInsideAQueryOverTheTitles)
{
    erpdb_tests::ErpTestDatabase db;
    for (const char *statement : Titles)
        db.execute(statement);
    const Value total = db.scalar(
        "select sum(talmo_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :d)) s "
        "from talmo_fin.titulo_pagar t",
        { { "d", Value::fromDate("2026-06-30 00:00:00") } });
    // 100 + 0 + 550 + 0 + 0.01 + 10.01 + 2.68 + 50 + 0.1 (title 10 has none)
    EXPECT_DOUBLE_EQ(total.number, 712.8);
}

} // namespace
