/*
 * Builds the SQLite database that engine tests run against and turns results into text they can
 * compare. The constructor first fills the server's catalog and routines, then opens a session
 * that creates the file and writes the permanent tables and rows through the raw SQLite handle.
 * Tests open their own sessions on the same path and server. Two routine handlers write into
 * public members of the fixture, so it has to outlive the sessions that call them. The folder is
 * removed when the fixture goes.
 */
#include "TestDatabase.h"

#include "platform/db/engines/sqlite/SqliteTables.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Decimal.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace platform::db::sqlite::test {

using namespace values;

using oracle::ColumnDef;
using oracle::OracleError;
using oracle::RoutineDef;
using oracle::TableDef;

namespace {

// Runs one or several statements separated by semicolons. SQLite stops at the first that fails,
// and the exception then ends the set-up.
void exec(sqlite3 *db, const std::string &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the buffer is freed, since SQLite owns that allocation; the null check
        // matters because a std::string cannot be built from a null pointer.
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("test set-up failed: " + text);
    }
}

// The process id keeps test programs running side by side apart, and the counter keeps databases
// of one process apart: the first folder ends in -0, the next in -1.
std::filesystem::path newFolder()
{
    // Atomic, so two threads building a database at once still draw different numbers.
    static std::atomic<int> counter { 0 };
    const auto folder = std::filesystem::temp_directory_path()
        / ("talmo-engine-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

// Describes a routine of TALMO.PKG_TESTE whose arguments are all required. Procedures pass
// DataType::Unknown as the return type.
RoutineDef routine(const char *name, std::vector<DataType> arguments, DataType returns)
{
    RoutineDef def;
    def.schema = "TALMO";
    def.package = "PKG_TESTE";
    def.name = name;
    // Has to be read before the next line moves the vector away; DOBRO, with one argument type,
    // gets 1 here.
    def.requiredArguments = static_cast<int>(arguments.size());
    def.argumentTypes = std::move(arguments);
    def.returnType = returns;
    return def;
}

} // namespace

// m_path is built from m_folder, which works because the header declares the folder first; members
// are initialised in declaration order whatever the order written here.
TestDatabase::TestDatabase()
    : m_folder(newFolder())
    , m_path((m_folder / "test.db").string())
{
    oracle::Catalog &catalog = m_server.catalog();
    // The INSERT at the end names no columns, so its values rely on this column order; a column
    // added or moved here needs the rows changed too.
    catalog.addTable(TableDef { "TALMO",
                                "PESSOA",
                                { { "ID", DataType::Number, false },
                                  { "NOME", DataType::Varchar2 },
                                  { "VALOR", DataType::Number },
                                  { "NASCIMENTO", DataType::Date },
                                  { "FOTO", DataType::Blob } } });
    catalog.addTable(TableDef { "TALMO",
                                "CONTA",
                                { { "ID", DataType::Number },
                                  { "PESSOA_ID", DataType::Number },
                                  { "VALOR", DataType::Number } } });
    catalog.addTable(TableDef { "TALMO", "NUMEROS", { { "N", DataType::Number } } });
    catalog.addTable(
        TableDef { "TALMO",
                   "CADASTRO",
                   { { "CODIGO", DataType::Number, false }, { "NOME", DataType::Varchar2 } } });
    TableDef clausulaIn { "TALMO",
                          "CLAUSULA_IN",
                          { { "CHAVE", DataType::Number },
                            { "NUMERO", DataType::Number },
                            { "DATA", DataType::Date },
                            { "CARACTER", DataType::Varchar2 } } };
    // Makes the loop further down skip this table, so the set-up writes no permanent form of it to
    // the file.
    clausulaIn.sessionScoped = true;
    catalog.addTable(clausulaIn);

    m_server.addFunction(routine("DOBRO", { DataType::Number }, DataType::Number),
                         [](SqliteSession &, std::span<const Value> arguments) {
                             // as PL/SQL's n * 2: NULL for NULL
                             return arguments[0].isNull ? Value::null(DataType::Number)
                                                        : Value::fromNumber(arguments[0].number * 2);
                         });
    m_server.addFunction(routine("CONTA", { DataType::Number }, DataType::Number),
                         [this](SqliteSession &, std::span<const Value> arguments) {
                             // Lets a test see how often the engine really evaluated the call, for
                             // instance once per row or once per statement.
                             ++functionCalls;
                             return arguments[0];
                         });
    // The return type is spelled out because the body only throws; left to deduction it would be
    // void and not fit a function that returns a Value.
    m_server.addFunction(routine("FALHA", {}, DataType::Number),
                         [](SqliteSession &, std::span<const Value>) -> Value {
                             throw OracleError(20002, "Falha de teste");
                         });
    m_server.addProcedure(routine("REGISTRA",
                                  { DataType::Number, DataType::Varchar2, DataType::Date },
                                  DataType::Unknown),
                          [this](SqliteSession &, std::span<const Value> arguments) {
                              // Copies the arguments into a vector of their own, because the span
                              // only views storage that belongs to the caller.
                              procedureCalls.emplace_back(arguments.begin(), arguments.end());
                          });
    m_server.addProcedure(
        routine("ERRO", {}, DataType::Unknown),
        [](SqliteSession &, std::span<const Value>) { throw OracleError(20001, "Erro de teste"); });
    m_server.addProcedure(routine("NLS_BRASIL", {}, DataType::Unknown),
                          [](SqliteSession &session, std::span<const Value>) {
                              // Changes the settings of the session that made the call, not of the
                              // server, so a test can compare it with another session.
                              session.nls() = NlsSettings { ',', '.', "DD/MM/YYYY" };
                          });
    m_server.checkRole = [](SqliteSession &, const std::string &role, const std::string &password) {
        return role == "TALMO_USER" && password == RolePassword;
    };

    // The permanent tables and their rows, written as the database's set-up would.
    const std::unique_ptr<SqliteSession> setup
        = SqliteSession::open(m_path, "talmo", m_server, SqliteSession::OpenMode::CreateIfMissing);
    // Borrowed from the set-up session and valid only while that lives, which is until the
    // constructor returns.
    sqlite3 *db = setup->sqlite();
    // A single numeric key as the ERP's tables have it: SQLite's row id, which would number a
    // NULL key itself. Created first, so that the catalog's plain form below is skipped.
    exec(db, "CREATE TABLE \"TALMO.CADASTRO\" (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME TEXT)");
    for (const TableDef &table : catalog.tables())
        if (!table.sessionScoped)
            exec(db, createTableStatement(table));
    // The quoted names hold schema and table as one SQLite identifier, dot included. The index is
    // what makes PESSOA.ID unique. Dates are stored as text in the form 'YYYY-MM-DD HH:MM:SS'. The
    // recursive query starts at 1 and adds a row while v < 1000, so 999 yields the last one, 1000.
    exec(db,
         "CREATE UNIQUE INDEX \"TALMO.PESSOA_PK\" ON \"TALMO.PESSOA\" (ID);"
         "INSERT INTO \"TALMO.PESSOA\" VALUES"
         " (1, 'Ana', 10.5, '1990-05-15 00:00:00', NULL),"
         " (2, 'alberto', NULL, NULL, NULL),"
         " (3, 'Bruno', 30, '1985-12-01 08:30:00', x'0102');"
         "INSERT INTO \"TALMO.CONTA\" VALUES (1, 1, 100), (2, 1, 50), (3, 3, 70);"
         "INSERT INTO \"TALMO.CADASTRO\" VALUES (1, 'Primeiro');"
         "INSERT INTO \"TALMO.NUMEROS\" WITH RECURSIVE n(v) AS"
         " (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 1000) SELECT v FROM n;");
}

// Uses the overload that reports through an error code, so that a folder that cannot be removed
// does not throw out of a destructor.
TestDatabase::~TestDatabase()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

// Each call gives a separate session on the same file, sharing this fixture's catalog and
// routines; the caller owns it.
std::unique_ptr<SqliteSession> TestDatabase::open(const std::string &user)
{
    return SqliteSession::open(m_path, user, m_server);
}

std::string text(const Value &value)
{
    // Tested before the type, since a NULL still carries one: Value::null(DataType::Number) would
    // otherwise be printed as a number.
    if (value.isNull)
        return "NULL";
    switch (value.type) {
    case DataType::Number:
        // The separator is fixed, so expected texts stay the same after a session has called
        // NLS_BRASIL.
        return value.decimal().toText('.');
    case DataType::Blob:
        return "<" + std::to_string(value.bytes.size()) + " bytes>";
    default:
        return value.text;
    }
}

// Selecting NOME and VALOR for the first two people in order of ID gives "Ana|10.5;alberto|NULL".
// A query without rows gives an empty string.
std::string rows(Session &session, std::string_view sql, const Binds &binds)
{
    const std::unique_ptr<Cursor> cursor = session.execute(sql, binds);
    std::string result;
    for (bool first = true; cursor->next(); first = false) {
        if (!first)
            result += ';';
        for (std::size_t i = 0; i < cursor->columns().size(); ++i)
            result += (i ? "|" : "") + text(cursor->value(static_cast<int>(i)));
    }
    return result;
}

// Only OracleError is turned into a number; any other exception passes through and fails the test
// that called this.
int errorCode(const std::function<void()> &action)
{
    try {
        action();
    } catch (const OracleError &error) {
        return error.code();
    }
    return 0;
}

} // namespace platform::db::sqlite::test
