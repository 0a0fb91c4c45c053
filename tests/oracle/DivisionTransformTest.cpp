#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(DivisionTransform, DividesThroughTheRuntime)
{
    checkGolden(
        {
            { "select t.n * 2 - 1 from s.t t", "SELECT T.N * 2 - 1 FROM S.T T" },
            { "select 5 / 2 from dual", "SELECT ora_div(5, 2) FROM DUAL" },
            { "select (((t.n * 100) / t.k) / 100) from s.t t",
              "SELECT ora_div(ora_div(T.N * 100, T.K), 100) FROM S.T T" },
            { "select t.n / (t.k - 1) * 2 from s.t t",
              "SELECT ora_div(T.N, T.K - 1) * 2 FROM S.T T" },
        },
        { Transforms::division });
}
