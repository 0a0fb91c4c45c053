#include "ReportAmounts.h"

#include "platform/db/engine/Decimal.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace report_engines {

namespace {

using platform::db::engine::Decimal;

// Payments and the open amount as the report's three branches select them, with the cost
// split's value and the title's value, and the term as Oracle's NUMBER computes it: the
// quotient (C.valor * 100) / T.valor rounded to 38 significant digits, every other step
// exact (the division by 100 as a product by 0.01: the server's division would round), the
// product rounded to cents half away from zero. $1 title, $2 cost object, $3
// account, $4 base date, $5 basis, $6 and $7 the period, $8 the row's tipo.
constexpr const char *TermsSql = R"(
SELECT m.base, c.valor, t.valor,
       round(m.base * coalesce(q.oracle * 0.01, 1), 2) AS oracle_term
  FROM talmo_fin.titulo_pagar t
  JOIN (SELECT 'L' AS tipo, p.sequencial_titulo_pagar, p.valor_liquido AS base, p.data
          FROM talmo_fin.pagamento_titulo p
        UNION ALL
        SELECT 'L', p.sequencial_titulo_pagar, p.valor_liquido, p.data
          FROM talmo_fin.pagamento_fatura p
         WHERE p.codigo_tipo_baixa NOT IN (SELECT codigo_tipo_baixa FROM talmo_fin.tipo_baixa
                                            WHERE tipo = 'N')
        UNION ALL
        SELECT 'P', sequencial_titulo_pagar,
               talmo_fin.pkg_titulo_pagar__valor_aberto(sequencial_titulo_pagar, $4::timestamp),
               NULL
          FROM talmo_fin.titulo_pagar WHERE sequencial_titulo_pagar = $1::numeric) m
    ON m.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  LEFT JOIN talmo_fin.custo_titulo_pagar c
    ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 CROSS JOIN LATERAL (
       SELECT CASE WHEN d.quotient = 0 THEN 0
                   ELSE round(d.quotient, 37 - floor(log(d.quotient))::integer) END AS oracle
         FROM (SELECT round(c.valor * 100, 60) / t.valor AS quotient) d) q
 WHERE t.sequencial_titulo_pagar = $1::numeric
   AND m.tipo = $8
   AND c.codigo_objeto_custo IS NOT DISTINCT FROM nullif($2, '')::numeric
   AND c.codigo_empenho IS NOT DISTINCT FROM nullif($3, '')::numeric
   AND (m.tipo = 'P' OR (m.data <= $4::timestamp
        AND ($5 <> 'B' OR m.data BETWEEN $6::timestamp AND $7::timestamp))))";

std::int64_t centsOf(const std::string &text)
{
    return std::llround(std::stod(text) * 100);
}

// The embedded engine's term: the double product of the query's own expression, rounded by
// the engine's ROUND (Decimal::fromDouble, then half away from zero).
std::int64_t binaryTerm(double base, double value, double total)
{
    const double product = base * (((value * 100) / total) / 100);
    return centsOf(Decimal::fromDouble(product).rounded(2).toText('.'));
}

} // namespace

RecomputedAmount recompute(erpdb::postgres::PgConnection &db, const RowOfReport &row)
{
    const erpdb::postgres::PgResult terms = db.query(
        TermsSql,
        { row.sequencialTitulo.toStdString(), row.objetoCusto.toStdString(),
          row.empenho.toStdString(), row.dataBase.toStdString(), row.basis.toStdString(),
          row.dataInicial.toStdString(), row.dataFinal.toStdString(), row.tipo.toStdString() });
    RecomputedAmount amount;
    for (int i = 0; i < terms.rows(); ++i) {
        if (terms.isNull(i, 0))
            continue;
        const std::string base = terms.text(i, 0);
        const std::int64_t oracle = centsOf(terms.text(i, 3));
        const std::int64_t binary = terms.isNull(i, 1)
            ? centsOf(base)
            : binaryTerm(std::stod(base), std::stod(terms.text(i, 1)), std::stod(terms.text(i, 2)));
        amount.oracleCents += oracle > 0 ? oracle : 0;
        amount.binaryCents += binary > 0 ? binary : 0;
    }
    return amount;
}

} // namespace report_engines
