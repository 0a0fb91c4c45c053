#pragma once

#include "TransformHarness.h"

#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace talmo::tests {

// Runs every row of a golden table through the given transforms.
inline void checkGolden(std::initializer_list<Golden> rows,
                        std::initializer_list<Transform> transforms,
                        const platform::db::oracle::BindTypes &binds = {})
{
    for (const Golden &row : rows) {
        SCOPED_TRACE(row.oracle);
        try {
            EXPECT_EQ(transformed(row.oracle, transforms, binds), row.expected);
        } catch (const platform::db::oracle::OracleError &error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// The Oracle error code a statement raises through the given transforms (0 for none).
inline int errorCode(const char *oracle, std::initializer_list<Transform> transforms)
{
    try {
        transformed(oracle, transforms);
    } catch (const platform::db::oracle::OracleError &error) {
        return error.code();
    }
    return 0;
}

} // namespace talmo::tests
