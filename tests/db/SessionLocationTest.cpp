#include "platform/db/OpenSession.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {


struct LocationCase
{
    const char *why;
    const char *location;
    bool server;
    const char *shown;
};

void PrintTo(const LocationCase &c, std::ostream *out)
{
    *out << c.why;
}

class SessionLocation : public testing::TestWithParam<LocationCase>
{
};

TEST_P(SessionLocation, PicksTheEngineAndNeverShowsAPassword)
{
    EXPECT_EQ(platform::db::isServerLocation(GetParam().location), GetParam().server);
    EXPECT_EQ(platform::db::displayLocation(GetParam().location), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locations, SessionLocation, testing::Values(
    LocationCase{"a file is the embedded engine", "/home/ana/erp.db", false, "/home/ana/erp.db"},
    LocationCase{"a file named like a user at a host", "ana:x@erp.db", false, "ana:x@erp.db"},
    LocationCase{"a URI is the server", "postgresql://erp.local/erp", true,
                 "postgresql://erp.local/erp"},
    LocationCase{"the short scheme too", "postgres://ana@erp.local:5433/erp", true,
                 "postgres://ana@erp.local:5433/erp"},
    LocationCase{"a password is left out", "postgresql://ana:s3gr@do@erp.local/erp?sslmode=require",
                 true, "postgresql://ana@erp.local/erp?sslmode=require"},
    LocationCase{"a password without a path", "postgresql://ana:segredo@erp.local", true,
                 "postgresql://ana@erp.local"},
    LocationCase{"a password with a plain percent", "postgresql://TALMO:Contas%Pagar1@host/erp",
                 true, "postgresql://TALMO@host/erp"},
    LocationCase{"a password with a slash", "postgresql://ana:a/b@host/erp", true,
                 "postgresql://ana@host/erp"},
    LocationCase{"password parameters", "postgresql://host/erp?password=x&sslmode=require&sslpassword=y",
                 true, "postgresql://host/erp?sslmode=require"},
    LocationCase{"a password parameter alone", "postgresql://host/erp?PASSWORD=x", true,
                 "postgresql://host/erp"}
), RowName<&LocationCase::why>());
// clang-format on

} // namespace
