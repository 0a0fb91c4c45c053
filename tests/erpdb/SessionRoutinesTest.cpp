/*
 * Runs the ERP's session-level PL/SQL routines on a test database and checks the state they leave:
 * current company, NLS formats, role and staged inconsistencies. Each test builds its own
 * ErpTestDatabase, so no rows or settings pass between tests. Where a routine's effect must stay
 * inside one session, a second session on the same database shows what it does not see.
 */
#include "ErpTestDatabase.h"

#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

namespace {

using erpdb_tests::ErpTestDatabase;
using platform::db::oracle::OracleError;
using platform::db::values::Value;

const char *const CurrentCompany = "select TALMO.PKG_TALMO.Get_Empresa EMPRESA from dual";

TEST(SessionRoutines, CurrentCompanyIsZeroUntilSetAndBelongsToTheSession)
{
    ErpTestDatabase db;
    EXPECT_EQ(db.scalar(CurrentCompany).number, 0);

    db.execute("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;",
               { { "empresa", Value::fromNumber(5) } });
    EXPECT_EQ(db.scalar(CurrentCompany).number, 5);
    // Called without parentheses, as the logo statement does.
    EXPECT_EQ(db.scalar("select 1 x from dual where TALMO.PKG_TALMO.GET_EMPRESA = 5").number, 1);

    // Opened after the company was set to 5, so reading 0 here shows that the value is not kept in
    // the database for later sessions to pick up.
    const auto other = db.openSession();
    const auto cursor = other->execute(CurrentCompany);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).number, 0);
}

TEST(SessionRoutines, NlsParametersSetTheErpFormats)
{
    ErpTestDatabase db;
    // Taken before the routine runs, so that the comma checked next can only come from the
    // routine.
    EXPECT_EQ(db.session().nls().decimalSeparator, '.');

    db.execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(db.session().nls().decimalSeparator, ',');
    EXPECT_EQ(db.session().nls().groupSeparator, '.');
    EXPECT_EQ(db.session().nls().dateFormat, "DD/MM/YYYY");
    // The literal in the SQL keeps its point under either setting; only the converted text takes
    // the session's comma.
    EXPECT_EQ(db.scalar("select to_char(1234.5) t from dual").text, "1234,5");
    // With no mask, the text is read by the session's DD/MM/YYYY. The result comes back in a fixed
    // form that does not follow that format.
    EXPECT_EQ(db.scalar("select to_date('31/12/2025') d from dual").text, "2025-12-31 00:00:00");
}

TEST(SessionRoutines, RolePasswordIsCheckedAgainstTheStoredDigest)
{
    ErpTestDatabase db;
    db.execute(std::string("SET ROLE TALMO_USER IDENTIFIED BY ") + ErpTestDatabase::RolePassword);
    // Keywords and role name match in either case. A refusal would throw and fail the test.
    db.execute(std::string("set role talmo_user identified by ") + ErpTestDatabase::RolePassword);

    for (const std::string wrong : { "WRONG0PASSWORD", "TESTROLE0PASSWORD00000000000" }) {
        try {
            db.execute("SET ROLE TALMO_USER IDENTIFIED BY " + wrong);
            ADD_FAILURE() << "accepted a wrong password";
        } catch (const OracleError &error) {
            // ORA-01979 is Oracle's code for a missing or invalid role password.
            EXPECT_EQ(error.code(), 1979);
            EXPECT_EQ(std::string(error.what()).find(wrong), std::string::npos)
                << "the message shows the password";
        }
    }
    // The right password opens only its own role, so another role name is refused even with it.
    EXPECT_THROW(db.execute(std::string("SET ROLE OTHER_ROLE IDENTIFIED BY ")
                            + ErpTestDatabase::RolePassword),
                 OracleError);
}

// The error window's accounting branch runs these blocks exactly as written.
TEST(SessionRoutines, InconsistenciesAreRecordedFromTheSessionsStagingTable)
{
    ErpTestDatabase db;
    const auto staged = [&](const char *document, const char *description) {
        db.execute(
            "insert into talmo_fis.inconsistencia_pendente (codigo_empresa, data, chave, "
            "especie, documento, descricao_erro) values (1, DATE '2026-06-30', 77, 'NF', :d, "
            ":e)",
            { { "d", Value::fromText(document) }, { "e", Value::fromText(description) } });
    };
    staged("NF 1", "Conta contábil não informada");
    staged("NF 2", "Centro de custo inativo");
    const auto other = db.openSession();
    // A third staged row, but in another session: the recorded count below must be 2, not 3.
    other->execute("insert into talmo_fis.inconsistencia_pendente (documento) values ('OUTRA')");

    db.execute("BEGIN  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(db.scalar("select count(*) n from talmo_fis.inconsistencia_contabilizacao").number,
              2);
    EXPECT_EQ(db.scalar("select descricao_erro from talmo_fis.inconsistencia_contabilizacao "
                        "where documento = 'NF 2'")
                  .text,
              "Centro de custo inativo");

    // The routine empties this session's staging table, and the DELETE in the same block empties
    // the recorded one.
    db.execute("BEGIN  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
               "TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(db.scalar("select count(*) n from talmo_fis.inconsistencia_pendente").number, 0);
    EXPECT_EQ(db.scalar("select count(*) n from talmo_fis.inconsistencia_contabilizacao").number,
              0);
    // The other session's staging table is its own.
    const auto cursor = other->execute("select count(*) n from talmo_fis.inconsistencia_pendente");
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).number, 1);
}

TEST(SessionRoutines, ZeroingKeepsTheRecordedInconsistencies)
{
    ErpTestDatabase db;
    db.execute("insert into talmo_fis.inconsistencia_pendente (documento) values ('NF 9')");
    db.execute("BEGIN TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    db.execute("BEGIN TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; END;");
    EXPECT_EQ(db.scalar("select count(*) n from talmo_fis.inconsistencia_contabilizacao").number,
              1);
    // Staging is empty by now, so recording again adds nothing and the count stays at 1.
    db.execute("BEGIN TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    EXPECT_EQ(db.scalar("select count(*) n from talmo_fis.inconsistencia_contabilizacao").number,
              1);
}

} // namespace
