#include "HostTestSupport.h"

#include "../erpdb/ScopedEnvironment.h"
#include "platform/core/Settings.h"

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
    std::string file(const char *name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    ScopedEnvironment m_config { "XDG_CONFIG_HOME",
                                 m_dir.filePath(QStringLiteral("config")).toStdString() };
    ScopedEnvironment m_noPassword { "TALMO_ROLE_PASSWORD", std::nullopt };
    std::string m_settings = file("config/talmo/talmo.conf");
};

TEST_F(DbInit, CreatesADemoDatabaseAndAPrivateRolePassword)
{
    const std::string db = file("demo.db");
    const Outcome run
        = talmo({ "db", "init", "--db", db, "--demo", "--titles", "300", "--seed", "3" });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Created " + db + " with 300 demo titles\n");
    EXPECT_NE(run.err.find("talmo db init: titles: 300 of 300 (100%)\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("stored it in " + m_settings), std::string::npos) << run.err;

    const std::optional<std::string> password
        = platform::Settings::load(m_settings).value(platform::Settings::RolePassword);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->size(), 29u);
    EXPECT_EQ(run.out.find(*password), std::string::npos);
    EXPECT_EQ(run.err.find(*password), std::string::npos);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(m_settings.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const Outcome role = talmo({ "sql", "--db", db },
                               "SET ROLE TALMO_USER IDENTIFIED BY " + *password
                                   + ";\n"
                                     "select count(*) n from talmo_fin.titulo_pagar;");
    EXPECT_EQ(role.status, 0) << role.err;
    EXPECT_EQ(role.out, "N\n300\n");
}

TEST_F(DbInit, UsesTheConfiguredPasswordAndCreatesAnEmptyDatabase)
{
    ScopedEnvironment password("TALMO_ROLE_PASSWORD", "CONFIGURED0PASSWORD");
    const std::string db = file("empty.db");
    const Outcome run = talmo({ "db", "init", "--db", db });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Created " + db + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_settings)));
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
        QFile existing(QString::fromStdString(db));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("precious");
    }
    const Outcome run = talmo({ "db", "init", "--db", db });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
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
        EXPECT_EQ(run.err.rfind("talmo db init: ", 0), 0u) << run.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(db)));
    EXPECT_EQ(talmo({ "db" }).status, 2);
    EXPECT_EQ(talmo({ "--lang", "xx" }).status, 2); // the main job's options, checked first
    EXPECT_EQ(talmo({ "report-nothing" }).status, 2);
}

} // namespace
