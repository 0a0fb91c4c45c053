/*
 * Runs `talmo db init` inside the test process and checks its exit status, its two output streams
 * and the files it leaves behind. The fixture gives each test a temporary folder, points the
 * configuration folder into it and takes the role password out of the environment, so a settings
 * file appears there only if the command writes one. Tests that create a database read it back
 * through `talmo sql`, which shows that the result can be used and not just that a message was
 * printed. Status 1 stands for a creation that failed, 2 for a wrong command line.
 */
#include "HostTestSupport.h"

#include "../erpdb/ScopedEnvironment.h"
#include "platform/core/Settings.h"
#include "support/server/ServerTestDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using erpdb_tests::ScopedEnvironment;
using host_tests::Outcome;
using host_tests::talmo;

class DbInit : public ::testing::Test
{
protected:
    // Only composes a path and creates nothing, so tests can also use it to name a file or folder
    // that must not exist.
    std::string file(const char *name) const { return m_dir.filePath(name).toStdString(); }

    // Has to stay the first member: m_config and m_settings are initialised from it in declaration
    // order, and the folder is removed only after they are destroyed.
    QTemporaryDir m_dir;
    ScopedEnvironment m_config { "XDG_CONFIG_HOME",
                                 m_dir.filePath(QStringLiteral("config")).toStdString() };
    ScopedEnvironment m_noPassword { "TALMO_ROLE_PASSWORD", std::nullopt };
    // Must be the path the command works out for itself from XDG_CONFIG_HOME, since tests look for
    // this text in its messages.
    std::string m_settings = file("config/talmo/talmo.conf");
};

// A file's sessions never take the role with its password: none is written to the settings.
TEST_F(DbInit, CreatesADemoFileWithoutWritingARolePasswordIntoTheSettings)
{
    const std::string db = file("demo.db");
    const Outcome run
        = talmo({ "db", "init", "--db", db, "--demo", "--titles", "300", "--seed", "3" });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Created " + db + " with 300 demo titles\n");
    // Progress goes to standard error, which leaves standard output with the single "Created" line
    // compared above.
    EXPECT_NE(run.err.find("talmo db init: titles: 300 of 300 (100%)\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("talmo db init: no role password is set, and this file's sessions "
                           "need none: none was written to the settings (set role_password in "
                           "TALMO_ROLE_PASSWORD or "
                           + m_settings + " before creating a file for the module's own login)\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_settings)));
    // Checks the parent folder too: a run that stores no password must not even create an empty
    // configuration folder.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("config"))));

    const Outcome rows
        = talmo({ "sql", "--db", db }, "select count(*) n from talmo_fin.titulo_pagar;");
    EXPECT_EQ(rows.status, 0) << rows.err;
    EXPECT_EQ(rows.out, "N\n300\n");
}

// On a server every desktop needs the role password: a generated one goes into the settings,
// readable by its owner only, and the command says where.
TEST_F(DbInit, OnAServerStoresTheGeneratedRolePasswordAndSaysWhere)
{
    // Comes before the database is constructed, because without a cluster there is nothing to
    // construct it on.
    SKIP_WITHOUT_TEST_CLUSTER();
    const server_test::ServerTestDatabase database;
    const Outcome run = talmo({ "db", "init", "--db", database.uri() });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("talmo db init: generated the database role password and stored it in "
                           + m_settings + "; give it to each desktop's settings\n"),
              std::string::npos)
        << run.err;

    const std::optional<std::string> password
        = platform::Settings::load(m_settings).value(platform::Settings::RolePassword);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->size(), 29u);
    // The message may name the settings file but not show the password, on either stream.
    EXPECT_EQ(run.out.find(*password), std::string::npos);
    EXPECT_EQ(run.err.find(*password), std::string::npos);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(m_settings.c_str(), &info), 0);
    // The mask 0777 drops the file type bits of st_mode and keeps the permissions; 0600 is read
    // and write for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The login takes the role with the password of the settings.
    server_test::ensureLogin("TALMO");
    // The fixture keeps TALMO_ROLE_PASSWORD unset and no password is passed here, so the login
    // depends on the settings file just written.
    const Outcome rows = talmo({ "sql", "--db", database.uri(), "--user", "TALMO" },
                               "select count(*) n from talmo_fin.titulo_pagar;");
    EXPECT_EQ(rows.status, 0) << rows.err;
    // Without --demo the table exists but is empty, so the count is 0 rather than an error.
    EXPECT_EQ(rows.out, "N\n0\n");
}

TEST_F(DbInit, UsesTheConfiguredPasswordAndCreatesAnEmptyDatabase)
{
    // Takes the place of the fixture's unset variable for this test; being a local, it is
    // destroyed before the fixture's members.
    ScopedEnvironment password("TALMO_ROLE_PASSWORD", "CONFIGURED0PASSWORD");
    const std::string db = file("empty.db");
    const Outcome run = talmo({ "db", "init", "--db", db });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Created " + db + "\n");
    // With a password configured and no demo rows to report on, neither the notice nor the
    // progress lines of the first test appear.
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_settings)));
    // SET ROLE succeeds only with the password the file was created with. If it failed, the script
    // would stop there and the count would be missing from the output.
    EXPECT_EQ(talmo({ "sql", "--db", db },
                    "SET ROLE TALMO_USER IDENTIFIED BY CONFIGURED0PASSWORD;\n"
                    "select count(*) n from talmo_fin.titulo_pagar;")
                  .out,
              "N\n0\n");
}

TEST_F(DbInit, NeverOverwritesAnExistingFile)
{
    const std::string db = file("existing.db");
    {
        // The inner block closes the file, so its bytes are on disk before the command looks at
        // it.
        QFile existing(QString::fromStdString(db));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("precious");
    }
    const Outcome run = talmo({ "db", "init", "--db", db });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
    // "precious" is 8 bytes long; a truncated file or a new database in its place would have
    // another size.
    EXPECT_EQ(QFileInfo(QString::fromStdString(db)).size(), 8);
}

TEST_F(DbInit, AMissingFolderIsNamed)
{
    const Outcome run = talmo({"db", "init", "--db", file("no/such/folder/erp.db")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "talmo db init: The folder " + file("no/such/folder") + " does not exist\n");
}

TEST_F(DbInit, CommandLineMistakesAreUsageErrors)
{
    const std::string db = file("never.db");
    // --titles and --seed are refused without --demo, the number of titles must be a non-negative
    // number, and a stray word is not ignored.
    for (const std::vector<std::string> &arguments : std::vector<std::vector<std::string>> {
             { "db", "init" },
             { "db", "init", "--db", db, "--titles", "5" },
             { "db", "init", "--db", db, "--seed", "5" },
             { "db", "init", "--db", db, "--demo", "--titles", "many" },
             { "db", "init", "--db", db, "--demo", "--titles", "-3" },
             { "db", "init", "--db", db, "extra" },
         }) {
        const Outcome run = talmo(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(run.err.rfind("talmo db init: ", 0), 0u) << run.err;
    }
    // One check after the loop is enough: the cases that name a file all name this one, and
    // nothing removes it in between.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(db)));
    EXPECT_EQ(talmo({ "db" }).status, 2);
    EXPECT_EQ(talmo({ "--lang", "xx" }).status, 2); // the main job's options, checked first
    EXPECT_EQ(talmo({ "report-nothing" }).status, 2);
}

} // namespace
