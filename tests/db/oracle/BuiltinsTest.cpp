/*
 * Checks the lookup table of builtin functions: supported names are found, and names known but not
 * supported are reported by a separate query.
 */
#include "platform/db/oracle/analysis/Builtins.h"

#include <gtest/gtest.h>

using platform::db::oracle::BuiltinDef;

TEST(Builtins, FindsEveryBuiltinByItsOracleName)
{
    for (const char *name :
         { "ABS",       "AVG",       "CAST",    "CEIL",  "COALESCE", "CONCAT", "COUNT",   "DECODE",
           "FLOOR",     "GREATEST",  "INITCAP", "INSTR", "LEAST",    "LENGTH", "LOWER",   "LPAD",
           "LTRIM",     "MAX",       "MIN",     "MOD",   "NVL",      "NVL2",   "POWER",   "REPLACE",
           "ROUND",     "RPAD",      "RTRIM",   "SIGN",  "SUBSTR",   "SUM",    "TO_CHAR", "TO_DATE",
           "TO_NUMBER", "TRANSLATE", "TRIM",    "TRUNC", "UPPER" }) {
        SCOPED_TRACE(name);
        const BuiltinDef *def = BuiltinDef::find(name);
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->name, name);
    }
    EXPECT_EQ(BuiltinDef::find("upper"), nullptr); // names arrive upper case
    EXPECT_EQ(BuiltinDef::find("SOUNDEX"), nullptr);
    // A name missing from find can still be recognised: SOUNDEX gives null above and true here,
    // which sets it apart from an unknown name.
    EXPECT_TRUE(BuiltinDef::isUnsupported("SOUNDEX"));
    EXPECT_TRUE(BuiltinDef::isUnsupported("ROW_NUMBER"));
    EXPECT_FALSE(BuiltinDef::isUnsupported("UPPER"));
}
