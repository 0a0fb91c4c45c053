/*
 * Checks how calls to Oracle's builtin functions are rewritten into calls of the runtime, with
 * only the builtins transform applied. The choice often depends on the type of the argument, so
 * the queries use the number column N, the text column V and the date column D of the test table.
 * A second test covers uses of EXTRACT that must end in an Oracle error.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

// One Oracle name can lead to different functions: TRUNC gives ora_trunc_date for T.D but
// ora_trunc for T.N, and TO_CHAR splits the same way. NVL, COALESCE, COUNT, MIN, MAX, AVG and ABS
// keep their names, while SUM becomes ora_sum. EXTRACT changes shape as well: the date comes first
// and the field follows as upper-case text.
TEST(BuiltinTransform, MapsBuiltinsToRuntimeFunctionsByType)
{
    checkGolden(
        {
            { "select t.n, nvl(t.v, 'x') from s.t t", "SELECT T.N, NVL(T.V, 'x') FROM S.T T" },
            { "select upper(t.v), lower(t.v), substr(t.v, 2), length(t.v) from s.t t",
              "SELECT ora_upper(T.V), ora_lower(T.V), ora_substr(T.V, 2), ora_length(T.V) "
              "FROM S.T T" },
            { "select to_char(t.n, '09'), to_char(t.d), to_char(t.d, 'DD/MM/YYYY') from s.t t",
              "SELECT ora_number_to_char(T.N, '09'), ora_date_to_char(T.D), "
              "ora_date_to_char(T.D, 'DD/MM/YYYY') FROM S.T T" },
            // TO_CHAR of text is the text; with a mask it reads the text as a number.
            { "select to_char(t.v), to_char(t.v, '09') from s.t t",
              "SELECT T.V, ora_number_to_char(ora_to_number(T.V), '09') FROM S.T T" },
            { "select to_number(t.v), to_date(t.v, 'DD/MM/YYYY') from s.t t",
              "SELECT ora_to_number(T.V), ora_to_date(T.V, 'DD/MM/YYYY') FROM S.T T" },
            { "select trunc(t.d), trunc(t.d, 'dd'), round(t.d), trunc(t.n), round(t.n, 2) "
              "from s.t t",
              "SELECT ora_trunc_date(T.D), ora_trunc_date(T.D, 'dd'), ora_round_date(T.D), "
              "ora_trunc(T.N), ora_round(T.N, 2) FROM S.T T" },
            { "select count(*), count(distinct t.v), sum(t.n), min(t.d), max(t.n), avg(t.n), "
              "abs(sum(t.k)) from s.t t",
              "SELECT count(*), count(DISTINCT T.V), ora_sum(T.N), min(T.D), max(T.N), "
              "avg(T.N), abs(ora_sum(T.K)) FROM S.T T" },
            { "select coalesce(t.v, 'x') from s.t t", "SELECT COALESCE(T.V, 'x') FROM S.T T" },
            { "select add_months(t.d, 1), last_day(t.d), months_between(t.d, t.d), "
              "next_day(t.d, 'MON'), extract(year from t.d) from s.t t",
              "SELECT ora_add_months(T.D, 1), ora_last_day(T.D), ora_months_between(T.D, T.D), "
              "ora_next_day(T.D, 'MON'), ora_extract(T.D, 'YEAR') FROM S.T T" },
        },
        { Transforms::builtins });
}

TEST(BuiltinTransform, ExtractsOnlyTheDateFieldsOfADate)
{
    // An Oracle DATE stores a time, yet EXTRACT takes only year, month and day from it; asking for
    // the hour is ORA-30076.
    EXPECT_EQ(errorCode("select extract(hour from t.d) from s.t t", { Transforms::builtins }),
              30076);
    EXPECT_EQ(
        errorCode("select extract(timezone_hour from t.d) from s.t t", { Transforms::builtins }),
        30076);
    // A number as the source is refused under another code, 3001, Oracle's number for an
    // unimplemented feature.
    EXPECT_EQ(errorCode("select extract(year from t.n) from s.t t", { Transforms::builtins }),
              3001);
}
