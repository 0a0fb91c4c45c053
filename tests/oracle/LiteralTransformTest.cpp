#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(LiteralTransform, MakesEmptyStringsNullAndDatesCanonical)
{
    checkGolden(
        {
            { "select 'a', 1 from s.t t where t.v = 'b'",
              "SELECT 'a', 1 FROM S.T T WHERE T.V = 'b'" },
            { "select '' from s.t t where t.v = '' or t.v like ''",
              "SELECT NULL FROM S.T T WHERE T.V = NULL OR T.V LIKE NULL" },
            { "select t.n from s.t t where t.d > DATE '2024-1-5'",
              "SELECT T.N FROM S.T T WHERE T.D > '2024-01-05 00:00:00'" },
            { "select ' ' from dual", "SELECT ' ' FROM DUAL" },
        },
        { Transforms::literals });
}
