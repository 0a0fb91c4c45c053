#pragma once

#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::sqlite::test {

// A database file in a folder of its own with a small catalog:
//   TALMO.PESSOA (ID NOT NULL and unique, NOME, VALOR, NASCIMENTO, FOTO): 1 Ana, 2 alberto, 3 Bruno
//   TALMO.CONTA (ID, PESSOA_ID, VALOR): two accounts of Ana, one of Bruno
//   TALMO.NUMEROS (N): 1 to 1000
//   TALMO.CADASTRO (CODIGO NOT NULL, on SQLite the row id as the ERP's numeric keys are, NOME):
//     1 Primeiro
//   TALMO.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER): per session
// and the stored routines of TALMO.PKG_TESTE: DOBRO(n) returns 2n, CONTA(n) counts its calls
// and returns n, FALHA raises ORA-20002, REGISTRA(n, text, date) records its arguments,
// ERRO raises ORA-20001, NLS_BRASIL sets Brazilian formats (as the ERP's
// TALMO.SET_NLS_PARAMETERS does: 1.234,56 and 31/12/2025). The role TALMO_USER takes the password RolePassword.
class TestDatabase
{
public:
    static constexpr const char *RolePassword = "senha-do-teste";

    TestDatabase();
    ~TestDatabase();

    SqliteServer &server() { return m_server; }
    const std::string &path() const { return m_path; }
    std::unique_ptr<SqliteSession> open(const std::string &user = "talmo");

    int functionCalls = 0;
    std::vector<std::vector<Value>> procedureCalls;

private:
    std::filesystem::path m_folder;
    std::string m_path;
    SqliteServer m_server;
};

// A value as a test reads it: NULL, numbers with '.', dates canonical, blobs as their size.
std::string text(const Value &value);
// Every row of a query: columns joined by '|', rows by ';'.
std::string rows(Session &session, std::string_view sql, const Binds &binds = {});
// The Oracle code of the error an action raises; 0 when it raises none.
int errorCode(const std::function<void()> &action);

} // namespace platform::db::sqlite::test
