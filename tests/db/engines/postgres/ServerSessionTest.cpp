#include "ServerSessionFixture.h"

#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/OpenSession.h"
#include "platform/db/engines/postgres/PgConnection.h"

#include <gtest/gtest.h>

namespace server_test {
namespace {

using platform::db::session::Cursor;
using platform::db::session::Session;

class ServerSession : public ServerSessionFixture
{
};

// More rows than a cursor's first batch (841), so that the cursor stays open on the server: a
// shorter result is read whole with its opening, and its cursor closes at once. Each row is two
// error codes, the first an existing one.
constexpr const char *Codes = "select a.codigo || b.codigo from talmo.mensagem_erro a, "
                              "talmo.mensagem_erro b order by 1";

TEST_F(ServerSession, ACursorOutlivesAStatementThatFails)
{
    const auto session = open();
    const std::unique_ptr<Cursor> codes = session->execute(Codes);
    ASSERT_TRUE(codes->next());
    const std::string first = codes->value(0).text;

    // A duplicate key fails on its own, as in Oracle, without the cursor's transaction.
    EXPECT_EQ(errorOf([&] {
                  session->execute("insert into talmo.mensagem_erro (codigo, mensagem) "
                                   "values ('"
                                   + first.substr(0, 9) + "', 'outra')");
              }).code,
              1);
    ASSERT_TRUE(codes->next());
    EXPECT_NE(codes->value(0).text, first);
}

TEST_F(ServerSession, AFailedStatementUndoesOnlyItselfWhileACursorIsOpen)
{
    const auto session = open();
    const auto other = open();
    {
        const std::unique_ptr<Cursor> codes = session->execute(Codes);
        ASSERT_TRUE(codes->next());
        const std::string insert = "insert into talmo.mensagem_erro (codigo, mensagem) values ";
        session->execute(insert + "('ORA-99997', 'antes')");
        EXPECT_EQ(errorOf([&] { session->execute(insert + "('ORA-99997', 'repetida')"); }).code, 1);
        session->execute(insert + "('ORA-99998', 'depois')");
        EXPECT_TRUE(codes->next());
    }
    EXPECT_EQ(rows(*other,
                   "select codigo || ' ' || mensagem from talmo.mensagem_erro "
                   "where codigo in ('ORA-99997', 'ORA-99998') order by codigo"),
              "ORA-99997 antes;ORA-99998 depois");
}

TEST_F(ServerSession, ChangesMadeWhileACursorIsOpenAreKeptWhenItCloses)
{
    const auto session = open();
    const auto other = open();
    {
        const std::unique_ptr<Cursor> codes = session->execute(Codes);
        ASSERT_TRUE(codes->next());
        session->execute("insert into talmo.mensagem_erro (codigo, mensagem) "
                         "values ('ORA-99999', 'nova')");
        EXPECT_EQ(
            rows(*session, "select count(*) from talmo.mensagem_erro where codigo = 'ORA-99999'"),
            "1");
    }
    EXPECT_EQ(rows(*other, "select count(*) from talmo.mensagem_erro where codigo = 'ORA-99999'"),
              "1");
}

TEST_F(ServerSession, CommitWithACursorOpenKeepsItsRows)
{
    const auto session = open();
    const auto other = open();
    const std::string all = rows(*session, Codes);
    const std::unique_ptr<Cursor> codes = session->execute(Codes);
    session->execute("update talmo.config_talmo set aprovacao_pagamento = 0");
    session->execute("COMMIT");
    EXPECT_EQ(rows(*other, "select aprovacao_pagamento from talmo.config_talmo"), "0");

    std::string read;
    while (codes->next())
        read += (read.empty() ? "" : ";") + codes->value(0).text;
    EXPECT_EQ(read, all);
}

TEST_F(ServerSession, ARowAnotherSessionHoldsIsWaitedForABoundedTime)
{
    const auto session = open();
    // Another program of the database holds the row in a transaction of its own.
    platform::db::postgres::PgConnection other(m_database->uri());
    other.execute("BEGIN");
    other.execute("update talmo.config_talmo set aprovacao_pagamento = 0");
    EXPECT_EQ(errorOf([&] {
                  session->execute("update talmo.config_talmo set aprovacao_pagamento = 2");
              }).code,
              54);
    other.execute("ROLLBACK");
}

// A cursor's rows are read outside any transaction: the server holds no lock for a reader,
// however long the rows take to be read.
TEST_F(ServerSession, AnOpenCursorHoldsNoLock)
{
    const auto session = open();
    const auto other = open();
    const std::unique_ptr<Cursor> codes = session->execute(Codes);
    ASSERT_TRUE(codes->next());
    session->execute("update talmo.config_talmo set aprovacao_pagamento = 0");
    other->execute("update talmo.config_talmo set aprovacao_pagamento = 2");
    EXPECT_EQ(rows(*session, "select aprovacao_pagamento from talmo.config_talmo"), "2");
    ASSERT_TRUE(codes->next());
}

TEST_F(ServerSession, ABlockIsAllOrNothing)
{
    const auto session = open();
    EXPECT_EQ(errorOf([&] {
                  session->execute("BEGIN update talmo.config_talmo set aprovacao_pagamento = 7; "
                                   "insert into talmo.mensagem_erro (codigo) values (null); END;");
              }).code,
              1400);
    EXPECT_EQ(rows(*session, "select aprovacao_pagamento from talmo.config_talmo"), "1");
}

TEST_F(ServerSession, PerSessionTablesBelongToTheirSession)
{
    const auto session = open();
    const auto other = open();
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 10)");
    other->execute("insert into talmo.clausula_in (chave, numero) values (1, 20)");
    EXPECT_EQ(rows(*session, "select numero from talmo.clausula_in"), "10");
    EXPECT_EQ(rows(*other, "select numero from talmo.clausula_in"), "20");
}

// Writes nobody waits for cost no round trip of their own: they travel with the next statement
// that needs an answer. One that fails is told then, undone alone, and nothing after it runs,
// as if it had failed at once.
TEST_F(ServerSession, WritesToTheSessionsOwnTablesTravelWithTheNextStatement)
{
    const auto session = open();
    const platform::db::session::Traffic before = session->traffic();
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 10)");
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 'abc')");
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 30)");
    EXPECT_EQ(session->traffic().roundTrips, before.roundTrips);
    EXPECT_EQ(errorOf([&] { rows(*session, "select count(*) from talmo.clausula_in"); }).code,
              1722);
    EXPECT_EQ(rows(*session, "select numero from talmo.clausula_in"), "10");
}

TEST_F(ServerSession, UserIsTheLoginEvenAfterTheRoleIsTaken)
{
    const auto session = open();
    EXPECT_EQ(session->user(), "TALMO");
    EXPECT_EQ(rows(*session, "select user from dual"), "TALMO");
}

TEST_F(ServerSession, TheUserGivenWinsOverTheUriUser)
{
    const std::string uri = uriOf(m_database->uri(), m_database->name(), "NOBODY");
    EXPECT_EQ(platform::db::openSession(uri, "TALMO", erpdb::server())->user(), "TALMO");
}

TEST_F(ServerSession, ARoleTakenWithAWrongPasswordIsRefusedWithoutShowingIt)
{
    const auto session = platform::db::openSession(m_database->uri(), "TALMO", erpdb::server());
    const RaisedError error
        = errorOf([&] { session->execute("SET ROLE TALMO_USER IDENTIFIED BY SENHAERRADA99"); });
    EXPECT_EQ(error.code, 1979);
    EXPECT_EQ(error.message.find("SENHAERRADA99"), std::string::npos) << error.message;
    // Without the role the login reads nothing of the ERP's.
    EXPECT_EQ(errorOf([&] { rows(*session, "select count(*) from talmo_fin.titulo_pagar"); }).code,
              1031);
}

// The statement that meets a lost connection says so; the next one opens a new connection
// with what the session held: its role, company and formats; its own tables new and empty.
TEST_F(ServerSession, ALostConnectionSaysSoAndTheNextStatementOpensANewOne)
{
    const auto session = open();
    session->execute("BEGIN TALMO.SET_NLS_PARAMETERS; TALMO.PKG_TALMO.SET_EMPRESA(12); END;");
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 10)");
    const std::unique_ptr<Cursor> codes = session->execute(Codes);
    ASSERT_TRUE(codes->next());
    platform::db::postgres::PgConnection admin(*adminUri());
    admin.execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                  + admin.literal(m_database->name()));

    EXPECT_EQ(errorOf([&] { rows(*session, "select 1 from dual"); }).code, 3113);
    EXPECT_EQ(rows(*session, "select count(*) from talmo_fin.titulo_pagar"), "0") << "the role";
    EXPECT_EQ(rows(*session, "select TALMO.PKG_TALMO.GET_EMPRESA from dual"), "12");
    EXPECT_EQ(rows(*session, "select to_char(1.5) from dual"), "1,5") << "the formats";
    EXPECT_EQ(rows(*session, "select count(*) from talmo.clausula_in"), "0");
    // The cursor of the lost connection is gone with it.
    EXPECT_EQ(errorOf([&] {
                  while (codes->next()) { }
              }).code,
              3114);
}

} // namespace
} // namespace server_test
