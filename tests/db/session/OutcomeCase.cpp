/*
 * Turns a statement into one comparable string, either its rows or its Oracle error text, and
 * labels gtest cases by name; other exceptions pass through.
 */
#include "OutcomeCase.h"

#include "platform/db/oracle/OracleError.h"

namespace platform::db::session::test {

void PrintTo(const OutcomeCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string caseName(const testing::TestParamInfo<OutcomeCase> &info)
{
    return info.param.name;
}

std::string outcome(Session &session, const char *sql)
{
    try {
        return rows(session, sql);
    } catch (const oracle::OracleError &error) {
        return error.what();
    }
}

} // namespace platform::db::session::test
