/*
 * Feeds scripts to `talmo sql` in the test process and compares the CSV output, the error line and
 * the exit status. SetUp creates a database file for each test, and sql() runs one script against
 * it as a command of its own, so session state ends with each call while committed rows stay until
 * the test is over. Status 0 means that the whole script ran, 1 that the script, its file or the
 * database failed, and 2 that the command line was wrong.
 */
#include "HostTestSupport.h"

#include "erpdb/sqlite/CreateDatabase.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using host_tests::Outcome;
using host_tests::talmo;

// Given to the database at creation and repeated in SET ROLE; the two uses must agree.
constexpr const char *RolePassword = "HOSTTEST0PASSWORD00000000001";

class SqlCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sets the password explicitly, so that the tests know which one the database expects.
        erpdb::DatabaseSetup setup;
        setup.rolePassword = RolePassword;
        erpdb::createDatabase(m_path, setup);
    }

    // Names no script file, so the command reads the script from standard input.
    Outcome sql(const std::string &script, std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = { "sql", "--db", m_path };
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return talmo(arguments, script);
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, from which it is initialised. GoogleTest builds a new fixture for each
    // test, so SetUp finds no file at this path.
    std::string m_path = m_dir.filePath(QStringLiteral("erp.db")).toStdString();
};

TEST_F(SqlCommand, PrintsEachResultAsCsv)
{
    // Unquoted aliases come out in upper case, so `1 a` is headed A, while "Data" keeps its case.
    // A field is quoted only when it needs it: say "hi" becomes "say ""hi""", and NULL is an empty
    // field. Number columns use a point whatever the session's format, but to_char(2.5) is text
    // with the session's decimal comma, 2,5, and that comma is why it is quoted.
    const struct
    {
        const char *why;
        const char *script;
        const char *expected;
    } cases[] = {
        { "one row", "select 1 a, 'x' b from dual;", "A,B\n1,x\n" },
        { "result sets apart by an empty line", "select 1 a from dual;\nselect 2 b from dual;\n",
          "A\n1\n\nB\n2\n" },
        { "NULL empty, quoting", "select null n, 'a,b' t, 'say \"hi\"' q from dual;",
          "N,T,Q\n,\"a,b\",\"say \"\"hi\"\"\"\n" },
        { "numbers with a point, no grouping",
          "select 2.5 x, 1234567.25 y, -0.5 z, 10 w from dual;",
          "X,Y,Z,W\n2.5,1234567.25,-0.5,10\n" },
        { "dates with the time only when not midnight",
          "select DATE '2026-06-30' d, "
          "to_date('30/06/2026 10:30:00', 'DD/MM/YYYY HH24:MI:SS') t from dual;",
          "D,T\n2026-06-30,2026-06-30 10:30:00\n" },
        { "numbers in exponent notation, exactly", "select 1e30 x, 1.5e-3 y from dual;",
          "X,Y\n1000000000000000000000000000000,0.0015\n" },
        { "a quoted alias keeps its case", "select 1 \"Data\" from dual;", "Data\n1\n" },
        { "no rows: the header alone", "select 1 x from dual where 1 = 0;", "X\n" },
        { "comments and blank lines", "-- first\n\nselect 1 x from dual;\n\n-- last\n", "X\n1\n" },
        { "a block ends at its '/' line",
          "BEGIN\n  TALMO.PKG_TALMO.SET_EMPRESA(7);\nEND;\n/\n"
          "select TALMO.PKG_TALMO.GET_EMPRESA e from dual;",
          "E\n7\n" },
        { "the session is logged in as the ERP's: formats and company",
          "select to_char(2.5) t, TALMO.PKG_TALMO.GET_EMPRESA e from dual;", "T,E\n\"2,5\",1\n" },
        { "statements without rows print nothing",
          "insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) "
          "values (9001, 'ÁGUA & CIA');\n"
          "select razao_social from talmo_mat.fornecedor where codigo_fornecedor = 9001;",
          "RAZAO_SOCIAL\nÁGUA & CIA\n" },
        { "the user is the session's", "select user u from dual;", "U\nTALMO\n" },
    };
    for (const auto &c : cases) {
        // Each case is a new login: one sets the company to 7 and reads 7 back in the same script,
        // yet a later case finds 1 again. Inserted rows do stay for the cases that follow.
        const Outcome run = sql(c.script);
        EXPECT_EQ(run.status, 0) << c.why << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.why;
        EXPECT_EQ(run.err, "") << c.why;
    }
}

TEST_F(SqlCommand, ReadsAScriptFileAndRunsAsTheGivenUser)
{
    const std::string script = m_dir.filePath(QStringLiteral("script.sql")).toStdString();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(script) << "select user u from dual;\n";
    // Standard input is empty here, so the result can come only from the file. The user is given
    // in lower case and reported in upper case.
    const Outcome run = talmo({ "sql", "--db", m_path, "--user", "consulta", script });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "U\nCONSULTA\n");
}

TEST_F(SqlCommand, CommitsAtTheEndOfTheScript)
{
    // ASSERT, because the query below means nothing if the insert failed.
    ASSERT_EQ(sql("insert into talmo_mat.fornecedor (codigo_fornecedor, razao_social) "
                  "values (9002, 'KEPT');")
                  .status,
              0);
    // A second run with its own session sees the row only if the first one committed it.
    EXPECT_EQ(sql("select razao_social r from talmo_mat.fornecedor "
                  "where codigo_fornecedor = 9002;")
                  .out,
              "R\nKEPT\n");
}

TEST_F(SqlCommand, SetRoleWithTheRightPasswordWorks)
{
    const Outcome run = sql(std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + RolePassword + ";");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(SqlCommand, ReportsErrorsWithTheirLineAndStops)
{
    const struct
    {
        const char *why;
        const char *script;
        const char *out;
        const char *err;
    } cases[] = {
        { "a missing table", "select * from nothing_here;", "",
          "talmo sql: line 1: ORA-00942: table or view does not exist\n" },
        { "the rows before the error are printed",
          "select 1 x from dual;\n\nselect y from dual;\n"
          "select 3 z from dual;",
          "X\n1\n", "talmo sql: line 3: ORA-00904" },
        { "an open quote stops the script at its line, after what came before",
          "select 1 x from dual;\n'\nselect 2 y from dual;", "X\n1\n",
          "talmo sql: line 2: ORA-01756: quoted string not properly terminated\n" },
        { "a wrong role password is refused without showing it",
          "SET ROLE TALMO_USER IDENTIFIED BY WRONG0PASSWORD1;", "", "ORA-01979" },
    };
    for (const auto &c : cases) {
        const Outcome run = sql(c.script);
        EXPECT_EQ(run.status, 1) << c.why;
        // Results before the error are kept and nothing follows them: the case that fails on its
        // second select prints X but no Z.
        EXPECT_EQ(run.out, c.out) << c.why;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.why << ": " << run.err;
        // Checked in every case, though only the last script contains this password.
        EXPECT_EQ(run.err.find("WRONG0PASSWORD1"), std::string::npos) << c.why;
        // The first newline is also the last character, so the message is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.why << ": one line";
    }
}

TEST_F(SqlCommand, CommandLineMistakesAreUsageErrors)
{
    // In order: no --db, --db without its value, an unknown option, two script files, and an empty
    // user name.
    for (const std::vector<std::string> &arguments :
         std::vector<std::vector<std::string>> { { "sql" },
                                                 { "sql", "--db" },
                                                 { "sql", "--db", m_path, "--bogus" },
                                                 { "sql", "--db", m_path, "a.sql", "b.sql" },
                                                 { "sql", "--db", m_path, "--user", "" } }) {
        const Outcome run = talmo(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err.rfind("talmo sql: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST_F(SqlCommand, AMissingDatabaseOrScriptIsAnError)
{
    // The command line is well formed, so a missing file is a failure with status 1 and not a
    // usage error.
    const Outcome noDatabase
        = talmo({ "sql", "--db", m_dir.filePath(QStringLiteral("none.db")).toStdString() }, "");
    EXPECT_EQ(noDatabase.status, 1);
    EXPECT_NE(noDatabase.err.find("ORA-12154"), std::string::npos) << noDatabase.err;

    // The database exists this time, which leaves the script file as the cause of the failure.
    const Outcome noScript = talmo({ "sql", "--db", m_path, "/nonexistent/script.sql" });
    EXPECT_EQ(noScript.status, 1);
    EXPECT_NE(noScript.err.find("cannot read /nonexistent/script.sql"), std::string::npos)
        << noScript.err;
}

} // namespace
