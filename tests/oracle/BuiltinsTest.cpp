#include "platform/db/oracle/analysis/Builtins.h"

#include <gtest/gtest.h>

using platform::db::oracle::BuiltinDef;

TEST(Builtins, FindsEveryBuiltinByItsOracleName)
{
    for (const char *name : {"ABS", "AVG", "COALESCE", "COUNT", "DECODE", "LENGTH", "LOWER", "MAX",
                             "MIN", "NVL", "ROUND", "SUBSTR", "SUM", "TO_CHAR", "TO_DATE",
                             "TO_NUMBER", "TRUNC", "UPPER"}) {
        SCOPED_TRACE(name);
        const BuiltinDef *def = BuiltinDef::find(name);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->name, name);
    }
    EXPECT_EQ(BuiltinDef::find("upper"), nullptr); // names arrive upper case
    EXPECT_EQ(BuiltinDef::find("INSTR"), nullptr);
    EXPECT_TRUE(BuiltinDef::isUnsupported("INSTR"));
    EXPECT_TRUE(BuiltinDef::isUnsupported("ROW_NUMBER"));
    EXPECT_FALSE(BuiltinDef::isUnsupported("UPPER"));
}
