/*
 * Checks the data module on the fixture database in its two ways of working: on a session handed
 * over by the host through setHandle, and on a login of its own made from the TALMO_ environment
 * variables or the settings file. The module's Database1 is itself the "Data_Base" alias, so
 * statements run through the fixture show what the module did to the session. Several tests change
 * things that outlive them, namely environment variables, the translation file beside the program
 * and the single ControlLocalizer, and put them back before the next test.
 */
#include "erpdb/ScopedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "data/DatabaseRoutines.h"
#include "data/TDataModule_Library.h"
#include "platform/core/Error.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/i18n/ControlLocalizer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace data;
using acceptance::ErpFixture;
using acceptance::Rows;

namespace {

const char *const RolePassword = "ROAV3IOWFGEAW3KHI7HZE7YTOJS75"; // 29 characters

// The settings a deployment gives the module for a connection of its own.
class OwnLoginSettings
{
public:
    // The variables count when the module logs in, not when it is built: the fixture's module
    // already exists by the time a test creates this object.
    OwnLoginSettings(const std::string &database, const char *rolePassword)
    {
        setenv("TALMO_SERVER_NAME", database.c_str(), 1);
        setenv("TALMO_USER_NAME", "TALMO", 1);
        setenv("TALMO_ROLE_PASSWORD", rolePassword, 1);
    }
    // Runs on failure and exception too. Server and user are taken away again, but the role
    // password goes back to the right one, which SetUpTestSuite sets only once for the whole
    // suite.
    ~OwnLoginSettings()
    {
        unsetenv("TALMO_SERVER_NAME");
        unsetenv("TALMO_USER_NAME");
        setenv("TALMO_ROLE_PASSWORD", RolePassword, 1);
    }
};

class DataModuleTest : public ::testing::Test
{
protected:
    // Runs before the first fixture and module of the suite are built, so the password is there
    // from the start.
    static void SetUpTestSuite() { setenv("TALMO_ROLE_PASSWORD", RolePassword, 1); }

    void insertSessionRow(const QString &name, const QString &value, int order)
    {
        // The name and the value are put straight into the statement between apostrophes, so they
        // must not contain one themselves.
        erp.execute(QStringLiteral("insert into talmo.talmo_session (name, c_value, n_value) "
                                   "values ('%1', '%2', %3)")
                        .arg(name, value)
                        .arg(order));
    }

    // Made without an alias because the module brings its own under that name. Declared before the
    // module so that it is destroyed after it: a module working on erp's session must not outlive
    // that session.
    ErpFixture erp{ErpFixture::Alias::None};
    TDataModule_Library module;
};

TEST_F(DataModuleTest, SessionParametersBecomeLinesInOrderAndAreConsumed)
{
    module.Database1.setHandle(&erp.session());
    // The order numbers differ from the order of insertion: LANGUAGE has 1 and must come out
    // first.
    insertSessionRow("*BDE*DEFAULT COMPANY", "5", 2);
    insertSessionRow("*BDE*LANGUAGE", "2", 1);
    insertSessionRow("*BDE*EMPTY", "", 3);
    // The marker is removed wherever it stands in the name, so this one becomes "TWICE". The row
    // above it shows that an empty value still gives a line, "EMPTY=".
    insertSessionRow("*BDE*TWICE*BDE*", "x", 4);
    insertSessionRow("OTHER", "y", 5);
    EXPECT_EQ(module.LeParametrosSessao(),
              QStringLiteral("LANGUAGE=2\nDEFAULT COMPANY=5\nEMPTY=\nTWICE=x\n"));
    EXPECT_EQ(erp.select("select name from talmo.talmo_session"), (Rows{{"OTHER"}}));
    // The first call deleted what it read, so a second one finds nothing and returns an empty
    // text, not an error.
    EXPECT_EQ(module.LeParametrosSessao(), QString());
}

TEST_F(DataModuleTest, LayoutParametersCarryTheDriverSettingsAndDefaultCompany)
{
    EXPECT_EQ(module.Database1.databaseName(), QStringLiteral("Data_Base"));
    EXPECT_EQ(module.Database1.paramValue("DEFAULT COMPANY"), QStringLiteral("1"));
    EXPECT_EQ(module.Database1.paramValue("ENABLE INTEGERS"), QStringLiteral("FALSE"));
    EXPECT_EQ(module.Database1.paramValue("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT"));
    // The exact count catches a parameter added or lost that the checks above do not name.
    EXPECT_EQ(module.Database1.params().size(), 21);
}

struct CompanyCase
{
    const char *params;
    const char *company;
};

TEST_F(DataModuleTest, OwnConnectionEnablesTheRoleAndSetsFormatsAndCompany)
{
    const std::vector<CompanyCase> cases = {
        {"DEFAULT COMPANY=2", "2"},
        {"LANGUAGE=1", "1"},              // missing: company 1
        {"DEFAULT COMPANY=abc", "1"},     // not a number: company 1
    };
    for (const CompanyCase &c : cases) {
        OwnLoginSettings settings(erp.path(), RolePassword);
        // Ends the login of the case before, since new parameters only take effect at the next
        // one.
        module.Database1.close();
        // Starts from the full layout parameters again, as the case before left only its own short
        // list behind.
        module.Database1.setParams(TDataModule_Library::layoutParams());
        // Keeps just the server and user lines and then adds the case's line, so the company can
        // come from nowhere but that line or the default of 1.
        QStringList params = module.Database1.params().filter(QRegularExpression("^(SERVER|USER) NAME="));
        params << QString::fromUtf8(c.params);
        module.Database1.setParams(params);
        // Nothing opens the connection explicitly: this first statement after close() makes the
        // module log in, and the company it reads was set during that login.
        EXPECT_EQ(erp.select("select TALMO.PKG_TALMO.Get_Empresa EMPRESA from dual"),
                  (Rows{{QString::fromUtf8(c.company)}}))
            << c.params;
        // The session formats: a decimal comma.
        EXPECT_EQ(erp.select("select to_char(2.5) from dual"), (Rows{{"2,5"}})) << c.params;
    }
}

TEST_F(DataModuleTest, WrongRolePasswordRefusesTheOwnConnection)
{
    OwnLoginSettings settings(erp.path(), "WRONG0PASSWORD000000000000000");
    platform::db::Query query;
    query.sql().setText("select 1 from dual");
    try {
        // Opening the query is what triggers the login, so the error of the role comes out here.
        query.open();
        FAIL() << "connected with a wrong role password";
    } catch (const platform::db::oracle::OracleError &error) {
        // ORA-01979, a missing or invalid password for a role: the user was let in and only the
        // role was refused.
        EXPECT_EQ(error.code(), 1979);
        EXPECT_EQ(error.message().find("WRONG"), std::string::npos); // never echoed
    }
    // A login whose role fails must not leave a connection open, or later statements would run
    // without the role's rights.
    EXPECT_FALSE(module.Database1.isConnected());
}

TEST_F(DataModuleTest, ControlTextsComeFromTheTranslationFileBesideTheProgram)
{
    const QString path = TDataModule_Library::translationFilePath();
    struct Case
    {
        const char *file;
        const char *today;
    };
    // With both sections present the Spanish text is taken; a file with only Portuguese gives
    // "Hoje" and not the English default "Today".
    const std::vector<Case> cases = {
        {"[Portuguese]\ncxSDatePopupToday=Hoje\n[Spanish]\ncxSDatePopupToday=Hoy\n", "Hoy"},
        {"[Portuguese]\ncxSDatePopupToday=Hoje\n", "Hoje"}, // one language: that one
    };
    for (const Case &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        // Closed before the module reads it, so that the whole content is on disk.
        file.close();
        module.DataModuleCreate();
        EXPECT_EQ(platform::i18n::ControlLocalizer::instance().text("cxSDatePopupToday", "Today"),
                  QString::fromUtf8(c.today));
        // The path is the same for every module in this program, so a file left behind would be
        // read by later tests.
        QFile::remove(path);
    }
    // The localizer is one object for the whole process; left active, it would go on giving these
    // texts to other tests.
    platform::i18n::ControlLocalizer::instance().setActive(false);
}

// Ways a file can stand where a file should be and still not be readable (the tests run as
// root, which reads any file whatever its permissions).
struct UnreadableFile
{
    const char *why;
    std::function<void(const QString &)> make;
};

const std::vector<UnreadableFile> &unreadableFiles()
{
    // A link to itself fails when it is opened because it never reaches a file, and a folder
    // cannot be read as one. Both fail for root as well.
    static const std::vector<UnreadableFile> cases = {
        { "a symbolic link loop", [](const QString &path) { QFile::link(path, path); } },
        { "a folder", [](const QString &path) { QDir().mkpath(path); } },
    };
    return cases;
}

void removeWhateverIsAt(const QString &path)
{
    // QFile::remove deletes a link itself, even a broken one, but refuses a folder, which is then
    // removed with its content.
    if (!QFile::remove(path))
        QDir(path).removeRecursively();
}

TEST_F(DataModuleTest, AnUnreadableTranslationFileIsAMissingOne)
{
    const QString path = TDataModule_Library::translationFilePath();
    for (const UnreadableFile &c : unreadableFiles()) {
        c.make(path);
        EXPECT_NO_THROW(module.DataModuleCreate()) << c.why;
        EXPECT_FALSE(platform::i18n::ControlLocalizer::instance().isActive()) << c.why;
        // Clears the path within the loop, because the next case builds its obstacle in the same
        // place.
        removeWhateverIsAt(path);
    }
}

// The settings hold the module's own login only: a module on the host's session never reads
// them, so a settings file that cannot be read spoils only a login of the module's own, and
// that with a clear error.
TEST_F(DataModuleTest, OwnLoginSettingsAreReadOnlyForALoginOfItsOwn)
{
    for (const UnreadableFile &c : unreadableFiles()) {
        QTemporaryDir config;
        QDir(config.path()).mkpath(QStringLiteral("talmo"));
        c.make(config.filePath(QStringLiteral("talmo/talmo.conf")));
        // Declared before the module below and so destroyed after it: the module lives entirely
        // under the changed configuration folder.
        const erpdb_tests::ScopedEnvironment home("XDG_CONFIG_HOME", config.path().toStdString());

        std::unique_ptr<TDataModule_Library> loaded;
        // Building the module has to succeed although the file is already unreadable, which shows
        // that the settings are not touched until a login.
        EXPECT_NO_THROW(loaded = std::make_unique<TDataModule_Library>()) << c.why;
        ASSERT_TRUE(loaded) << c.why;
        try {
            loaded->Database1.open();
            ADD_FAILURE() << c.why << ": logged in without its settings";
        } catch (const platform::Error &error) {
            // The message has to name the settings file, so that the user learns what to repair
            // and does not see a mere login failure.
            EXPECT_NE(error.message().find("settings file"), std::string::npos)
                << c.why << ": " << error.message();
        }
        EXPECT_FALSE(loaded->Database1.isConnected()) << c.why;
    }
}

} // namespace
