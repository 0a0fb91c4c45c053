/*
 * Opens a test session on whichever engine is selected and, for the server, builds the database
 * behind it on first use. On the server path open() asks serverUri() for an address; the first
 * such call creates a database and has createOnServer() fill it from the embedded database's
 * catalog. Later calls in the process get the same address, so sessions on the server share one
 * set of tables.
 */
#include "EngineTestDatabase.h"

#include "erpdb/Tables.h"
#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/postgres/ServerSchemaSql.h"
#include "erpdb/postgres/ServerSql.h"
#include "platform/db/OpenSession.h"
#include "support/server/ServerTestDatabase.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::db::session::test {

namespace {

std::string sourceText(const std::string &relativePath)
{
    std::ifstream file(std::string(TALMO_SOURCE_DIR "/") + relativePath);
    if (!file)
        throw std::runtime_error("cannot read " + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A table of the catalog as the ERP's tables are written for the server, so that it gets
// their names and types.
erpdb::ErpTable erpTable(const oracle::TableDef &table)
{
    erpdb::ErpTable erp { table.schema, table.name, {} };
    for (const oracle::ColumnDef &column : table.columns)
        erp.columns.push_back({ column.name, column.type,
                                column.nullable ? erpdb::ErpColumn::Role::Plain
                                                : erpdb::ErpColumn::Role::Required });
    return erp;
}

void createOnServer(platform::db::postgres::PgConnection &db, const oracle::Catalog &catalog)
{
    // SET LOCAL holds only inside a transaction, so BEGIN goes first in the same text, and the
    // setting ends at the COMMIT below.
    db.execute("BEGIN; SET LOCAL client_min_messages = warning");
    db.execute(erpdb::postgres::serverSql("schemas"));
    for (const oracle::TableDef &table : catalog.tables())
        if (!table.sessionScoped)
            db.execute(erpdb::postgres::createTableSql(erpTable(table)));
    erpdb::postgres::createRuntimeLibrary(db);
    db.execute(sourceText("tests/db/session/test_database.sql"));
    db.execute("COMMIT");
}

const std::string &serverUri(const oracle::Catalog &catalog)
{
    // The first call builds this static with its own catalog; later calls ignore their argument.
    // If the constructor throws, nothing is kept and the next call tries again.
    static const struct Database
    {
        server_test::ServerTestDatabase database;
        explicit Database(const oracle::Catalog &catalog)
        {
            createOnServer(*database.connect(), catalog);
        }
    } made(catalog);
    return made.database.uri();
}

} // namespace

bool EngineTestDatabase::available()
{
    return !server_test::serverEngineSelected() || server_test::adminUri().has_value();
}

std::unique_ptr<Session> EngineTestDatabase::open()
{
    // The embedded database is a member, so it exists on the server path too, where it supplies
    // the catalog and the server object passed on.
    if (server_test::serverEngineSelected())
        return platform::db::openSession(serverUri(m_embedded.server().catalog()), {},
                                         m_embedded.server());
    return m_embedded.open();
}

} // namespace platform::db::session::test
