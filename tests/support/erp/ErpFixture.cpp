/*
 * Gives an acceptance test its own ERP database, filled by the fixture script, and runs SQL on it.
 * The constructor makes the database on the selected engine, opens the session and loads the
 * script, then by default lends the session to a Database object. Scripts go straight to the
 * session, while single statements go through Query with typed binds. Results come back as text,
 * so a test compares them in the same way on either engine.
 */
#include "support/erp/ErpFixture.h"

#include "erpdb/sqlite/ErpDatabase.h"
#include "platform/db/CsvWriter.h"
#include "platform/db/OpenSession.h"
#include "platform/db/oracle/OracleError.h"
#include "support/server/ServerTestDatabase.h"

#include <QFile>

#include <stdexcept>

namespace acceptance {

using namespace platform::db;

Bind Bind::number(const QString &name, double value)
{
    return {name, FieldType::Float, Variant::fromDouble(value)};
}

Bind Bind::text(const QString &name, const QString &value)
{
    return {name, FieldType::String, Variant::fromUString(value)};
}

// An invalid date becomes a null that still has the type Date. A valid one is bound at midnight,
// so it reads back without a time.
Bind Bind::date(const QString &name, const QDate &value)
{
    return {name, FieldType::Date,
            value.isValid() ? Variant::fromDate(QDateTime(value, QTime(0, 0))) : Variant::null()};
}

QString textOf(const Variant &value, FieldType type)
{
    return value.isNull() ? QStringLiteral("NULL") : CsvWriter::text(value, type);
}

ErpFixture::ErpFixture(Alias alias, const std::string &user)
{
    // The database keeps the role password's hash; tests give it one rather than letting the
    // set-up generate one into the user's configuration.
    if (!qEnvironmentVariableIsSet("TALMO_ROLE_PASSWORD"))
        qputenv("TALMO_ROLE_PASSWORD", "TEST0ROLE0PASSWORD00000000000");
    // The order matters here: erpTemplate() creates the first ERP database and with it the role
    // TALMO_USER, which ensureLogin() needs for the login it makes.
    if (server_test::serverEngineSelected()) {
        // The ERP database on the test cluster; the user works as ERP users do there, with
        // the rights of the role it takes.
        m_serverDatabase = std::make_unique<server_test::ServerTestDatabase>(
            server_test::erpTemplate());
        server_test::ensureLogin(user);
        m_path = m_serverDatabase->uri();
        m_session = platform::db::openSession(m_path, user, erpdb::server());
        // The login does not inherit the role's rights, so the session has to take the role before
        // the fixture script runs.
        m_session->execute("SET ROLE TALMO_USER IDENTIFIED BY "
                           + qEnvironmentVariable("TALMO_ROLE_PASSWORD").toStdString());
    } else {
        m_path = m_dir.filePath(QStringLiteral("erp.db")).toStdString();
        erpdb::createDatabase(m_path);
        m_session = platform::db::openSession(m_path, user, erpdb::server());
    }
    runScript(sourceText(QStringLiteral("tests/support/erp/fixture.sql")));
    if (alias == Alias::Adopt) {
        m_database = std::make_unique<Database>(QStringLiteral("Data_Base"));
        m_database->setHandle(m_session.get());
    }
}

sqlite::SqliteSession &ErpFixture::embeddedSession()
{
    // The cast on a pointer gives null for another engine, which becomes an error that names the
    // cause.
    auto *embedded = dynamic_cast<sqlite::SqliteSession *>(m_session.get());
    if (!embedded)
        throw std::logic_error("this test works on the embedded engine's file");
    return *embedded;
}

// The Database only borrows the session that m_session owns, so it lets go first. The members then
// go in reverse order of declaration: the session ends before its server database is dropped or
// its directory removed.
ErpFixture::~ErpFixture()
{
    if (m_database)
        m_database->setHandle(nullptr);
}

QString ErpFixture::sourceText(const QString &relativePath)
{
    QFile file(QStringLiteral(TALMO_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relativePath.toStdString());
    QString text = QString::fromUtf8(file.readAll());
    // Takes off one line break at most: a text ending in two keeps the first.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void ErpFixture::runScript(const QString &script)
{
    for (const std::string &statement : erpdb::splitScript(script.toStdString()))
        m_session->execute(statement);
}

static void bindAll(Query &query, const std::vector<Bind> &binds)
{
    for (const Bind &bind : binds) {
        Param &param = query.paramByName(bind.name);
        // The type is set for null values too, so an empty date still reaches the statement as a
        // Date.
        param.setDataType(bind.type);
        param.setValue(bind.value);
    }
}

Rows ErpFixture::select(const QString &sql, const std::vector<Bind> &binds, QStringList *columns)
{
    Query query;
    query.sql().setText(sql);
    bindAll(query, binds);
    query.open();
    // Filled before the rows are read, so a query without rows still reports its column names.
    if (columns) {
        columns->clear();
        for (Field *field : query.fields())
            columns->append(field->fieldName());
    }
    Rows rows;
    for (query.first(); !query.eof(); query.next()) {
        Row row;
        for (Field *field : query.fields())
            row.append(textOf(field->value(), field->dataType()));
        rows.push_back(row);
    }
    return rows;
}

void ErpFixture::execute(const QString &sql, const std::vector<Bind> &binds)
{
    Query query;
    query.sql().setText(sql);
    bindAll(query, binds);
    query.execSQL();
}

} // namespace acceptance
