/*
 * Checks two separate transforms on literals. One turns empty strings into NULL and DATE literals
 * into plain text in a fixed form; the other wraps certain numbers in ora_number with their
 * original text. Each test runs only its own transform.
 */
#include "GoldenCheck.h"

#include "platform/db/oracle/transforms/Transforms.h"

using namespace platform::db::oracle;
using namespace talmo::tests;

TEST(LiteralTransform, MakesEmptyStringsNullAndDatesCanonical)
{
    // The date text is padded, so '2024-1-5' becomes '2024-01-05 00:00:00'; with equal widths,
    // comparing text gives the same order as comparing dates. A string holding one blank is not
    // empty and stays.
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

// A number literal that a double or a 64-bit integer would not hold as written, or past
// NUMBER's range, is read from its text.
TEST(LiteralTransform, ReadsNumbersNoDoubleHoldsFromTheirText)
{
    // Significant digits count, not length: 0.000000000000000000025 has two and stays, while
    // 0.1234567890123456 has sixteen and is wrapped. Whole numbers stay plain at 18 digits and are
    // wrapped at 19; the exponent forms here are wrapped too.
    checkGolden(
        {
            { "select 1, 2.5, 123456789012345678, 0.000000000000000000025 from dual",
              "SELECT 1, 2.5, 123456789012345678, 0.000000000000000000025 FROM DUAL" },
            { "select 1e30, 1.5E-3 from dual",
              "SELECT ora_number('1e30'), ora_number('1.5E-3') FROM DUAL" },
            { "select 1234567890123456789, 0.1234567890123456 from dual",
              "SELECT ora_number('1234567890123456789'), ora_number('0.1234567890123456') FROM "
              "DUAL" },
            { "select t.n from s.t t where t.n < 1e999",
              "SELECT T.N FROM S.T T WHERE T.N < ora_number('1e999')" },
        },
        { Transforms::numberLiterals });
}
