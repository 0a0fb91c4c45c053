#pragma once

#include "erpdb/postgres/PgConnection.h"

#include <QString>

#include <cstdint>

namespace report_engines {

// What the report sums into one row's amount, read from the server's copy of the demo data:
// for a settled row ('L') the net payments of the title on it and through bills up to the
// base date (within the period for the settlement-date basis), for a pending row ('P') the
// title's open amount on the base date; each taken at the share of the row's cost split.
struct RowOfReport
{
    QString tipo;
    QString sequencialTitulo;
    QString objetoCusto; // empty: none
    QString empenho;     // empty: none
    QString dataInicial, dataFinal, dataBase; // YYYY-MM-DD
    QString basis;       // V, E, B or C
};

// The row's amount in cents two ways: with decimals as Oracle's NUMBER computes it (the
// share's quotient to 38 significant digits, each term ROUND(base * share, 2) half away from
// zero), and as the embedded engine does, whose NUMBER is a binary double: the product in
// double precision, read as its shortest decimal and only then rounded. Terms that round to 0 or less leave the
// report, as the query's "valor > 0" leaves them out.
struct RecomputedAmount
{
    std::int64_t oracleCents = 0;
    std::int64_t binaryCents = 0;
};

RecomputedAmount recompute(erpdb::postgres::PgConnection &db, const RowOfReport &row);

} // namespace report_engines
