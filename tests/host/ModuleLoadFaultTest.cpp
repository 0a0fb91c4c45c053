// The host loads the report module whatever state the user's files are in: settings and
// translation files that cannot be read never end the host (the module's own login settings
// are read only when it logs in by itself; an unreadable translation file is a missing one).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A copy of the program in a folder of its own, so that files beside it are the test's.
class ProgramCopy
{
public:
    ProgramCopy()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("config/talmo"));
        QFile::copy(QStringLiteral(TALMO_BINARY), program());
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("LOAD0TEST"));
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString program() const { return path(QStringLiteral("bin/talmo")); }

    QProcess *run(const QStringList &arguments)
    {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(program(), arguments);
        m_process.waitForFinished(-1);
        return &m_process;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
};

TEST(ModuleLoadFault, UnreadableSettingsOrTranslationFilesNeverEndTheHost)
{
    struct Case
    {
        const char *why;
        QString file; // relative to the copy's folder
        std::function<void(const QString &)> spoil;
    };
    const auto linkLoop = [](const QString &file) { QFile::link(file, file); };
    const auto folder = [](const QString &file) { QDir().mkpath(file); };
    const QString settings = QStringLiteral("config/talmo/talmo.conf");
    const QString translation = QStringLiteral("bin/traducaodevexpress.ini");
    const std::vector<Case> cases = {
        { "the settings file is a symbolic link loop", settings, linkLoop },
        { "a folder stands where the settings file should be", settings, folder },
        { "the translation file is a symbolic link loop", translation, linkLoop },
        { "a folder stands where the translation file should be", translation, folder },
    };
    for (const Case &c : cases) {
        ProgramCopy copy;
        const QString db = copy.path(QStringLiteral("erp.db"));
        ASSERT_EQ(copy.run({ "db", "init", "--db", db, "--demo", "--titles", "20" })->exitCode(),
                  0);
        c.spoil(copy.path(c.file));

        QProcess *report = copy.run({ "report", "--db", db, "--module", TALMO_MODULE_PATH,
                                      "--from", "2026-01-01", "--to", "2026-12-31", "--rows" });
        EXPECT_EQ(report->exitStatus(), QProcess::NormalExit) << c.why;
        EXPECT_EQ(report->exitCode(), 0)
            << c.why << ": " << report->readAllStandardError().toStdString();
        EXPECT_TRUE(report->readAllStandardOutput().contains("CODIGO_OBJETO_CUSTO")) << c.why;
    }
}

} // namespace
