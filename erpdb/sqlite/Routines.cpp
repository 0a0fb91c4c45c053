#include "erpdb/Routines.h"

#include "erpdb/ErrorWording.h"
#include "erpdb/Inconsistencies.h"
#include "erpdb/OpenAmount.h"
#include "erpdb/RoutineStatements.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/EmbeddedSession.h"
#include "platform/db/engine/Statement.h"

#include <sqlite3.h>

namespace erpdb {

using platform::db::engine::DataType;
using platform::db::engine::NlsSettings;
using platform::db::engine::Server;
using platform::db::engine::EmbeddedSession;
using platform::db::engine::Statement;
using platform::db::engine::Value;
using platform::db::oracle::RoutineDef;
using Arguments = std::span<const Value>;

namespace {

const std::string MessageSql = "SELECT MENSAGEM FROM \"TALMO.MENSAGEM_ERRO\" WHERE CODIGO = ?1";

Value getCompany(EmbeddedSession &session, Arguments)
{
    return session.packageVariable(CompanyVariable);
}

void setCompany(EmbeddedSession &session, Arguments arguments)
{
    session.setPackageVariable(CompanyVariable, arguments[0]);
}

// The ERP works with Brazilian formats: 1.234,56 and 31/12/2025.
void setNlsParameters(EmbeddedSession &session, Arguments)
{
    NlsSettings &nls = session.nls();
    nls.decimalSeparator = ',';
    nls.groupSeparator = '.';
    nls.dateFormat = "DD/MM/YYYY";
}

Value errorMessage(EmbeddedSession &session, Arguments arguments)
{
    const Value &text = arguments[0];
    if (text.isNull)
        return Value::null(DataType::Varchar2);
    const auto lookup = [&](const std::string &code) -> std::optional<std::string> {
        Statement query(RoutineStatements::of(session.sqlite()), MessageSql);
        query.bind(1, Value::fromText(code));
        if (!query.step() || sqlite3_value_type(query.column(0)) == SQLITE_NULL)
            return std::nullopt;
        return std::string(reinterpret_cast<const char *>(sqlite3_value_text(query.column(0))));
    };
    return Value::fromText(ErrorWording::userMessage(text.text, lookup));
}

Value openAmount(EmbeddedSession &session, Arguments arguments)
{
    return OpenAmount::compute(session.sqlite(), arguments[0], arguments[1]);
}

void recordInconsistencies(EmbeddedSession &session, Arguments)
{
    Inconsistencies::record(session.sqlite());
}

void resetInconsistencies(EmbeddedSession &session, Arguments)
{
    Inconsistencies::reset(session.sqlite());
}

RoutineDef function(const char *schema, const char *package, const char *name,
                    std::vector<DataType> arguments, DataType result)
{
    const int required = int(arguments.size());
    return RoutineDef { schema, package, name, std::move(arguments), required, result, false };
}

RoutineDef procedure(const char *schema, const char *package, const char *name,
                     std::vector<DataType> arguments = {})
{
    const int required = int(arguments.size());
    return RoutineDef { schema,   package,           name, std::move(arguments),
                        required, DataType::Unknown, true };
}

} // namespace

void addRoutines(Server &server)
{
    constexpr DataType N = DataType::Number;
    constexpr DataType V = DataType::Varchar2;
    constexpr DataType D = DataType::Date;

    server.addFunction(function("TALMO", "PKG_TALMO", "GET_EMPRESA", {}, N), getCompany);
    server.addProcedure(procedure("TALMO", "PKG_TALMO", "SET_EMPRESA", { N }), setCompany);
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
