#include "ErpTestDatabase.h"

#include "erpdb/Tables.h"
#include "erpdb/sqlite/ErpServer.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/Server.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::db::oracle::DataType;
using platform::db::oracle::OracleError;
using platform::db::oracle::TableDef;

const TableDef *table(const std::string &qualified)
{
    const std::size_t dot = qualified.find('.');
    return erpdb::server().catalog().findTable(qualified.substr(0, dot), qualified.substr(dot + 1));
}

// Every table and column that the system's statements read or write.
const std::vector<std::pair<std::string, std::vector<std::string>>> &readByTheSystem()
{
    static const std::vector<std::pair<std::string, std::vector<std::string>>> columns = {
        { "TALMO.TALMO_SESSION", { "NAME", "C_VALUE", "N_VALUE" } },
        { "TALMO.CLAUSULA_IN", { "CHAVE", "NUMERO", "DATA", "CARACTER" } },
        { "TALMO.EMPRESAS_PERMITIDAS", { "CODIGO_EMPRESA" } },
        { "TALMO.CONFIG_TALMO", { "APROVACAO_PAGAMENTO" } },
        { "TALMO.MENSAGEM_ERRO", { "CODIGO", "MENSAGEM" } },
        { "TALMO.USUARIO_EMPRESA", { "USUARIO", "CODIGO_EMPRESA" } },
        { "TALMO_FIS.EMPRESA", { "CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO" } },
        { "TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO",
          { "CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO" } },
        { "TALMO_FIN.ESPECIE_TITULO",
          { "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO" } },
        { "TALMO_FIN.ESPECIE_TITULO_USUARIO", { "ID_ESPECIE_TITULO", "USUARIO" } },
        { "TALMO_FIN.INDICE", { "CODIGO_INDICE", "DESCRICAO" } },
        { "TALMO_FIN.MOVIMENTO_INDICE", { "CODIGO_INDICE", "DATA", "VALOR" } },
        { "TALMO_GER.OBJETO_CUSTO", { "CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO" } },
        { "TALMO_GER.EMPENHO",
          { "CODIGO_EMPENHO", "DESCRICAO", "ATIVO", "TIPO_EMPENHO_FINANCEIRO",
            "CODIGO_GRUPO_EMPENHO" } },
        { "TALMO_MAT.FORNECEDOR", { "CODIGO_FORNECEDOR", "RAZAO_SOCIAL" } },
        { "TALMO_FIN.TITULO_PAGAR",
          { "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL",
            "SEQUENCIAL_ESPECIE_TITULO", "NUMERO_TITULO", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
            "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_CRIACAO", "DATA_BAIXA", "VALOR",
            "SITUACAO_APROVACAO", "CODIGO_INDICE" } },
        { "TALMO_FIN.CUSTO_TITULO_PAGAR",
          { "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "VALOR" } },
        { "TALMO_FIN.PAGAMENTO_TITULO", { "SEQUENCIAL_TITULO_PAGAR", "DATA", "VALOR_LIQUIDO" } },
        { "TALMO_FIN.PAGAMENTO_FATURA",
          { "SEQUENCIAL_TITULO_PAGAR", "DATA", "VALOR_LIQUIDO", "CODIGO_TIPO_BAIXA" } },
        { "TALMO_FIN.TIPO_BAIXA", { "CODIGO_TIPO_BAIXA", "TIPO" } },
        { "TALMO_FIN.CONVERSAO_TITULO_PAGAR", { "SEQUENCIAL_CONVERSAO", "DATA" } },
        { "TALMO_FIN.ITEM_CONVERSAO_PAGAR",
          { "SEQUENCIAL_CONVERSAO", "SEQUENCIAL_TITULO_ORIGEM" } },
    };
    return columns;
}

TEST(Catalog, HoldsEveryColumnTheSystemReads)
{
    for (const auto &[name, columns] : readByTheSystem()) {
        const TableDef *found = table(name);
        ASSERT_NE(found, nullptr) << name;
        for (const std::string &column : columns)
            EXPECT_NE(found->findColumn(column), nullptr) << name << "." << column;
    }
}

// Amounts, codes, keys and flags are NUMBER; DATA* DATE; names and textual codes VARCHAR2.
DataType expectedType(const std::string &table, const std::string &column)
{
    static const std::set<std::string> texts
        = { "RAZAO_SOCIAL", "DESCRICAO",      "NUMERO_TITULO",      "CODIGO_ESPECIE", "ESPECIE",
            "DOCUMENTO",    "DESCRICAO_ERRO", "SITUACAO_APROVACAO", "TIPO",           "USUARIO",
            "NAME",         "C_VALUE",        "CARACTER",           "MENSAGEM" };
    if (column == "LOGOTIPO")
        return DataType::Blob;
    if (column.rfind("DATA", 0) == 0)
        return DataType::Date;
    // Oracle's error codes are texts ('ORA-00001').
    if (texts.count(column) || (table == "MENSAGEM_ERRO" && column == "CODIGO"))
        return DataType::Varchar2;
    return DataType::Number;
}

TEST(Catalog, ColumnTypesFollowTheDatabaseRule)
{
    for (const TableDef &t : erpdb::server().catalog().tables())
        for (const auto &column : t.columns)
            EXPECT_EQ(column.type, expectedType(t.name, column.name))
                << t.storageName() << "." << column.name;
}

TEST(Catalog, SessionTablesAreScopedToTheSession)
{
    for (const char *name :
         { "TALMO.TALMO_SESSION", "TALMO.CLAUSULA_IN", "TALMO_FIS.INCONSISTENCIA_PENDENTE",
           "TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO" }) {
        ASSERT_NE(table(name), nullptr) << name;
        EXPECT_TRUE(table(name)->sessionScoped) << name;
    }
    EXPECT_TRUE(table("TALMO.EMPRESAS_PERMITIDAS")->view);
    EXPECT_FALSE(table("TALMO_FIN.TITULO_PAGAR")->sessionScoped);
}

TEST(Catalog, OnlyKeysAreRequired)
{
    EXPECT_FALSE(table("TALMO_FIN.TITULO_PAGAR")->findColumn("SEQUENCIAL_TITULO_PAGAR")->nullable);
    EXPECT_FALSE(
        table("TALMO_FIN.PAGAMENTO_TITULO")->findColumn("SEQUENCIAL_TITULO_PAGAR")->nullable);
    EXPECT_FALSE(table("TALMO.CLAUSULA_IN")->findColumn("CHAVE")->nullable);
    EXPECT_TRUE(table("TALMO_FIN.TITULO_PAGAR")->findColumn("CODIGO_INDICE")->nullable);
    EXPECT_TRUE(table("TALMO_FIN.CUSTO_TITULO_PAGAR")->findColumn("CODIGO_OBJETO_CUSTO")->nullable);
}

// An INSERT that names only a table's required columns always works: the others are nullable
// or defaulted.
TEST(Catalog, AnInsertNamingOnlyTheRequiredColumnsWorks)
{
    erpdb_tests::ErpTestDatabase db;
    for (const erpdb::ErpTable &t : erpdb::erpTables()) {
        if (t.view)
            continue;
        std::string names, values;
        for (const erpdb::ErpColumn &column : t.columns) {
            if (column.role == erpdb::ErpColumn::Role::Plain)
                continue;
            names += (names.empty() ? "" : ", ") + column.name;
            values += std::string(values.empty() ? "" : ", ")
                + (column.type == DataType::Number     ? "424242"
                       : column.type == DataType::Date ? "DATE '2026-01-01'"
                                                       : "'X'");
        }
        if (names.empty()) { // nothing required: name any column
            names = t.columns.front().name;
            values = "NULL";
        }
        const std::string sql
            = "insert into " + t.schema + "." + t.name + " (" + names + ") values (" + values + ")";
        EXPECT_NO_THROW(db.execute(sql)) << sql;
    }
    EXPECT_EQ(db.scalar("select situacao_aprovacao from talmo_fin.titulo_pagar "
                        "where sequencial_titulo_pagar = 424242")
                  .text,
              "N");
    EXPECT_EQ(db.scalar("select ativo from talmo_ger.objeto_custo "
                        "where codigo_objeto_custo = 424242")
                  .number,
              1);
}

TEST(Catalog, CompaniesGrantedToTheSessionUserAreItsAllowedCompanies)
{
    erpdb_tests::ErpTestDatabase db;
    db.execute("insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('TALMO', 1)");
    db.execute("insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('TALMO', 3)");
    db.execute("insert into talmo.usuario_empresa (usuario, codigo_empresa) values ('OUTRO', 2)");
    EXPECT_EQ(db.scalar("select sum(codigo_empresa) s from talmo.empresas_permitidas").number, 4);

    const auto other = db.openSession("outro");
    const auto cursor = other->execute("select codigo_empresa from talmo.empresas_permitidas");
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).number, 2);
    EXPECT_FALSE(cursor->next());
}

// The statement texts the system keeps in its source tree name no table or column the
// catalog lacks (ORA-00942, ORA-00904). Conditions that are not statements by themselves are
// left to the tests that use them.
TEST(Catalog, TheSystemsStatementTextsNameOnlyKnownObjects)
{
    const char *source = TALMO_SOURCE_DIR;
    erpdb_tests::ErpTestDatabase db;
    int checked = 0;
    for (const char *folder :
         { "/reports/payables_by_cost_object/sql", "/tests/acceptance/corpus" }) {
        const QDir dir(QString::fromUtf8(source) + QString::fromUtf8(folder));
        for (const QString &name : dir.entryList({ QStringLiteral("*.sql") }, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            std::string text = file.readAll().trimmed().toStdString();
            if (text.ends_with('\''))
                text += "TALMO')"; // the screen appends the user name and closes the condition
            try {
                db.session().translate(text, {});
                ++checked;
            } catch (const OracleError &error) {
                EXPECT_NE(error.code(), 942) << name.toStdString() << ": " << error.what();
                EXPECT_NE(error.code(), 904) << name.toStdString() << ": " << error.what();
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
