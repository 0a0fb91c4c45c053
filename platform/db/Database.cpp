/*
 * Connects an alias to a database session and keeps the process-wide list in which aliases are
 * looked up. A Database works on m_session, which points either to an adopted session or to the
 * one it owns in m_ownSession. session() logs in on demand through open(), and open queries are
 * tracked so that close() can end them before the session goes.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OpenSession.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/Server.h"
#include "platform/db/session/Session.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::db {

DatabaseError::~DatabaseError() = default;

namespace {

// Built on first use, so a Database constructed during static initialisation finds it ready; it is
// also destroyed after such objects, whose destructors still need it. The pointers are not owned.
std::vector<Database *> &registry()
{
    static std::vector<Database *> databases;
    return databases;
}

} // namespace

// If two objects share an alias, the one registered first is found.
Database *DatabaseRegistry::find(const QString &databaseName)
{
    for (Database *database : registry())
        if (database->databaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return database;
    return nullptr;
}

Database &DatabaseRegistry::get(const QString &databaseName)
{
    if (Database *database = find(databaseName))
        return *database;
    throw DatabaseError("Banco de dados não disponível: " + databaseName.toStdString() + ".");
}

Database::Database(QString databaseName)
    : m_databaseName(std::move(databaseName))
{
    registry().push_back(this);
}

Database::~Database()
{
    close();
    std::erase(registry(), this);
}

void Database::setParamsText(const QString &text)
{
    // "\r\n" stands first so that it counts as one break: "A=1\r\nB=2\r\n" splits into "A=1",
    // "B=2" and an empty last piece, which is then dropped. Blank lines in between stay.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    m_params = lines;
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : m_params) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? line : line.left(equals);
        // A line without '=' is a name with an empty value, so only hasParam() tells it from a
        // missing parameter.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return equals < 0 ? QString() : line.mid(equals + 1);
    }
    return {};
}

void Database::setParamValue(const QString &name, const QString &value)
{
    for (QString &line : m_params) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if ((equals < 0 ? line : line.left(equals)).compare(name, Qt::CaseInsensitive) == 0) {
            // The whole line is replaced, so the name takes the caller's spelling, while its
            // position stays.
            line = name + QLatin1Char('=') + value;
            return;
        }
    }
    m_params.append(name + QLatin1Char('=') + value);
}

bool Database::hasParam(const QString &name) const
{
    return std::any_of(m_params.begin(), m_params.end(), [&](const QString &line) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        return (equals < 0 ? line : line.left(equals)).compare(name, Qt::CaseInsensitive) == 0;
    });
}

void Database::setHandle(session::Session *session)
{
    // Without this return, passing the current session again would close its datasets and, if it
    // is an own session, destroy it before it is stored.
    if (session == m_session)
        return;
    close();
    m_session = session;
}

void Database::open()
{
    if (m_session)
        return;
    session::Server *server = session::Server::defaultServer();
    if (!server)
        throw oracle::OracleError(12154,
                                  "TNS:could not resolve the connect identifier specified");
    // The hook runs before the parameters are read, so whatever it sets takes part in this login.
    if (beforeConnect)
        beforeConnect(*this);
    m_ownSession = openSession(paramValue(QStringLiteral("SERVER NAME")).toStdString(),
                               paramValue(QStringLiteral("USER NAME")).toStdString(), *server,
                               session::Session::OpenMode::Existing,
                               paramValue(QStringLiteral("PASSWORD")).toStdString());
    m_session = m_ownSession.get();
    // m_session is already set here, so the hook can call session() without starting another
    // login.
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            // A connection whose set-up failed is not left half-ready.
            close();
            throw;
        }
    }
}

void Database::close()
{
    // Datasets close while their session still exists. The reset then ends an own session; an
    // adopted one is merely forgotten.
    closeDataSets();
    m_session = nullptr;
    m_ownSession.reset();
}

void Database::closeDataSets()
{
    // Closing detaches, so walk a copy.
    const std::vector<Query *> open = m_openQueries;
    for (Query *query : open)
        query->close();
}

session::Session &Database::session()
{
    open();
    return *m_session;
}

void Database::attach(Query *query)
{
    m_openQueries.push_back(query);
}

void Database::detach(Query *query)
{
    // Removes every entry for the query; attach() does not check for duplicates.
    std::erase(m_openQueries, query);
}

} // namespace platform::db
