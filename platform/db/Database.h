#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform::db {

namespace session {
class Session;
}
class Query;

// A database reached by an alias. It either adopts a session opened by someone else (the
// host's), without ever owning it, or logs in by itself with its parameters when a query needs
// a connection and it has none, and then runs its after-connect hook.
class Database
{
public:
    // Registers the alias (matched without regard to case) for the object's lifetime.
    explicit Database(QString databaseName);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &databaseName() const { return m_databaseName; }

    // Parameters as "NAME=value" lines, in order.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines) { m_params = lines; }
    // Replaces the value of a parameter (name matched without regard to case), or appends it.
    void setParamValue(const QString &name, const QString &value);
    void setParamsText(const QString &text); // one parameter per line
    // Value of a parameter (name matched without regard to case); empty when missing.
    QString paramValue(const QString &name) const;
    bool hasParam(const QString &name) const;

    // Adopts a session without taking ownership; nullptr lets go of it (closing the datasets,
    // never the session itself).
    void setHandle(session::Session *session);
    session::Session *handle() const { return m_session; }
    bool isConnected() const { return m_session != nullptr; }

    // Logs in by itself when it has no session: the before-connect hook runs, then the login
    // to the database (a file, or a server's URI) from "SERVER NAME" as the user from
    // "USER NAME" (on a server, with the password from "PASSWORD"), then the after-connect
    // hook.
    void open();
    // Closes every dataset open on it, then lets go of the session (an own session ends).
    void close();
    void closeDataSets();

    // The session, logging in first when needed.
    session::Session &session();

    // Completes the parameters a login of its own needs (only then are they needed).
    std::function<void(Database &)> beforeConnect;
    std::function<void(Database &)> afterConnect;

private:
    friend class Query;
    void attach(Query *query);
    void detach(Query *query);

    QString m_databaseName;
    QStringList m_params;
    session::Session *m_session = nullptr;
    std::unique_ptr<session::Session> m_ownSession;
    std::vector<Query *> m_openQueries;
};

// The alias registry of the process (shared by the host and the module).
namespace DatabaseRegistry {
Database *find(const QString &databaseName);
// Throws DatabaseError naming the alias when nothing is registered under it (the module that
// registered it was released, or never loaded).
Database &get(const QString &databaseName);
} // namespace DatabaseRegistry

} // namespace platform::db
