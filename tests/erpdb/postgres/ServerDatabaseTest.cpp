// The ERP database's objects on the server: the catalog's tables, keys and indexes, the
// refusal of a database that has them already, the role password's digest and the rights of
// users who have not taken the role.
#include "support/server/ServerTestDatabase.h"
#include "erpdb/RolePassword.h"
#include "erpdb/Tables.h"
#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/postgres/ServerSchemaSql.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace {

using platform::db::postgres::PgConnection;
using server_test::scalar;
using server_test::ServerTestDatabase;

constexpr const char *RolePassword = "SERVERROLE0PASSWORD";

class ServerDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_CLUSTER();
        m_database = std::make_unique<ServerTestDatabase>();
        erpdb::DatabaseSetup setup;
        setup.rolePassword = RolePassword;
        erpdb::postgres::createServerDatabase(m_database->uri(), setup);
        m_db = m_database->connect();
    }

    std::unique_ptr<ServerTestDatabase> m_database;
    std::unique_ptr<PgConnection> m_db;
};

TEST_F(ServerDatabase, HasEveryTableOfTheCatalogButThePerSessionOnes)
{
    for (const erpdb::ErpTable &table : erpdb::erpTables()) {
        const std::string name = erpdb::postgres::tableName(table.schema, table.name);
        const std::string kind = scalar(
            *m_db, "SELECT (SELECT relkind FROM pg_class WHERE oid = to_regclass('" + name + "'))");
        EXPECT_EQ(kind, table.sessionScoped ? "NULL" : table.view ? "v" : "r") << name;
    }
}

TEST_F(ServerDatabase, ColumnsHaveTheMappedTypesKeysAndDefaults)
{
    const auto column = [&](const char *name, const char *what) {
        return scalar(*m_db,
                      std::string("SELECT ") + what
                          + " FROM information_schema.columns WHERE table_schema = 'talmo_fin' "
                            "AND table_name = 'titulo_pagar' AND column_name = '"
                          + name + "'");
    };
    EXPECT_EQ(column("valor", "data_type"), "numeric");
    EXPECT_EQ(column("data_emissao", "data_type"), "timestamp without time zone");
    EXPECT_EQ(column("data_emissao", "datetime_precision"), "0");
    EXPECT_EQ(column("numero_titulo", "data_type"), "text");
    EXPECT_EQ(column("sequencial_titulo_pagar", "is_nullable"), "NO");
    EXPECT_EQ(column("valor", "is_nullable"), "YES");
    EXPECT_EQ(column("situacao_aprovacao", "column_default"), "'N'::text");
    EXPECT_EQ(scalar(*m_db,
                     "SELECT data_type FROM information_schema.columns "
                     "WHERE table_name = 'empresa' AND column_name = 'logotipo'"),
              "bytea");
    EXPECT_EQ(scalar(*m_db,
                     "SELECT string_agg(a.attname, ',' ORDER BY k.n) FROM pg_index i "
                     "CROSS JOIN unnest(i.indkey) WITH ORDINALITY k(attnum, n) "
                     "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum "
                     "WHERE i.indrelid = 'talmo_fin.movimento_indice'::regclass "
                     "AND i.indisprimary"),
              "codigo_indice,data");
    EXPECT_EQ(scalar(*m_db, "SELECT count(*) FROM pg_indexes WHERE indexname LIKE 'ix\\_%'"),
              std::to_string(erpdb::erpIndexes().size()));
    EXPECT_EQ(scalar(*m_db, "SELECT aprovacao_pagamento FROM talmo.config_talmo"), "1");
    EXPECT_EQ(scalar(*m_db, "SELECT mensagem FROM talmo.mensagem_erro WHERE codigo = 'ORA-01722'"),
              "Número inválido.");
}

TEST_F(ServerDatabase, IsNotCreatedTwiceInOneDatabase)
{
    try {
        erpdb::postgres::createServerDatabase(m_database->uri(), { RolePassword, {}, {} });
        FAIL() << "a second creation was accepted";
    } catch (const platform::Error &e) {
        EXPECT_NE(std::string(e.what()).find("already has the ERP's schemas"), std::string::npos)
            << e.what();
    }
}

TEST_F(ServerDatabase, KeepsOnlyTheRolePasswordsDigest)
{
    const platform::db::postgres::TextResult row
        = m_db->query("SELECT encode(salt, 'hex'), iterations, encode(digest, 'hex') "
                      "FROM talmo_sys.role_password WHERE role = 'TALMO_USER'");
    ASSERT_EQ(row.rows(), 1);
    const erpdb::RoleDigest digest {
        QByteArray::fromHex(QByteArray::fromStdString(row.text(0, 0))), std::stoi(row.text(0, 1)),
        QByteArray::fromHex(QByteArray::fromStdString(row.text(0, 2)))
    };
    EXPECT_TRUE(erpdb::RolePassword::matches(digest, RolePassword));
    EXPECT_FALSE(erpdb::RolePassword::matches(digest, "serverrole0password"));
    EXPECT_FALSE(erpdb::RolePassword::matches(digest, ""));
}

// A user holds the module's rights only after SET ROLE, yet reads the role password's digest
// before, to check the password it is given.
TEST_F(ServerDatabase, AUserReadsTheErpTablesOnlyAfterTakingTheRole)
{
    const std::string user = ServerTestDatabase::uniqueName("usuario");
    erpdb::postgres::addServerUser(m_database->uri(), user, "senha do usuário");
    std::string role = user; // the user's role is its name in upper case
    for (char &c : role)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    {
        const auto session = m_database->connect(role);
        EXPECT_THROW(session->query("SELECT count(*) FROM talmo_fin.titulo_pagar"),
                     platform::Error);
        EXPECT_EQ(scalar(*session, "SELECT count(*) FROM talmo_sys.role_password"), "1");
        session->execute("SET ROLE \"TALMO_USER\"");
        EXPECT_EQ(scalar(*session, "SELECT count(*) FROM talmo_fin.titulo_pagar"), "0");
        EXPECT_EQ(scalar(*session, "SELECT talmo_ora.ora_user()"), role)
            << "USER stays the login after SET ROLE";
        m_db->query("INSERT INTO talmo.usuario_empresa (usuario, codigo_empresa) "
                    "VALUES ($1, 2), ('OUTRO', 3)",
                    { role });
        EXPECT_EQ(scalar(*session,
                         "SELECT string_agg(codigo_empresa::text, ',') "
                         "FROM talmo.empresas_permitidas"),
                  "2");
        EXPECT_EQ(scalar(*session, "SELECT rolinherit FROM pg_roles WHERE rolname = session_user"),
                  "f");
    }
    m_database.reset(); // the database goes first: the role has rights nowhere else
    PgConnection(*server_test::adminUri()).execute("DROP ROLE \"" + role + "\"");
}

} // namespace

namespace {

// Needs no cluster: nothing listens on port 1.
TEST(ServerConnection, AFailureNamesTheServerDatabaseAndUserButNeverThePassword)
{
    try {
        platform::db::postgres::PgConnection("postgresql://gestor:segredo123@127.0.0.1:1/erp"
                                             "?connect_timeout=5");
        FAIL() << "connected to port 1";
    } catch (const platform::Error &e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("host 127.0.0.1, port 1, database erp, user gestor"), std::string::npos)
            << message;
        EXPECT_EQ(message.find("segredo123"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

} // namespace
