/*
 * Runs Oracle statements on a PostgreSQL server. execute() translates the text, replaces a
 * connection known to be lost, and then goes by the statement's kind: a query opens a PgCursor, a
 * write to a session table waits to travel, and the others run at once. The role and the package
 * state live on the server's side of a connection, so the session keeps copies of them, and
 * reconnect() puts them back after the set-up script. Cursors share ownership of the connection
 * they were opened on.
 */
#include "platform/db/engines/postgres/PgSession.h"

#include "platform/db/engines/postgres/PgConnection.h"
#include "platform/db/engines/postgres/PgCursor.h"
#include "platform/db/engines/postgres/PgSessionSetup.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/BindSet.h"
#include "platform/db/session/BlockStepError.h"
#include "platform/db/session/Server.h"
#include "platform/db/session/TranslationCache.h"

#include <libpq-fe.h>

#include <cctype>

namespace platform::db::postgres {

using oracle::OracleError;
using oracle::Translation;
using session::BindSet;
using values::Value;

namespace {

std::string upperCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The values follow the order of the slots; a slot listed twice gives its value twice.
std::vector<Value> paramsOf(const std::vector<std::string> &slots, const BindSet &binds)
{
    std::vector<Value> params;
    params.reserve(slots.size());
    for (const std::string &slot : slots)
        params.push_back(binds.value(slot));
    return params;
}

std::int64_t rowsOf(const PgResult &result)
{
    const char *count = PQcmdTuples(result.get());
    // libpq gives an empty string for a command that reports no count, which is taken as 0.
    return count && *count ? std::stoll(count) : 0;
}

std::vector<std::uint8_t> bytesOf(const PgResult &result, int column)
{
    // Reads row 0, so the caller must know that there is one. The unescaped buffer is libpq's, so
    // its bytes are copied before it is freed; a null buffer gives an empty vector.
    std::size_t size = 0;
    unsigned char *bytes = PQunescapeBytea(
        reinterpret_cast<const unsigned char *>(PQgetvalue(result.get(), 0, column)), &size);
    std::vector<std::uint8_t> out(bytes, bytes + (bytes ? size : 0));
    PQfreemem(bytes);
    return out;
}

} // namespace

PgSession::PgSession(Login login, const session::Server &server)
    : m_login(std::move(login))
    , m_server(server)
    , m_translations(std::make_unique<session::TranslationCache>(
          oracle::Translator(server.catalog(), oracle::Dialect::Postgres)))
{
    connect();
    // Taken from the connection, not from m_login, whose user may be empty when the URI or libpq's
    // own sources name it.
    m_user = upperCase(m_connection->loginUser());
}

void PgSession::connect()
{
    if (m_connection)
        m_earlierTraffic = m_earlierTraffic + m_connection->traffic();
    m_connection = std::make_shared<PgConnection>(m_login.uri, m_login.user, m_login.password);
    // The handler is looked up at each call, so one set later takes effect without touching the
    // connection.
    m_connection->setWaitHook([this](std::chrono::milliseconds waited) {
        if (const WaitHandler &handler = waitHandler())
            handler(*this, waited);
    });
}

void PgSession::interrupt()
{
    // This only asks for the stop; the statement under way then ends with its own error.
    m_connection->requestCancel();
}

PgSession::~PgSession()
{
    // The hook points to this session, so it must be gone before the session is.
    m_connection->setWaitHook({}); // cursors may keep the connection a little longer
}

std::unique_ptr<PgSession> PgSession::open(const std::string &uri, const std::string &user,
                                           const std::string &password,
                                           const session::Server &server)
{
    std::unique_ptr<PgSession> session(new PgSession({ uri, user, password }, server));
    // If the set-up throws, the session is destroyed here and the caller never gets one half
    // prepared.
    session->configure();
    return session;
}

// The order matters: the script prepares the new connection, the role is then checked and taken
// again, and the saved state goes last so that neither can overwrite it.
void PgSession::reconnect()
{
    connect();
    configure();
    if (!m_role.empty())
        takeRole(m_role, m_rolePassword);
    // Entry i was read from column i of stateSql() and is written back under StateNames[i], so the
    // two lists must keep the same order. An empty entry, which also stands for NULL, is not
    // restored.
    for (std::size_t i = 0; i < m_state.size(); ++i)
        if (!m_state[i].empty())
            m_connection->runLater(
                "SELECT set_config($1, $2, false)",
                { Value::fromText(PgSessionSetup::StateNames[i]), Value::fromText(m_state[i]) });
    // Sends the settings together, so that one that fails is reported here and not by the caller's
    // next statement.
    m_connection->flush();
}

// Reads the package state and NLS settings a block may have changed, to restore them on a new
// connection.
void PgSession::keepState()
{
    const PgResult state = m_connection->run(PgSessionSetup::stateSql());
    m_state.clear();
    for (int column = 0; column < PQnfields(state.get()); ++column)
        m_state.emplace_back(
            PQgetisnull(state.get(), 0, column) ? "" : PQgetvalue(state.get(), 0, column));
}

void PgSession::configure()
{
    m_connection->execute(PgSessionSetup::script(m_server.catalog()));
    const PgResult check = m_connection->run(PgSessionSetup::CheckSql);
    // The check must give one row with "t", the server's text for true; anything else is taken as
    // a missing schema.
    if (PQntuples(check.get()) != 1 || *PQgetvalue(check.get(), 0, 0) != 't')
        throw OracleError(942,
                          "table or view does not exist: the database holds no ERP "
                          "schema (create it with talmo db init)");
}

session::Traffic PgSession::traffic() const
{
    return m_earlierTraffic + m_connection->traffic();
}

void PgSession::setClockOffset(std::chrono::seconds offset)
{
    // The false makes the setting last for the session. With true it would end with the
    // transaction, and here that is this one statement.
    m_connection->run("SELECT set_config('talmo.clock_offset', $1, false)",
                      { Value::fromText(std::to_string(offset.count())) });
    keepState();
}

std::unique_ptr<session::Cursor> PgSession::execute(std::string_view oracleSql,
                                                    const session::Binds &binds)
{
    const BindSet bindSet(binds);
    const std::shared_ptr<const Translation> translation
        = m_translations->translate(oracleSql, bindSet);
    // A loss is noticed by the statement that runs into it, which throws and is not repeated; the
    // next call comes through here and gets a new connection.
    if (!m_connection->isConnected())
        reconnect();
    switch (translation->kind) {
    case Translation::Kind::Select:
        return std::make_unique<PgCursor>(m_connection, translation,
                                          paramsOf(translation->binds, bindSet));
    case Translation::Kind::SetRole:
        setRole(*translation);
        return std::make_unique<PgCursor>();
    case Translation::Kind::Insert:
    case Translation::Kind::Update:
    case Translation::Kind::Delete:
        // Nobody else sees the session's own tables, so a write there can wait to travel with
        // the statement that reads them (a report fills its lists, then opens its query).
        if (translation->writesSessionTable)
            return std::make_unique<PgCursor>(
                m_connection,
                m_connection->runLater(translation->sql, paramsOf(translation->binds, bindSet)));
        return std::make_unique<PgCursor>(runStatement(*translation, bindSet));
    // Blocks, COMMIT and ROLLBACK come this way.
    default:
        return std::make_unique<PgCursor>(runStatement(*translation, bindSet));
    }
}

// Serves execute() and also the steps of a block, so a block may hold further blocks, through
// runBlock().
std::int64_t PgSession::runStatement(const Translation &translation, const BindSet &binds)
{
    switch (translation.kind) {
    case Translation::Kind::Insert:
    case Translation::Kind::Update:
    case Translation::Kind::Delete:
        return rowsOf(m_connection->run(translation.sql, paramsOf(translation.binds, binds)));
    case Translation::Kind::Block:
        return runBlock(translation, binds);
    case Translation::Kind::Commit:
    case Translation::Kind::Rollback:
        // COMMIT and ROLLBACK make the same call, because statements outside a block commit on
        // their own.
        m_connection->endTransaction();
        return 0;
    case Translation::Kind::Select:
    case Translation::Kind::SetRole:
        break;
    }
    // Reached by a SELECT or SET ROLE as a step of a block; execute() handles both itself when
    // they stand alone.
    throw session::blockStepError();
}

// An anonymous block is atomic, as in Oracle: when one of its steps fails, the steps before it
// are undone.
std::int64_t PgSession::runBlock(const Translation &translation, const BindSet &binds)
{
    std::int64_t rows = 0;
    m_connection->atomically([&] {
        // A step is either a statement, whose rows count, or a call to run its argumentsSql, which
        // adds none. Steps that update 3 rows and delete 2 give 5.
        for (const oracle::BlockStep &step : translation.steps) {
            if (step.statement)
                rows += runStatement(*step.statement, binds);
            else
                m_connection->run(step.argumentsSql, paramsOf(step.binds, binds));
        }
    });
    // Read once the block's transaction has ended. When the block throws, this is skipped and the
    // state kept earlier stays.
    keepState();
    return rows;
}

// The server has no password-protected roles: the password is checked here against the
// digest the database keeps, and only then does the session take the role. On the server the
// real guard is the login and its membership in the role.
void PgSession::setRole(const Translation &translation)
{
    const std::string role = upperCase(translation.role);
    takeRole(role, translation.password);
    // Remembered only after takeRole() has succeeded, so a refused role is not tried again at a
    // reconnect. The password is kept because that check needs it again.
    m_role = role;
    m_rolePassword = translation.password;
}

void PgSession::takeRole(const std::string &role, const std::string &password)
{
    const PgResult digest
        = m_connection->run(PgSessionSetup::RoleDigestSql, { Value::fromText(role) });
    session::RoleDigest stored;
    // Without exactly one row the digest stays empty, and the test below refuses that. An unknown
    // role and a wrong password therefore give the same error, as does a server without a
    // matchesRoleDigest function.
    if (PQntuples(digest.get()) == 1) {
        stored.salt = bytesOf(digest, 0);
        stored.iterations = std::atoi(PQgetvalue(digest.get(), 0, 1));
        stored.digest = bytesOf(digest, 2);
    }
    if (stored.digest.empty() || !m_server.matchesRoleDigest
        || !m_server.matchesRoleDigest(stored, password))
        throw OracleError(1979, "missing or invalid password for role '" + role + "'");
    try {
        // SET ROLE takes no parameters, so the name goes into the text as a quoted identifier with
        // its quotes doubled: A"B becomes "A""B".
        std::string quoted = "\"";
        for (char c : role)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        m_connection->run("SET ROLE " + quoted + '"');
    } catch (const OracleError &) {
        throw OracleError(1924, "role '" + role + "' not granted or does not exist");
    }
}

} // namespace platform::db::postgres
