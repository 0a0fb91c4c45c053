#include "erpdb/postgres/CreateServerDatabase.h"

#include "erpdb/ErrorWording.h"
#include "erpdb/RolePassword.h"
#include "erpdb/Tables.h"
#include "erpdb/postgres/CopyDemoSink.h"
#include "erpdb/postgres/ServerSchemaSql.h"
#include "erpdb/postgres/ServerSql.h"
#include "platform/core/Error.h"
#include "platform/db/engines/postgres/PgConnection.h"
#include "platform/db/engines/postgres/PgLocation.h"
#include "platform/db/oracle/OracleError.h"

#include <cctype>

namespace erpdb::postgres {

namespace {

// The scripts of erpdb/postgres/sql/ that follow the tables, in the order they build on: the
// runtime library, then the ERP's routines and views, which use it.
constexpr const char *RuntimeScripts[]
    = { "runtime_core", "runtime_text", "runtime_session", "runtime_numbers", "runtime_dates" };
constexpr const char *RoutineScripts[] = { "routines", "views" };

using platform::db::postgres::PgLocation;
using platform::db::postgres::TextResult;

void refuseErpDatabase(PgConnection &db, const std::string &uri)
{
    const TextResult found
        = db.query("SELECT string_agg(nspname, ', ' ORDER BY nspname) FROM pg_namespace "
                   "WHERE nspname IN ('talmo', 'talmo_fin', 'talmo_fis', 'talmo_ger', "
                   "'talmo_mat', 'talmo_ora', 'talmo_sys')");
    if (!found.isNull(0, 0))
        throw platform::Error("The database (" + PgLocation::shown(uri)
                              + ") already has the ERP's schemas (" + found.text(0, 0)
                              + "): the ERP database is created only in an "
                                "empty database");
}

void createTables(PgConnection &db)
{
    for (const ErpTable &table : erpTables())
        if (!table.sessionScoped && !table.view)
            db.execute(createTableSql(table));
}

void storeFixedRows(PgConnection &db, const std::string &rolePassword)
{
    for (const auto &[code, message] : ErrorWording::standardMessages())
        db.query("INSERT INTO talmo.mensagem_erro (codigo, mensagem) VALUES ($1, $2)",
                 { code, message });
    // The ERP approves payments before they are made.
    db.execute("INSERT INTO talmo.config_talmo (aprovacao_pagamento) VALUES (1)");
    const RoleDigest digest = RolePassword::digestOf(rolePassword);
    db.query("INSERT INTO talmo_sys.role_password (role, salt, iterations, digest) "
             "VALUES ($1, decode($2, 'hex'), $3, decode($4, 'hex'))",
             { std::string(RolePassword::Role), digest.salt.toHex().toStdString(),
               std::to_string(digest.iterations), digest.digest.toHex().toStdString() });
}

void createKeysAndIndexes(PgConnection &db)
{
    for (const ErpTable &table : erpTables()) {
        if (table.sessionScoped || table.view)
            continue;
        if (const std::string sql = primaryKeySql(table); !sql.empty())
            db.execute(sql);
    }
    for (const ErpIndex &index : erpIndexes())
        db.execute(createIndexSql(index));
}

std::string upperCase(std::string name)
{
    for (char &c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

void createRuntimeLibrary(PgConnection &db)
{
    for (const char *script : RuntimeScripts)
        db.execute(serverSql(script));
}

namespace {

// The server's refusal, with the database it came from.
template<typename Steps> auto onServer(const std::string &uri, Steps &&steps)
{
    try {
        return steps();
    } catch (const platform::db::oracle::OracleError &error) {
        throw platform::Error("The database server refused to set up the ERP database ("
                              + PgLocation::shown(uri) + "): " + error.what());
    }
}

CreatedDatabase createOnServer(const std::string &uri, const DatabaseSetup &setup)
{
    CreatedDatabase created;
    PgConnection db(uri);
    refuseErpDatabase(db, uri);
    const std::string rolePassword = setup.rolePassword.empty()
        ? RolePassword::configured(&created.rolePasswordGenerated)
        : setup.rolePassword;
    // The role belongs to the cluster, not to this database: made before the transaction, so
    // that a database set up at the same time elsewhere does not wait for this one's load.
    db.execute(serverSql("role"));

    // One transaction: a failure leaves the database as empty as it was (closing the
    // connection rolls back).
    db.execute("BEGIN; SET LOCAL client_min_messages = warning; "
               "SET LOCAL maintenance_work_mem = '256MB'");
    db.execute(serverSql("schemas"));
    createTables(db);
    createRuntimeLibrary(db);
    for (const char *script : RoutineScripts)
        db.execute(serverSql(script));
    storeFixedRows(db, rolePassword);
    if (setup.demo) {
        CopyDemoSink sink(db);
        DemoData(sink, *setup.demo).generate(setup.progress);
        sink.finish();
    }
    createKeysAndIndexes(db);
    db.execute(serverSql("rights"));
    db.execute("COMMIT");
    db.execute("ANALYZE");
    return created;
}

} // namespace

CreatedDatabase createServerDatabase(const std::string &uri, const DatabaseSetup &setup)
{
    return onServer(uri, [&] { return createOnServer(uri, setup); });
}

void addServerUser(const std::string &uri, const std::string &name, const std::string &password)
{
    onServer(uri, [&] {
        PgConnection db(uri);
        const std::string role = upperCase(name);
        // The server keeps a SCRAM verifier, never the password itself.
        db.execute("CREATE ROLE " + db.identifier(role) + " LOGIN NOINHERIT PASSWORD "
                   + db.literal(db.passwordVerifier(role, password)) + " IN ROLE \"TALMO_USER\"");
    });
}

} // namespace erpdb::postgres
