/*
 * Prepares the application's database session and holds the styles and pictures its windows share.
 * The constructor loads the connection parameters and hooks two callbacks into Database1: before a
 * connect the missing login values are filled in from the settings, and after it the role, the NLS
 * parameters and the company are set for the new session. SetEmpresa changes the company later on,
 * and LeParametrosSessao collects and clears the parameter rows left in a session table.
 */
#include "data/TDataModule_Library.h"

#include "data/VehiclePictures.h"
#include "platform/core/Error.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/i18n/ControlLocalizer.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace data {

using platform::db::Query;

namespace {

// A missing key and an empty value both come back as empty text, so callers need a single
// isEmpty() test.
QString setting(const platform::Settings &settings, std::string_view key)
{
    const std::optional<std::string> value = settings.value(key);
    return value ? QString::fromStdString(*value) : QString();
}

// The company parameter read with the module's number format; 1 when it is not a number.
double defaultCompany(const platform::db::Database &database)
{
    if (!database.hasParam(QStringLiteral("DEFAULT COMPANY")))
        return 1;
    QString text = database.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed();
    text.replace(QLatin1Char(platform::formatSettings().decimalSeparator), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 1;
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent)
    , Main_StyleRepository(StyleRepository::mainRepository())
    , imageListVeiculos{QStringLiteral("imageListVeiculos"), QSize(256, 150), true,
                        {vehiclePicture(QSize(256, 150))}}
    , ImageListCheckListVeiculos{QStringLiteral("ImageListCheckListVeiculos"), QSize(256, 150),
                                 true, {vehiclePicture(QSize(256, 150))}}
    , ImageListPneus{QStringLiteral("ImageListPneus"), QSize(48, 70), true,
                     {tyrePicture(QSize(48, 70))}}
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setParams(layoutParams());
    // Both callbacks capture this, so the module must exist whenever Database1 connects. They are
    // set here, before anything in this class could open the connection.
    Database1.beforeConnect = [this](platform::db::Database &sender) {
        completeOwnLogin(sender);
    };
    Database1.afterConnect = [this](platform::db::Database &sender) {
        Database1AfterConnect(sender);
    };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

// SERVER NAME, USER NAME and PASSWORD are left empty on purpose: completeOwnLogin fills in only
// what is empty. DEFAULT COMPANY is the value defaultCompany reads once the connection stands.
QStringList TDataModule_Library::layoutParams()
{
    return {
        QStringLiteral("SERVER NAME="),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME="),
        QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

QString TDataModule_Library::translationFilePath()
{
    // Looked for beside the executable, so the working directory the program was started from
    // makes no difference.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    platform::i18n::ControlLocalizer &localizer = platform::i18n::ControlLocalizer::instance();
    if (!localizer.loadFromFile(translationFilePath()))
        return; // the controls keep their built-in texts
    // The language is chosen before the localizer is switched on, so the translation starts out in
    // the right one.
    localizer.selectLanguage(1);
    localizer.setActive(true);
}

// Fills in only parameters that are still empty, so a server, user or password set on the database
// beforehand wins over the settings.
void TDataModule_Library::completeOwnLogin(platform::db::Database &sender)
{
    const platform::Settings settings = platform::Settings::load();
    const std::pair<QString, std::string_view> login[] = {
        {QStringLiteral("SERVER NAME"), platform::Settings::ServerName},
        {QStringLiteral("USER NAME"), platform::Settings::UserName},
        {QStringLiteral("PASSWORD"), platform::Settings::Password},
    };
    for (const auto &[param, key] : login)
        if (sender.paramValue(param).isEmpty())
            sender.setParamValue(param, setting(settings, key));
}

// Runs after every connect, because an enabled role and the package's company belong to one
// session and are gone with it. The role comes first, so that the calls after it already run with
// its rights. Without a role password it throws before any statement is sent.
void TDataModule_Library::Database1AfterConnect(platform::db::Database &)
{
    const QString rolePassword
        = setting(platform::Settings::load(), platform::Settings::RolePassword);
    if (rolePassword.isEmpty())
        throw platform::Error("A senha do papel do banco de dados não está configurada.");
    Query query;
    // SET ROLE takes no bind variable, so the password becomes part of the statement. It stands
    // there without quotes and must therefore be a valid Oracle identifier.
    query.sql().setText(QStringLiteral("SET ROLE TALMO_USER IDENTIFIED BY ") + rolePassword);
    query.execSQL();
    query.sql().setText(QStringLiteral("BEGIN TALMO.SET_NLS_PARAMETERS; END;"));
    query.execSQL();
    query.sql().setText(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(defaultCompany(Database1));
    query.execSQL();
}

// Makes the same call as the connect does, so it lasts for the current session only: after a
// reconnect Database1AfterConnect puts the default company back. EmpresaAtual and LogotipoEmpresa
// follow the value set here.
void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Query query;
    query.sql().setText(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execSQL();
}

// Returns one NAME=value line per row, in n_value order, and deletes the rows it looked for, so a
// second call finds only what was written since. Without rows the text is empty.
QString TDataModule_Library::LeParametrosSessao()
{
    Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.sql().setText(QStringLiteral(
        "select * from talmo.talmo_session where name like '*BDE*%' order by n_value"));
    query.open();
    QStringList lines;
    // The rows are copied into lines first because the same query is given the delete statement
    // next, which ends its result set.
    for (query.first(); !query.eof(); query.next()) {
        QString name = query.fieldByName(QStringLiteral("NAME")).asString();
        // A row named "*BDE*X" with the value Y becomes "X=Y". The asterisks are literal
        // characters; in the LIKE pattern only % is a wildcard.
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines.append(name + QLatin1Char('=') + query.fieldByName(QStringLiteral("C_VALUE")).asString());
    }
    query.sql().setText(QStringLiteral("delete talmo.talmo_session where name like '*BDE*%'"));
    query.execSQL();
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace data
