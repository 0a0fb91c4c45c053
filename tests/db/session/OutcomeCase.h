#pragma once

#include "OnSelectedEngine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform::db::session::test {

// A statement beside its outcome on either engine: the rows as rows() writes them, or the
// error as Oracle words it. A table of such cases runs on a suite derived from OutcomeTest.
struct OutcomeCase
{
    const char *name;
    const char *sql;
    const char *outcome;
};

void PrintTo(const OutcomeCase &c, std::ostream *out);
std::string caseName(const testing::TestParamInfo<OutcomeCase> &info);
std::string outcome(Session &session, const char *sql);

using OutcomeTest = OnSelectedEngine<testing::TestWithParam<OutcomeCase>>;

} // namespace platform::db::session::test
