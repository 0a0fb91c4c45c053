/*
 * Runs Oracle SQL through SqliteSession and checks what a caller sees: typed values, row counts,
 * error codes and the state a session keeps to itself. A fixture test starts with a fresh
 * TestDatabase and one open session, and those about isolation or lasting changes open a second
 * session on the same database. The server object holds the callbacks run when a session opens or
 * closes. The database records calls to its test procedures and functions, so a test can tell
 * whether and when they ran.
 */
#include "TestDatabase.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace platform::db::sqlite::test {

using namespace values;
namespace {

using oracle::OracleError;

// The session is opened from the database, so database must be declared first. Members are
// destroyed in reverse order, which closes the session before its database goes.
class SessionTest : public testing::Test
{
protected:
    TestDatabase database;
    std::unique_ptr<SqliteSession> session = database.open();
};

// SQLite's plain open creates a file that is missing; a session must refuse the path instead of
// starting on an empty database.
TEST(SessionOpen, MissingFileRaisesOra12154)
{
    TestDatabase database;
    EXPECT_EQ(errorCode([&] {
                  SqliteSession::open(database.path() + ".missing", "talmo", database.server());
              }),
              12154);
}

TEST(SessionOpen, FileThatIsNotADatabaseRaisesOra12154)
{
    TestDatabase database;
    const std::string path = database.path() + ".txt";
    std::ofstream file(path);
    // A hundred lines make 4,500 bytes, well past the 100-byte header of an SQLite file, so the
    // content is refused and not a file too short. SQLite does not read the header until the file
    // is first used, so the open itself has to read from it for the error to come here.
    for (int i = 0; i < 100; ++i)
        file << "this is no database, only some lines of text\n";
    // Closing flushes the text; otherwise the session could meet a file still empty or half
    // written.
    file.close();
    EXPECT_EQ(errorCode([&] { SqliteSession::open(path, "talmo", database.server()); }), 12154);
}

TEST_F(SessionTest, UserIsUpperCase)
{
    EXPECT_EQ(session->user(), "TALMO");
    EXPECT_EQ(rows(*session, "select user from dual"), "TALMO");
}

TEST_F(SessionTest, BindsMatchNamesWithoutRegardToCaseWithOneValuePerName)
{
    // Three spellings in the statement and a fourth in the bind are one name, so the single value
    // 2 is used three times: 2 + 2 + 2 = 6.
    EXPECT_EQ(rows(*session, "select :Valor + :VALOR + :valor from dual",
                   { { "vAlOr", Value::fromNumber(2) } }),
              "6");
    EXPECT_EQ(rows(*session, "select :1 from dual", { { "1", Value::fromText("um") } }), "um");
}

TEST_F(SessionTest, EmptyTextBindIsNull)
{
    Value empty;
    empty.type = DataType::Varchar2;
    empty.isNull = false; // even when not marked NULL, '' reaches the database as NULL
    EXPECT_EQ(rows(*session, "select count(*) from dual where :t is null", { { "t", empty } }),
              "1");
}

TEST_F(SessionTest, MissingBindRaisesOra01008)
{
    // A name without a value is an error and is not taken as NULL.
    EXPECT_EQ(errorCode([&] {
                  session->execute("select :a, :b from dual", { { "a", Value::fromNumber(1) } });
              }),
              1008);
}

TEST_F(SessionTest, TranslationsAreCachedPerTextAndBindTypes)
{
    const std::string sql = "select :x from dual";
    const Binds number { { "x", Value::fromNumber(1) } };
    const Binds text { { "X", Value::fromText("a") } };
    // The spelling of the bind's name plays no part in the third call's difference: what sets it
    // apart is that :x is text there and a number before.
    EXPECT_EQ(session->translate(sql, number), session->translate(sql, number));
    EXPECT_NE(session->translate(sql, number), session->translate(sql, text));
}

TEST_F(SessionTest, SetRoleWithTheRightPasswordIsAccepted)
{
    EXPECT_EQ(errorCode([&] {
                  session->execute(std::string("SET ROLE TALMO_USER IDENTIFIED BY \"")
                                   + TestDatabase::RolePassword + "\"");
              }),
              0);
}

TEST_F(SessionTest, RefusedSetRoleKeepsThePasswordOutOfTheMessage)
{
    const std::string sql = "set role talmo_user identified by palavra_errada";
    try {
        session->execute(sql);
        FAIL() << "the role was granted";
    } catch (const OracleError &error) {
        EXPECT_EQ(error.code(), 1979);
        // The statement is in lower case and the message names the role in upper case, so the
        // password is looked for in both forms below.
        EXPECT_NE(std::string(error.what()).find("TALMO_USER"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("palavra_errada"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("PALAVRA_ERRADA"), std::string::npos);
    }
    // never kept: each translation of the text is a new one
    EXPECT_NE(session->translate(sql, {}), session->translate(sql, {}));
}

TEST_F(SessionTest, BlockRunsProcedureCallsAndDmlInOrder)
{
    // The one value of :n serves both the first call and the insert, and the two spellings of the
    // procedure's name reach the same procedure.
    const auto cursor = session->execute(
        "begin\n"
        "  talmo.pkg_teste.registra(:n, 'x', :d);\n"
        "  insert into talmo.clausula_in (chave, numero) values (1, :n);\n"
        "  TALMO.PKG_TESTE.REGISTRA(2, null, null);\n"
        "end;",
        { { "n", Value::fromNumber(7) }, { "d", Value::fromDate("2024-01-15 00:00:00") } });
    // The one row is the insert's; the procedure calls around it add nothing to the count.
    EXPECT_EQ(cursor->rowsAffected(), 1);
    ASSERT_EQ(database.procedureCalls.size(), 2u);
    const std::vector<Value> &first = database.procedureCalls[0];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].type, DataType::Number);
    EXPECT_EQ(first[0].number, 7);
    EXPECT_EQ(first[1].type, DataType::Varchar2);
    EXPECT_EQ(first[1].text, "x");
    EXPECT_EQ(first[2].type, DataType::Date);
    EXPECT_EQ(first[2].text, "2024-01-15 00:00:00");
    // A literal null still takes its place in the argument list, so the second call is recorded
    // with a NULL at index 1.
    EXPECT_TRUE(database.procedureCalls[1][1].isNull);
    EXPECT_EQ(rows(*session, "select numero from talmo.clausula_in"), "7");
}

TEST_F(SessionTest, FailingBlockUndoesItsEarlierSteps)
{
    // The insert has succeeded by the time the procedure raises 20001, so the count of 0 below
    // shows that the block is undone as a whole.
    EXPECT_EQ(errorCode([&] {
                  session->execute("begin insert into talmo.clausula_in (chave, numero) "
                                   "values (1, 5); talmo.pkg_teste.erro; end;");
              }),
              20001);
    EXPECT_EQ(rows(*session, "select count(*) from talmo.clausula_in"), "0");
}

TEST_F(SessionTest, DeleteWithoutFromReportsTheRowsAffected)
{
    // Three rows with key 1 and one with key 2: the delete must report 3 and leave the 2.
    for (int key : { 1, 1, 1, 2 })
        session->execute("insert into talmo.clausula_in (chave, numero) values (:k, 0)",
                         { { "k", Value::fromNumber(key) } });
    // Oracle lets DELETE go without FROM, which SQLite's own grammar does not accept.
    const auto cursor = session->execute("DELETE TALMO.CLAUSULA_IN WHERE CHAVE = :Chave",
                                         { { "Chave", Value::fromNumber(1) } });
    EXPECT_EQ(cursor->rowsAffected(), 3);
    EXPECT_TRUE(cursor->columns().empty());
    // A statement that returns no rows still gives a cursor, and advancing it answers false
    // without an error.
    EXPECT_FALSE(cursor->next());
    EXPECT_EQ(rows(*session, "select chave from talmo.clausula_in"), "2");
}

TEST_F(SessionTest, CommitAndRollbackOutsideATransactionChangeNothing)
{
    session->execute("insert into talmo.pessoa (id, nome) values (4, 'Carla')");
    // The insert was made outside a transaction and is already kept, so there is nothing to undo.
    // The second session then proves that the row is in the database and not only visible to its
    // writer.
    session->execute("ROLLBACK");
    session->execute("COMMIT");
    const auto other = database.open();
    EXPECT_EQ(rows(*other, "select nome from talmo.pessoa where id = 4"), "Carla");
}

TEST_F(SessionTest, SessionTablesArePerConnection)
{
    // Both sessions are open before the first insert, and each writes its own rows, so a shared
    // table would show up in either direction.
    const auto other = database.open();
    session->execute("insert into talmo.clausula_in (chave, numero) values (1, 10)");
    EXPECT_EQ(rows(*other, "select count(*) from talmo.clausula_in"), "0");
    other->execute("insert into talmo.clausula_in (chave, numero) values (1, 20)");
    other->execute("insert into talmo.clausula_in (chave, numero) values (1, 30)");
    EXPECT_EQ(rows(*session, "select numero from talmo.clausula_in"), "10");
    EXPECT_EQ(rows(*other, "select count(*) from talmo.clausula_in"), "2");
}

TEST_F(SessionTest, OnSessionOpenRunsOnceTheSessionTablesExist)
{
    // Set after the fixture's session was opened, so it runs for the second session only. The
    // insert would fail if the callback came before the session's tables were made.
    database.server().onSessionOpen = [](SqliteSession &opened) {
        opened.execute("insert into talmo.clausula_in (chave, caracter) values (9, 'aberta')");
    };
    const auto other = database.open();
    EXPECT_EQ(rows(*other, "select caracter from talmo.clausula_in"), "aberta");
}

TEST_F(SessionTest, SysdateFollowsTheSessionsClockOffset)
{
    const auto unshifted = database.open();
    // The offset of 72 hours is the same three days, added here by the calendar to a time read
    // from a session without an offset.
    auto shiftedByThreeDays = [&](const std::string &canonical) {
        CivilDateTime dt;
        fromCanonical(canonical, dt);
        return toCanonical(addDays(dt, 3));
    };
    session->setClockOffset(std::chrono::hours(72));
    // The clock may tick between two reads, so the shifted time is held between one taken before
    // and one taken after. Comparing text works because the canonical form runs from year down to
    // second.
    const std::string before = shiftedByThreeDays(unshifted->sysdate());
    const std::string sysdate = rows(*session, "select sysdate from dual");
    const std::string after = shiftedByThreeDays(unshifted->sysdate());
    EXPECT_LE(before, sysdate);
    EXPECT_LE(sysdate, after);
}

TEST_F(SessionTest, InvalidNumberIsRaisedWhileFetching)
{
    session->execute("insert into talmo.clausula_in (chave, caracter) values (1, '1')");
    session->execute("insert into talmo.clausula_in (chave, caracter) values (2, 'abc')");
    // No ORDER BY: a sort would convert every row before the first comes back.
    const auto cursor = session->execute("select to_number(caracter) from talmo.clausula_in");
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(text(cursor->value(0)), "1");
    // The first row came back before this one was converted, so the error belongs to the fetch and
    // not to the opening.
    EXPECT_EQ(errorCode([&] { cursor->next(); }), 1722);
    EXPECT_FALSE(cursor->next()); // the failed statement is not run again
}

TEST_F(SessionTest, LargeSelectOpensAtOnceAndReadsRowsAsTheCursorAdvances)
{
    // 1,000,000 rows; the counting function shows how many have been computed.
    const auto cursor = session->execute(
        "select talmo.pkg_teste.conta(a.n) from talmo.numeros a, talmo.numeros b");
    // Opening must compute no row at all; after three advances exactly three are computed, which
    // also rules out reading ahead.
    EXPECT_EQ(database.functionCalls, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cursor->next());
    EXPECT_EQ(database.functionCalls, 3);
}

TEST_F(SessionTest, ManySingleRowInsertsEachRunOnTheirOwn)
{
    for (int i = 0; i < 10000; ++i)
        session->execute("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \n"
                         "VALUES ( :CHAVE , :DADOS )",
                         { { "CHAVE", Value::fromNumber(1) }, { "DADOS", Value::fromNumber(i) } });
    // The values run from 0 to 9999, so their sum is 9999 * 10000 / 2 = 49,995,000; a lost or
    // repeated row would change the count.
    EXPECT_EQ(rows(*session, "select count(*), sum(numero) from talmo.clausula_in"),
              "10000|49995000");
}

TEST_F(SessionTest, StoredFunctionsGetTypedArgumentsAndRaiseWithTheirCode)
{
    EXPECT_EQ(rows(*session, "select talmo.pkg_teste.dobro(:n) from dual",
                   { { "n", Value::fromNumber(21) } }),
              "42");
    try {
        rows(*session, "select talmo.pkg_teste.falha from dual");
        FAIL() << "no error";
    } catch (const OracleError &error) {
        // The whole message is compared, so text added around the function's own error would fail
        // the test.
        EXPECT_STREQ(error.what(), "ORA-20002: Falha de teste");
    }
}

TEST_F(SessionTest, ColumnsComeBackTypedByTheirOracleType)
{
    const auto cursor = session->execute(
        "select id, nome, nascimento, foto, valor from talmo.pessoa where id = 3");
    ASSERT_TRUE(cursor->next());
    const DataType expected[] = { DataType::Number, DataType::Varchar2, DataType::Date,
                                  DataType::Blob, DataType::Number };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cursor->columns()[i].type, expected[i]) << i;
        EXPECT_EQ(cursor->value(i).type, expected[i]) << i;
        EXPECT_FALSE(cursor->isNull(i)) << i;
    }
    EXPECT_EQ(cursor->value(2).text, "1985-12-01 08:30:00");
    EXPECT_EQ(cursor->value(3).bytes, (std::vector<std::uint8_t> { 1, 2 }));
    // Five columns have indexes 0 to 4, so 5 is the first one outside. Once next has returned
    // false there is no current row, and even a valid index raises 1002 instead.
    EXPECT_EQ(errorCode([&] { cursor->value(5); }), 1007);
    EXPECT_FALSE(cursor->next());
    EXPECT_EQ(errorCode([&] { cursor->value(0); }), 1002);
}

TEST_F(SessionTest, ConstraintViolationsCarryOraclesCodes)
{
    EXPECT_EQ(errorCode([&] {
                  session->execute("insert into talmo.pessoa (id, nome) values (1, 'outra')");
              }),
              1);
    try {
        // SQLite fills in a missing INTEGER PRIMARY KEY by itself; here leaving out the id must be
        // refused, with the owner, table and column named in Oracle's quoted form.
        session->execute("insert into talmo.pessoa (nome) values ('sem id')");
        FAIL() << "no error";
    } catch (const OracleError &error) {
        EXPECT_STREQ(error.what(),
                     "ORA-01400: cannot insert NULL into (\"TALMO\".\"PESSOA\".\"ID\")");
    }
}

TEST_F(SessionTest, CursorKeptPastItsSessionRaisesNotLoggedOn)
{
    const auto cursor = session->execute("select n from talmo.numeros");
    ASSERT_TRUE(cursor->next());
    // The cursor outlives the session on purpose. Both the row already fetched and the next one
    // must raise 1012, not reach for a connection that is closed.
    session.reset();
    EXPECT_EQ(errorCode([&] { cursor->value(0); }), 1012);
    EXPECT_EQ(errorCode([&] { cursor->next(); }), 1012);
}

TEST_F(SessionTest, OnSessionCloseRunsWhileTheConnectionStillWorks)
{
    std::string seen;
    // The session is already open when this is set, so the callback is looked up at closing time.
    // It keeps a reference to seen, which is why the session is closed inside the test: the
    // fixture would close it after seen is gone.
    database.server().onSessionClose
        = [&](SqliteSession &closing) { seen = rows(closing, "select user from dual"); };
    session.reset();
    EXPECT_EQ(seen, "TALMO");
}

TEST_F(SessionTest, PackageVariablesBelongToTheirSession)
{
    const auto other = database.open();
    session->setPackageVariable("TALMO.PKG_TALMO.EMPRESA", Value::fromNumber(3));
    EXPECT_EQ(session->packageVariable("TALMO.PKG_TALMO.EMPRESA").number, 3);
    // A variable not set in a session reads as NULL there, without an error.
    EXPECT_TRUE(other->packageVariable("TALMO.PKG_TALMO.EMPRESA").isNull);
}

// Valid Oracle beyond what SQLite was built to take: the limit is named, as ORA-03001.
TEST_F(SessionTest, NamesTheLimitsOfSqlite)
{
    // Starts with one query and adds branches - 1 more, so unionOf(500) joins exactly 500,
    // SQLite's default limit for a compound SELECT, and unionOf(501) is the first beyond it.
    const auto unionOf = [](int branches) {
        std::string sql = "select 1 from dual";
        for (int i = 1; i < branches; ++i)
            sql += " union all select 1 from dual";
        return sql;
    };
    const struct
    {
        const char *why;
        std::string sql;
        std::string error;
    } cases[] = {
        { "500 UNION ALL branches run", unionOf(500), "no error" },
        { "501 UNION ALL branches are more than SQLite takes", unionOf(501),
          "ORA-03001: unimplemented feature: more than 500 queries joined by UNION, UNION ALL, "
          "MINUS or INTERSECT" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Stays as it is when the statement runs, so success and failure are compared as text in
        // the same way.
        std::string error = "no error";
        try {
            rows(*session, c.sql);
        } catch (const OracleError &e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace platform::db::sqlite::test
