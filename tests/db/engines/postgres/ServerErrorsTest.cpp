/*
 * Checks that failures on the server engine reach the caller with the codes Oracle gives them.
 * Statements that must fail run on an open session, while the logins must fail before there is
 * one. Both go through errorOf, which turns a raised OracleError into a code and a message; when
 * nothing is raised the code is 0, which matches no case here. The login cases also check what the
 * message may and may not show.
 */
#include "ServerSessionFixture.h"

#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/OpenSession.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace server_test {
namespace {

using platform::db::session::Session;

// A failing statement and the ORA code the module and the error window expect of it.
struct ErrorCase
{
    const char *why;
    const char *sql;
    int code;
};

void PrintTo(const ErrorCase &c, std::ostream *out)
{
    *out << c.why;
}

class ServerErrors : public ServerSessionFixture, public testing::WithParamInterface<ErrorCase>
{
};

TEST_P(ServerErrors, CarryOraclesCode)
{
    const auto session = open();
    // rows reads the result to its end, so an error raised only while fetching counts as well as
    // one raised on opening.
    EXPECT_EQ(errorOf([&] { rows(*session, GetParam().sql); }).code, GetParam().code)
        << GetParam().sql;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Statements, ServerErrors, testing::Values(
    ErrorCase{"a key given twice", "insert into talmo.mensagem_erro (codigo) values ('ORA-00001')", 1},
    ErrorCase{"a key left NULL", "insert into talmo.mensagem_erro (codigo) values (null)", 1400},
    ErrorCase{"division by zero", "select 1/0 from dual", 1476},
    ErrorCase{"text that is no number", "select to_number('abc') from dual", 1722},
    ErrorCase{"text compared with a number", "select 1 from dual where 1 = 'x'", 1722},
    ErrorCase{"a date that does not match its format", "select to_date('2024-13-01', 'YYYY-MM-DD') from dual", 1843},
    ErrorCase{"a table that is not there", "select * from talmo.nada", 942},
    ErrorCase{"a subquery with two rows for one value",
              "select (select 1 from dual union all select 2 from dual) from dual", 1427}
), RowName<&ErrorCase::why>());
// clang-format on

// A login that fails names where it went, never the password.
struct LoginCase
{
    const char *why;
    const char *database; // the test cluster's, or this one
    const char *hostPort; // empty: the test cluster's
    int code;
    const char *named; // what the line names
    const char *uriUser = "TALMO";
    // The colon belongs to the value, because the text goes into the URI as it stands.
    const char *password = ":segredo123";
};

void PrintTo(const LoginCase &c, std::ostream *out)
{
    *out << c.why;
}

class ServerLogins : public ServerSessionFixture, public testing::WithParamInterface<LoginCase>
{
};

TEST_P(ServerLogins, FailInOneLineWithoutThePassword)
{
    std::string uri
        = uriOf(*adminUri(), *GetParam().database ? GetParam().database : m_database->name(),
                GetParam().uriUser);
    if (*GetParam().hostPort) {
        const std::size_t at = uri.find('@');
        uri = uri.substr(0, at + 1) + GetParam().hostPort + uri.substr(uri.find('/', at));
    }
    // With the default password, TALMO@ becomes TALMO:segredo123@.
    uri.insert(uri.find('@'), GetParam().password);
    // The user asked for stays TALMO whatever uriUser says, so a URI for postgres carries a
    // password that is not TALMO's.
    const RaisedError error
        = errorOf([&] { platform::db::openSession(uri, "TALMO", erpdb::server()); });
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_EQ(error.message.find("segredo123"), std::string::npos) << error.message;
    // The tail of Contas%Pagar1 is looked for by itself, since a message could quote only what
    // follows the percent sign.
    EXPECT_EQ(error.message.find("Pagar1"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(GetParam().named), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Logins, ServerLogins, testing::Values(
    LoginCase{"no server listens there", "", "127.0.0.1:1", 12541, "user TALMO"},
    LoginCase{"the server has no such database", "talmo_no_such_database", "", 12514,
              "user TALMO"},
    // A password is its user's: never sent for another.
    LoginCase{"the URI names another user with a password", "", "", 1017, "user postgres",
              "postgres"},
    LoginCase{"a plain percent in the password", "", "", 12162, "not a valid postgresql:// URI",
              "TALMO", ":Contas%Pagar1"},
    LoginCase{"a malformed port", "", "127.0.0.1:porta", 12162, "port porta"},
    LoginCase{"no such host", "", "no-such-host.invalid", 12545, "host no-such-host.invalid"}
), RowName<&LoginCase::why>());
// clang-format on

} // namespace
} // namespace server_test
