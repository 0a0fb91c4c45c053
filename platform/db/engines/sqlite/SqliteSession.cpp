#include "platform/db/engines/sqlite/SqliteSession.h"

#include "platform/db/engines/sqlite/SqliteCursor.h"
#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"
#include "platform/db/engines/sqlite/SqliteTables.h"
#include "platform/db/engines/sqlite/StatementCache.h"
#include "platform/db/engines/sqlite/functions/DateFunctions.h"
#include "platform/db/engines/sqlite/functions/ErrorFunctions.h"
#include "platform/db/engines/sqlite/functions/GreatestLeastFunctions.h"
#include "platform/db/engines/sqlite/functions/ListaggFunction.h"
#include "platform/db/engines/sqlite/functions/NumberFunctions.h"
#include "platform/db/engines/sqlite/functions/NumberMathSqlFunctions.h"
#include "platform/db/engines/sqlite/functions/NvlFunction.h"
#include "platform/db/engines/sqlite/functions/SqlValues.h"
#include "platform/db/engines/sqlite/functions/StoredRoutines.h"
#include "platform/db/engines/sqlite/functions/TextSqlFunctions.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/session/BindSet.h"
#include "platform/db/session/BlockStepError.h"
#include "platform/db/session/TranslationCache.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <limits>
#include <unordered_map>
#include <utility>

namespace platform::db::sqlite {

using oracle::OracleError;
using oracle::Translation;

namespace {

// How long a statement waits for another connection's write lock before ORA-00054.
constexpr int BusyTimeoutMilliseconds = 5000;
// How often a long statement gives the wait handler its turn: SQLite's progress callback every
// so many virtual machine instructions (well under a millisecond), the handler every slice,
// as the server engine's waits call it.
constexpr int ProgressInstructions = 10000;
constexpr std::chrono::milliseconds WaitSlice { 50 };

OracleError cannotResolve()
{
    return OracleError(12154, "TNS:could not resolve the connect identifier specified");
}

void exec(sqlite3 *db, const std::string &sql)
{
    checkSqlite(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

// An anonymous block is atomic, as in Oracle: when one of its steps fails, the steps before it
// are undone. A COMMIT inside the block ends the savepoint with everything else.
class BlockSavepoint
{
public:
    explicit BlockSavepoint(sqlite3 *db)
        : m_db(db)
    {
        exec(m_db, "SAVEPOINT ora_block");
    }
    ~BlockSavepoint()
    {
        // On the way out of a failure: the step's error is already being thrown, and a failed
        // undo has nothing better to report, so these two results are left unchecked.
        if (!m_released && !sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK TO ora_block", nullptr, nullptr, nullptr);
            sqlite3_exec(m_db, "RELEASE ora_block", nullptr, nullptr, nullptr);
        }
    }
    BlockSavepoint(const BlockSavepoint &) = delete;
    BlockSavepoint &operator=(const BlockSavepoint &) = delete;

    void release()
    {
        m_released = true;
        if (!sqlite3_get_autocommit(m_db))
            exec(m_db, "RELEASE ora_block");
    }

private:
    sqlite3 *m_db;
    bool m_released = false;
};

std::string upperCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

SqliteSession::SqliteSession(sqlite3 *db, std::string user, const SqliteServer &server)
    : m_db(db)
    , m_user(std::move(user))
    , m_server(server)
    , m_translations(std::make_unique<TranslationCache>(oracle::Translator(server.catalog())))
    , m_statements(std::make_shared<StatementCache>(db))
{
    sqlite3_progress_handler(m_db, ProgressInstructions, &SqliteSession::progress, this);
}

// A long statement gives the wait handler its turns, as a server's wait does: the windows
// paint, and the user may stop it (interrupt()).
int SqliteSession::progress(void *session)
{
    const WaitHandler &handler = waitHandler();
    const std::optional<std::uint64_t> step = SqliteStatement::stepUnderWay();
    if (!handler || !step)
        return 0;
    auto &self = *static_cast<SqliteSession *>(session);
    const auto now = std::chrono::steady_clock::now();
    // A step's first callback stands for its start: it comes within ProgressInstructions of it.
    if (std::exchange(self.m_progressStep, *step) != *step)
        self.m_stepStarted = now;
    if (now - self.m_lastWaitCall < WaitSlice)
        return 0;
    self.m_lastWaitCall = now;
    handler(self, std::chrono::duration_cast<std::chrono::milliseconds>(now - self.m_stepStarted));
    return 0;
}

SqliteSession::~SqliteSession()
{
    if (m_opened && m_server.onSessionClose) {
        // A destructor cannot report: a routine that fails to let go of its statements leaves
        // them to SQLite, which closes the connection once they are finalized.
        try {
            m_server.onSessionClose(*this);
        } catch (const std::exception &) {
        }
    }
    // Idle statements go now; a cursor still open keeps its own until it goes, and SQLite
    // closes the connection after the last one.
    m_statements.reset();
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr); // a cursor kept longer steps alone
    sqlite3_close_v2(m_db);
}

std::unique_ptr<SqliteSession> SqliteSession::open(const std::string &path, const std::string &user,
                                                   const SqliteServer &server, OpenMode mode)
{
    sqlite3 *db = nullptr;
    const int flags
        = SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw cannotResolve();
    }
    std::unique_ptr<SqliteSession> session(new SqliteSession(db, upperCase(user), server));
    session->configure();
    return session;
}

void SqliteSession::configure()
{
    sqlite3_extended_result_codes(m_db, 1);
    checkSqlite(m_db, sqlite3_busy_timeout(m_db, BusyTimeoutMilliseconds));
    // The first statement reads the file: one that is not a database fails here.
    const int rc = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CANTOPEN)
        throw cannotResolve();
    checkSqlite(m_db, rc);
    // Oracle's LIKE is case sensitive. A sort or a materialised subquery larger than the page
    // cache goes to a temporary file, so a query's memory does not grow with its rows; the
    // per-session tables live in memory of their own.
    exec(m_db, "PRAGMA synchronous=NORMAL; PRAGMA temp_store=FILE; PRAGMA case_sensitive_like=ON");
    exec(m_db, "ATTACH DATABASE ':memory:' AS " + std::string(oracle::EmbeddedSessionSchema));

    // As deep and as long as this SQLite was built to allow: the defaults are lower.
    sqlite3_limit(m_db, SQLITE_LIMIT_EXPR_DEPTH, std::numeric_limits<int>::max());
    sqlite3_limit(m_db, SQLITE_LIMIT_COMPOUND_SELECT, std::numeric_limits<int>::max());

    registerNumberFunctions(m_db, *this);
    registerNumberMathFunctions(m_db, *this);
    registerGreatestLeastFunctions(m_db, *this);
    registerNvlFunction(m_db, *this);
    registerListaggFunction(m_db, *this);
    registerDateFunctions(m_db, *this);
    registerTextFunctions(m_db, *this);
    registerErrorFunctions(m_db);
    registerStoredFunctions(m_db, *this);
    for (const oracle::TableDef &table : m_server.catalog().tables())
        if (table.sessionScoped && !table.view)
            exec(m_db, createTableStatement(table, oracle::EmbeddedSessionSchema));
    if (m_server.onSessionOpen)
        m_server.onSessionOpen(*this);
    m_opened = true;
}

std::string SqliteSession::sysdate() const
{
    const auto now = std::chrono::system_clock::now() + m_clockOffset;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    return values::toCanonical({ local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                 local.tm_hour, local.tm_min, local.tm_sec });
}

Value SqliteSession::packageVariable(const std::string &name) const
{
    const auto found = m_packageVariables.find(name);
    return found == m_packageVariables.end() ? Value::null() : found->second;
}

void SqliteSession::setPackageVariable(const std::string &name, Value value)
{
    m_packageVariables[name] = std::move(value);
}

std::shared_ptr<const Translation> SqliteSession::translate(std::string_view oracleSql,
                                                            const Binds &binds)
{
    return m_translations->translate(oracleSql, BindSet(binds));
}

std::unique_ptr<Cursor> SqliteSession::execute(std::string_view oracleSql, const Binds &binds)
{
    ++m_traffic.statements;
    const BindSet bindSet(binds);
    const std::shared_ptr<const Translation> translation
        = m_translations->translate(oracleSql, bindSet);
    switch (translation->kind) {
    case Translation::Kind::Select: {
        auto statement = std::make_unique<SqliteStatement>(m_statements, translation->sql);
        statement->bindSlots(bindSet, translation->binds);
        return std::make_unique<SqliteCursor>(translation, std::move(statement), *this);
    }
    case Translation::Kind::SetRole:
        checkRole(translation->role, translation->password);
        return std::make_unique<SqliteCursor>();
    default:
        return std::make_unique<SqliteCursor>(runStatement(*translation, bindSet));
    }
}

void SqliteSession::interrupt()
{
    sqlite3_interrupt(m_db);
}

void SqliteSession::checkRole(const std::string &role, const std::string &password)
{
    if (!m_server.checkRole)
        throw OracleError(1924, "role '" + role + "' not granted or does not exist");
    if (!m_server.checkRole(*this, role, password))
        throw OracleError(1979, "missing or invalid password for role '" + role + "'");
}

std::int64_t SqliteSession::runStatement(const Translation &translation, const BindSet &binds)
{
    switch (translation.kind) {
    case Translation::Kind::Insert:
    case Translation::Kind::Update:
    case Translation::Kind::Delete:
        return runDml(translation, binds);
    case Translation::Kind::Block:
        return runBlock(translation, binds);
    case Translation::Kind::Commit:
        endTransaction("COMMIT");
        return 0;
    case Translation::Kind::Rollback:
        endTransaction("ROLLBACK");
        return 0;
    case Translation::Kind::Select:
    case Translation::Kind::SetRole:
        break;
    }
    throw session::blockStepError();
}

std::int64_t SqliteSession::runDml(const Translation &translation, const BindSet &binds)
{
    SqliteStatement statement(m_statements, translation.sql);
    statement.bindSlots(binds, translation.binds);
    while (statement.step()) { }
    return statement.changes();
}

std::int64_t SqliteSession::runBlock(const Translation &translation, const BindSet &binds)
{
    BlockSavepoint savepoint(m_db);
    std::int64_t rows = 0;
    for (const oracle::BlockStep &step : translation.steps) {
        if (step.statement) {
            rows += runStatement(*step.statement, binds);
            continue;
        }
        const oracle::RoutineDef &routine = *step.routine;
        std::vector<Value> arguments;
        if (!step.argumentsSql.empty()) {
            SqliteStatement statement(m_statements, step.argumentsSql);
            statement.bindSlots(binds, step.binds);
            if (statement.step())
                for (int i = 0; i < statement.columnCount(); ++i) {
                    const std::size_t at = static_cast<std::size_t>(i);
                    const DataType type = at < routine.argumentTypes.size()
                        ? routine.argumentTypes[at]
                        : DataType::Unknown;
                    arguments.push_back(valueOf(statement.column(i), type, *this));
                }
        }
        callProcedure(*this, routine, arguments);
    }
    savepoint.release();
    return rows;
}

void SqliteSession::endTransaction(const char *sql)
{
    // Statements commit on their own (autocommit); only a transaction a stored routine opened
    // is left to end here.
    if (!sqlite3_get_autocommit(m_db))
        exec(m_db, sql);
}

} // namespace platform::db::sqlite
