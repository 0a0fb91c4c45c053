#pragma once

#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace dbtest {

// A database file with one table, APP.PESSOA(CODIGO NUMBER, NOME VARCHAR2, NASCIMENTO DATE),
// holding the given number of rows (codes 1..n, names "Nome <n>"), and a session on it.
class DbFixture
{
public:
    explicit DbFixture(int rows = 3);

    platform::db::sqlite::SqliteServer &server() { return m_server; }
    platform::db::sqlite::SqliteSession &session() { return *m_session; }
    std::string path() const;
    // Runs plain SQLite text on the session's connection (fixture set-up only).
    void exec(const std::string &sqliteSql);

private:
    QTemporaryDir m_dir;
    platform::db::sqlite::SqliteServer m_server;
    std::unique_ptr<platform::db::sqlite::SqliteSession> m_session;
};

} // namespace dbtest
