/*
 * Implements the ERP's stored routines as native functions and registers them on the embedded
 * server. Each receives the session and its arguments; functions return a Value, procedures return
 * nothing. State lives in the session, as the company variable and the NLS settings, or in its
 * database, so the functions here keep none of their own. Amounts and inconsistencies are
 * delegated to their own classes.
 */
#include "erpdb/sqlite/Routines.h"

#include "erpdb/ErrorWording.h"
#include "erpdb/sqlite/Inconsistencies.h"
#include "erpdb/sqlite/OpenAmount.h"
#include "erpdb/sqlite/RoutineStatements.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace erpdb {

using platform::db::oracle::RoutineDef;
using platform::db::sqlite::SqliteServer;
using platform::db::sqlite::SqliteSession;
using platform::db::sqlite::SqliteStatement;
using platform::db::values::DataType;
using platform::db::values::NlsSettings;
using platform::db::values::Value;
using Arguments = std::span<const Value>;

namespace {

const std::string MessageSql = "SELECT MENSAGEM FROM \"TALMO.MENSAGEM_ERRO\" WHERE CODIGO = ?1";

Value getCompany(SqliteSession &session, Arguments)
{
    // Until SET_EMPRESA runs, this gives the 0 that the server stores when the session opens.
    return session.packageVariable(CompanyVariable);
}

void setCompany(SqliteSession &session, Arguments arguments)
{
    // The number is stored unchecked, so a NULL or an unknown company is kept as given.
    session.setPackageVariable(CompanyVariable, arguments[0]);
}

// The ERP works with Brazilian formats: 1.234,56 and 31/12/2025.
void setNlsParameters(SqliteSession &session, Arguments)
{
    // A reference, so the assignments below change the session's own settings.
    NlsSettings &nls = session.nls();
    nls.decimalSeparator = ',';
    nls.groupSeparator = '.';
    nls.dateFormat = "DD/MM/YYYY";
}

Value errorMessage(SqliteSession &session, Arguments arguments)
{
    const Value &text = arguments[0];
    if (text.isNull)
        return Value::null(DataType::Varchar2);
    // ErrorWording calls this back with a code to find its wording. A missing row and a NULL
    // message both give nullopt, so the two cases look the same to it.
    const auto lookup = [&](const std::string &code) -> std::optional<std::string> {
        SqliteStatement query(RoutineStatements::of(session.sqlite()), MessageSql);
        query.bind(1, Value::fromText(code));
        if (!query.step() || sqlite3_value_type(query.column(0)) == SQLITE_NULL)
            return std::nullopt;
        // The text belongs to SQLite and lasts only as long as the statement's current row, so it
        // is copied before the statement goes out of scope.
        return std::string(reinterpret_cast<const char *>(sqlite3_value_text(query.column(0))));
    };
    return Value::fromText(ErrorWording::userMessage(text.text, lookup));
}

Value openAmount(SqliteSession &session, Arguments arguments)
{
    return OpenAmount::compute(session.sqlite(), arguments[0], arguments[1]);
}

void recordInconsistencies(SqliteSession &session, Arguments)
{
    Inconsistencies::record(session.sqlite());
}

void resetInconsistencies(SqliteSession &session, Arguments)
{
    Inconsistencies::reset(session.sqlite());
}

RoutineDef function(const char *schema, const char *package, const char *name,
                    std::vector<DataType> arguments, DataType result)
{
    // Counted before the vector is moved into the definition. Every argument is required, so
    // VALOR_ABERTO with { N, D } requires 2.
    const int required = int(arguments.size());
    return RoutineDef { schema, package, name, std::move(arguments), required, result, false };
}

RoutineDef procedure(const char *schema, const char *package, const char *name,
                     std::vector<DataType> arguments = {})
{
    const int required = int(arguments.size());
    // A procedure has no result, hence the Unknown type; the last field is true here and false for
    // functions.
    return RoutineDef { schema,   package,           name, std::move(arguments),
                        required, DataType::Unknown, true };
}

} // namespace

// The argument lists declared here must match what the native functions read: they index their
// arguments without checking the count.
void addRoutines(SqliteServer &server)
{
    constexpr DataType N = DataType::Number;
    constexpr DataType V = DataType::Varchar2;
    constexpr DataType D = DataType::Date;

    server.addFunction(function("TALMO", "PKG_TALMO", "GET_EMPRESA", {}, N), getCompany);
    server.addProcedure(procedure("TALMO", "PKG_TALMO", "SET_EMPRESA", { N }), setCompany);
    // The empty package name marks a routine that stands directly in its schema.
    server.addProcedure(procedure("TALMO", "", "SET_NLS_PARAMETERS"), setNlsParameters);
    server.addFunction(function("TALMO", "PKG_ERRO", "MENSAGEM_ERRO", { V }, V), errorMessage);
    server.addFunction(function("TALMO_FIN", "PKG_TITULO_PAGAR", "VALOR_ABERTO", { N, D }, N),
                       openAmount);
    server.addProcedure(
        procedure("TALMO_FIS", "PKG_INCONSISTENCIA_CONTABIL", "GRAVA_INCONSISTENCIA"),
        recordInconsistencies);
    server.addProcedure(
        procedure("TALMO_FIS", "PKG_INCONSISTENCIA_CONTABIL", "ZERA_INCONSISTENCIA"),
        resetInconsistencies);
}

} // namespace erpdb
