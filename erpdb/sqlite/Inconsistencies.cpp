#include "erpdb/sqlite/Inconsistencies.h"

#include "erpdb/sqlite/RoutineStatements.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"

namespace erpdb {

using platform::db::sqlite::SqliteStatement;

namespace {

// Both tables are per session: their bare storage names find the connection's temporary
// tables (a database file made before the record was per session still holds a shared table
// of that name, which the temporary one hides).
const std::string RecordSql = "INSERT INTO \"TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                              "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                              "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
                              "DESCRICAO_ERRO FROM \"TALMO_FIS.INCONSISTENCIA_PENDENTE\" "
                              "ORDER BY rowid";
const std::string ResetSql = "DELETE FROM \"TALMO_FIS.INCONSISTENCIA_PENDENTE\"";

void run(sqlite3 *db, const std::string &sql)
{
    SqliteStatement statement(RoutineStatements::of(db), sql);
    while (statement.step()) { }
}

} // namespace

void Inconsistencies::record(sqlite3 *db)
{
    run(db, RecordSql);
}

void Inconsistencies::reset(sqlite3 *db)
{
    run(db, ResetSql);
}

} // namespace erpdb
