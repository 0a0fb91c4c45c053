// The ERP's stored routines on the server: the session's company and NLS settings, the
// wording of errors (compared with the embedded routine), the open amount of a title and the
// recording of a posting's inconsistencies.
#include "support/server/ServerTestDatabase.h"

#include "erpdb/ErpTestDatabase.h"
#include "erpdb/Tables.h"
#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/engines/postgres/PgSessionSetup.h"
#include "platform/db/session/Server.h"

#include <gtest/gtest.h>

namespace {

using erpdb_tests::ErpTestDatabase;
using platform::db::postgres::PgConnection;
using server_test::scalar;
using server_test::ServerTestDatabase;

class ServerRoutines : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!server_test::adminUri())
            return;
        s_database = new ServerTestDatabase();
        erpdb::DatabaseSetup setup;
        setup.rolePassword = ErpTestDatabase::RolePassword;
        erpdb::postgres::createServerDatabase(s_database->uri(), setup);
    }
    static void TearDownTestSuite()
    {
        delete s_database;
        s_database = nullptr;
    }
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_CLUSTER();
        m_db = s_database->connect();
    }

    static ServerTestDatabase *s_database;
    std::unique_ptr<PgConnection> m_db;
};

ServerTestDatabase *ServerRoutines::s_database = nullptr;

TEST_F(ServerRoutines, TheCompanyIsZeroUntilSetAndBelongsToTheSession)
{
    EXPECT_EQ(scalar(*m_db, "SELECT talmo.pkg_talmo__get_empresa()"), "0");
    m_db->execute("SELECT talmo.pkg_talmo__set_empresa(3)");
    EXPECT_EQ(scalar(*m_db, "SELECT talmo.pkg_talmo__get_empresa()"), "3");
    EXPECT_EQ(scalar(*s_database->connect(), "SELECT talmo.pkg_talmo__get_empresa()"), "0");
    m_db->execute("SELECT talmo.pkg_talmo__set_empresa(NULL)");
    EXPECT_EQ(scalar(*m_db, "SELECT talmo.pkg_talmo__get_empresa()"), "NULL");
}

TEST_F(ServerRoutines, SetNlsParametersSwitchesToBrazilianFormats)
{
    EXPECT_EQ(scalar(*m_db, "SELECT talmo_ora.ora_number_to_char(1234.5, '9G990D00')"),
              " 1,234.50");
    m_db->execute("SELECT talmo.set_nls_parameters()");
    EXPECT_EQ(scalar(*m_db, "SELECT talmo_ora.ora_number_to_char(1234.5, '9G990D00')"),
              " 1.234,50");
    EXPECT_EQ(scalar(*m_db, "SELECT talmo_ora.ora_date_to_char(timestamp '2025-12-31')"),
              "31/12/2025");
}

TEST_F(ServerRoutines, ErrorsAreWordedAsByTheEmbeddedRoutine)
{
    const char *const texts[] = {
        "Objeto de Custo inválido !",
        "ORA-20001: Título já baixado\nORA-06512: at line 1",
        "ORA-20999:sem espaço",
        "ORA-20001: ",
        "ORA-01722: invalid number",
        "erro: ORA-00942: table or view does not exist",
        "ORA-12345: código sem mensagem\nsegunda linha",
        "ORA-123 curto demais",
    };
    ErpTestDatabase embedded;
    for (const char *text : texts) {
        const auto cursor = embedded.session().execute(
            "SELECT talmo.pkg_erro.mensagem_erro(:texto) FROM DUAL",
            { { "texto", platform::db::values::Value::fromText(text) } });
        ASSERT_TRUE(cursor->next());
        const platform::db::values::Value expected = cursor->value(0);
        const platform::db::postgres::TextResult actual
            = m_db->query("SELECT talmo.pkg_erro__mensagem_erro($1)", { std::string(text) });
        EXPECT_EQ(actual.isNull(0, 0) ? "NULL" : actual.text(0, 0),
                  expected.isNull ? "NULL" : expected.text)
            << text;
    }
}

// One title of 100.00 due on 2025-01-31 with payments on the title and through a bill.
class OpenAmount : public ServerRoutines
{
protected:
    void SetUp() override
    {
        ServerRoutines::SetUp();
        if (!m_db)
            return;
        m_db->execute("BEGIN");
        m_db->execute(
            "INSERT INTO talmo_fin.titulo_pagar (sequencial_titulo_pagar, valor, data_baixa) "
            "VALUES (1, 100.00, NULL), (2, 100.00, '2025-03-10'), (3, 10.005, NULL), "
            "(4, 50.00, NULL), (5, NULL, NULL);"
            "INSERT INTO talmo_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_liquido) "
            "VALUES (1, '2025-02-01', 33.33), (1, '2025-02-15', 33.33), (2, '2025-02-01', 40), "
            "(4, '2025-02-01', 30);"
            "INSERT INTO talmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_liquido) "
            "VALUES (1, '2025-03-01', 33.33), (4, '2025-02-02', 30)");
    }
    void TearDown() override
    {
        if (m_db)
            m_db->execute("ROLLBACK");
    }

    std::string openAmount(const char *title, const char *day)
    {
        return scalar(*m_db,
                      std::string("SELECT talmo_fin.pkg_titulo_pagar__valor_aberto(") + title + ", "
                          + day + ")");
    }
};

TEST_F(OpenAmount, FollowsTheTitlesPaymentsDayByDay)
{
    struct Row
    {
        const char *what, *title, *day, *expected;
    };
    // clang-format off
    const Row rows[] = {
        {"no such title",                       "99", "'2025-12-31'", "NULL"},
        {"no date",                             "1",  "NULL",         "NULL"},
        {"title without a value",               "5",  "'2025-12-31'", "NULL"},
        {"before any payment",                  "1",  "'2025-01-31'", "100.00"},
        {"after the first payment",             "1",  "'2025-02-01'", "66.67"},
        {"a payment after the day is left out", "1",  "'2025-02-20'", "33.34"},
        {"a bill's payment counts too",         "1",  "'2025-03-01'", "0.01"},
        {"settled on the day",                  "2",  "'2025-03-10'", "0"},
        {"paid in part before its settlement",  "2",  "'2025-03-09'", "60.00"},
        {"rounded half away from zero",         "3",  "'2025-12-31'", "10.01"},
        {"overpaid is never below zero",        "4",  "'2025-12-31'", "0"},
    };
    // clang-format on
    for (const Row &row : rows)
        EXPECT_EQ(openAmount(row.title,
                             std::string(row.day) == "NULL"
                                 ? "NULL"
                                 : (std::string(row.day) + "::timestamp").c_str()),
                  row.expected)
            << row.what;
}

// Both tables are the session's own, which the client creates for each session.
TEST_F(ServerRoutines, InconsistenciesGoFromTheSessionsStagingToItsList)
{
    m_db->execute(platform::db::postgres::PgSessionSetup::script(erpdb::server().catalog()));
    m_db->execute("BEGIN");
    m_db->execute("INSERT INTO pg_temp.inconsistencia_pendente (codigo_empresa, data, documento, "
                  "descricao_erro) VALUES (1, '2025-01-02', 'NF 1', 'Conta inexistente'), "
                  "(1, '2025-01-03', 'NF 2', 'Centro de custo inativo')");
    m_db->execute("SELECT talmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    EXPECT_EQ(scalar(*m_db,
                     "SELECT string_agg(documento || ':' || descricao_erro, ';' "
                     "ORDER BY documento) FROM pg_temp.inconsistencia_contabilizacao"),
              "NF 1:Conta inexistente;NF 2:Centro de custo inativo");
    m_db->execute("SELECT talmo_fis.pkg_inconsistencia_contabil__zera_inconsistencia()");
    EXPECT_EQ(scalar(*m_db, "SELECT count(*) FROM pg_temp.inconsistencia_pendente"), "0");
    EXPECT_EQ(scalar(*m_db, "SELECT count(*) FROM pg_temp.inconsistencia_contabilizacao"), "2");
    m_db->execute("ROLLBACK");
}

TEST_F(ServerRoutines, OracleErrorsCarryTheirOwnSqlstate)
{
    m_db->execute("DO $$ BEGIN PERFORM talmo_ora.ora_to_number('x'); "
                  "EXCEPTION WHEN SQLSTATE 'TA001' THEN NULL; END $$");
}

TEST_F(ServerRoutines, SysdateFollowsTheSessionsClockOffset)
{
    m_db->execute("SELECT set_config('talmo.clock_offset', '86400', false)");
    EXPECT_EQ(scalar(*m_db,
                     "SELECT talmo_ora.ora_sysdate() - localtimestamp(0) "
                     "BETWEEN interval '23 hours 59 minutes' AND interval '1 day 1 minute'"),
              "t");
    EXPECT_EQ(scalar(*m_db,
                     "SELECT talmo_ora.ora_sysdate() = date_trunc('second', "
                     "talmo_ora.ora_sysdate())"),
              "t");
}

} // namespace
