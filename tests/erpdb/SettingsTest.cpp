/*
 * Checks how settings are read from a key=value file, overridden by environment variables and
 * written back. The fixture gives each test its own folder and removes two of the variables that
 * would otherwise win over the file. Tests write the file, load it and look values up; the storing
 * tests then read the raw text and the permission bits back from disk.
 */
#include "ScopedEnvironment.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using erpdb_tests::ScopedEnvironment;
using platform::Settings;

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives 0 when stat fails, so a missing path cannot pass for 0600 or 0700. The mask drops the
// file-type bits: a regular file's 0100600 becomes 0600.
unsigned modeOf(const std::string &path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0u;
}

class SettingsFile : public ::testing::Test
{
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test calls load.
    void write(const std::string &content) { std::ofstream(m_file) << content; }

    QTemporaryDir m_dir;
    // Built from m_dir, which must therefore stay declared above it.
    std::string m_file = m_dir.filePath(QStringLiteral("talmo.conf")).toStdString();
    // Without this, a value in the developer's own environment would hide the one a test writes to
    // the file.
    ScopedEnvironment m_noPassword { "TALMO_ROLE_PASSWORD", std::nullopt };
    ScopedEnvironment m_noServer { "TALMO_SERVER_NAME", std::nullopt };
};

TEST_F(SettingsFile, ReadsKeyValueLinesSkippingCommentsAndBlanks)
{
    write("# the module's own login\n\n  server_name =  /data/erp.db  \nuser_name=TALMO\n"
          "not a setting\npassword=\n");
    const Settings settings = Settings::load(m_file);
    EXPECT_EQ(settings.value(Settings::ServerName), "/data/erp.db");
    EXPECT_EQ(settings.value(Settings::UserName), "TALMO");
    EXPECT_EQ(settings.value(Settings::Password), std::nullopt) << "an empty value is none";
    EXPECT_EQ(settings.value("not a setting"), std::nullopt);
}

TEST_F(SettingsFile, TheEnvironmentOverridesTheFile)
{
    write("server_name=/from/file.db\n");
    // Destroyed before the fixture's members, so it first returns the variable to unset and the
    // fixture then restores the original value.
    ScopedEnvironment server("TALMO_SERVER_NAME", "/from/environment.db");
    EXPECT_EQ(Settings::load(m_file).value(Settings::ServerName), "/from/environment.db");
    // The variable is the key in upper case after TALMO_, so role_password gives
    // TALMO_ROLE_PASSWORD.
    EXPECT_EQ(Settings::environmentName(Settings::RolePassword), "TALMO_ROLE_PASSWORD");
}

TEST_F(SettingsFile, AMissingFileHoldsNothing)
{
    EXPECT_EQ(Settings::load(m_file + ".missing").value(Settings::ServerName), std::nullopt);
}

// What stands in the file's place cannot be read (the tests run as root, which reads any file
// whatever its permissions): an error that names the file, never an empty set of settings.
TEST_F(SettingsFile, WhatCannotBeReadIsAnErrorNamingTheFile)
{
    struct Case
    {
        const char *why;
        // Returns 0 on success, as symlink and mkdir do. The lambdas capture nothing, which lets
        // them convert to this pointer.
        int (*make)(const char *path);
    };
    const std::vector<Case> cases = {
        { "a symbolic link loop", [](const char *path) { return ::symlink(path, path); } },
        { "a folder", [](const char *path) { return ::mkdir(path, 0700); } },
    };
    for (const Case &c : cases) {
        // A new folder for each case, because both create their entry under the same file name.
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("talmo.conf")).toStdString();
        ASSERT_EQ(c.make(path.c_str()), 0) << c.why;
        try {
            Settings::load(path);
            ADD_FAILURE() << c.why << ": read as settings";
        } catch (const platform::Error &error) {
            EXPECT_NE(error.message().find("Cannot read the settings file " + path),
                      std::string::npos)
                << c.why << ": " << error.message();
        }
    }
}

TEST_F(SettingsFile, StoringReplacesTheKeyAndKeepsTheOtherLines)
{
    // The key appears twice: the first line takes the new value in place and the repeated one is
    // dropped.
    write("# comment\nrole_password=OLD\nuser_name=TALMO\nrole_password=REPEATED\n");
    Settings settings = Settings::load(m_file);
    settings.store(Settings::RolePassword, "NEW");
    EXPECT_EQ(readFile(m_file), "# comment\nrole_password=NEW\nuser_name=TALMO\n");
    EXPECT_EQ(settings.value(Settings::RolePassword), "NEW");
    EXPECT_EQ(modeOf(m_file), 0600u);
}

TEST_F(SettingsFile, StoringCreatesAPrivateFolderAndFile)
{
    // Neither folder exists yet. Loading gives empty settings, and only store creates the path.
    const std::string file = m_dir.filePath(QStringLiteral("new/talmo/talmo.conf")).toStdString();
    Settings settings = Settings::load(file);
    settings.store(Settings::RolePassword, "SECRET0");
    EXPECT_EQ(readFile(file), "role_password=SECRET0\n");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(m_dir.filePath(QStringLiteral("new/talmo")).toStdString()), 0700u);
}

TEST(Settings, DefaultFileFollowsXdgConfigHome)
{
    {
        ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/config-home");
        EXPECT_EQ(Settings::defaultFilePath(), "/tmp/config-home/talmo/talmo.conf");
    }
    // With the variable removed, the path falls back to .config under HOME.
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironment home("HOME", "/home/someone");
    EXPECT_EQ(Settings::defaultFilePath(), "/home/someone/.config/talmo/talmo.conf");
}

} // namespace
