#include "DbFixture.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dbtest {

using namespace platform::db;

DbFixture::DbFixture(int rows)
{
    oracle::TableDef pessoa{"APP", "PESSOA",
                            {{"CODIGO", oracle::DataType::Number, false},
                             {"NOME", oracle::DataType::Varchar2, true},
                             {"NASCIMENTO", oracle::DataType::Date, true}}};
    m_server.catalog().addTable(pessoa);
    m_session = sqlite::SqliteSession::open(path(), "tester", m_server,
                                            sqlite::SqliteSession::OpenMode::CreateIfMissing);
    exec("CREATE TABLE \"APP.PESSOA\" (CODIGO NUMERIC NOT NULL, NOME TEXT, NASCIMENTO TEXT)");
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
         + std::to_string(rows)
         + ") INSERT INTO \"APP.PESSOA\" SELECT i, 'Nome ' || i, '1990-01-0' || (i % 9 + 1) "
           "|| ' 00:00:00' FROM n");
}

std::string DbFixture::path() const
{
    return m_dir.filePath(QStringLiteral("test.db")).toStdString();
}

void DbFixture::exec(const std::string &sqliteSql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_session->sqlite(), sqliteSql.c_str(), nullptr, nullptr, &error)
        != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

} // namespace dbtest
