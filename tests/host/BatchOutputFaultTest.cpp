// A batch report that fails or is interrupted half-way leaves no file that looks complete: the
// output is written beside the target and renamed into place only when complete, and removed
// on failure or on Ctrl+C and SIGTERM. The run ends with status 1 and one line saying why.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A demo database large enough that writing its year takes a while.
constexpr const char *DemoTitles = "20000";

class BatchOutputFaultTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        QProcess init;
        init.setProcessEnvironment(environment());
        init.start(QStringLiteral(TALMO_BINARY),
                   { "db", "init", "--db", database(), "--demo", "--titles", DemoTitles });
        init.waitForFinished(-1);
        ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { delete s_dir; }

    static QProcessEnvironment environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), s_dir->filePath("config"));
        environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("BATCH0TEST"));
        return environment;
    }
    static QString database() { return s_dir->filePath(QStringLiteral("demo.db")); }

    // Starts the year's report into the file.
    static void start(QProcess &process, const QString &kind, const QString &target)
    {
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(TALMO_BINARY),
                      { "report", "--db", database(), "--from", "2026-01-01", "--to",
                        "2026-12-31", "--" + kind, target });
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits until the process holds a file open in the folder: its output is being written.
    static bool waitUntilWritingIn(const QProcess &process, const QString &folder)
    {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
        const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
        while (process.state() == QProcess::Running) {
            for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::Files | QDir::System))
                if (fd.symLinkTarget().startsWith(prefix))
                    return true;
            QThread::msleep(5);
        }
        return false;
    }

    static QStringList errorLines(QProcess &process)
    {
        return QString::fromUtf8(process.readAllStandardError())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QTemporaryDir *s_dir;
};

QTemporaryDir *BatchOutputFaultTest::s_dir = nullptr;

TEST_F(BatchOutputFaultTest, AnInterruptedRunLeavesNoFile)
{
    struct Case
    {
        const char *kind;
        int signalNumber;
        const char *says;
    };
    const std::vector<Case> cases = {
        { "pdf", SIGTERM, "interrompido pelo sinal SIGTERM" },
        { "pdf", SIGINT, "interrompido pelo sinal SIGINT (Ctrl+C)" },
        { "xlsx", SIGTERM, "interrompido pelo sinal SIGTERM" },
        { "xlsx", SIGINT, "interrompido pelo sinal SIGINT (Ctrl+C)" },
    };
    for (const Case &c : cases) {
        const QString why = QStringLiteral("%1, signal %2").arg(c.kind).arg(c.signalNumber);
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("year.") + c.kind);
        QProcess process;
        start(process, c.kind, target);
        ASSERT_TRUE(waitUntilWritingIn(process, out.path())) << why.toStdString();
        ::kill(pid_t(process.processId()), c.signalNumber);
        process.waitForFinished(-1);

        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << why.toStdString();
        EXPECT_EQ(process.exitCode(), 1) << why.toStdString();
        const QStringList lines = errorLines(process);
        ASSERT_FALSE(lines.isEmpty()) << why.toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("talmo report: ") + c.says) << why.toStdString();
        EXPECT_EQ(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList())
            << why.toStdString();
    }
}

// Drops the right of root to write where the permissions forbid it, so that a read-only folder
// is read-only for the child even when the tests run as root.
void withoutOverridingPermissions()
{
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
}

TEST_F(BatchOutputFaultTest, AFolderThatDisappearsOrIsReadOnlyLeavesNoFile)
{
    struct Case
    {
        const char *why;
        const char *kind;
        bool removedMidRun; // else read-only from the start
    };
    const std::vector<Case> cases = {
        { "pdf, folder removed half-way", "pdf", true },
        { "xlsx, folder removed half-way", "xlsx", true },
        { "pdf, read-only folder", "pdf", false },
        { "xlsx, read-only folder", "xlsx", false },
    };
    for (const Case &c : cases) {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("out"));
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/year.") + c.kind;
        QProcess process;
        if (!c.removedMidRun) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            process.setChildProcessModifier(withoutOverridingPermissions);
        }
        start(process, c.kind, target);
        if (c.removedMidRun) {
            ASSERT_TRUE(waitUntilWritingIn(process, folder)) << c.why;
            ASSERT_TRUE(QDir(folder).removeRecursively()) << c.why;
        }
        process.waitForFinished(-1);

        EXPECT_EQ(process.exitCode(), 1) << c.why;
        const QStringList lines = errorLines(process);
        ASSERT_FALSE(lines.isEmpty()) << c.why;
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("talmo report: Cannot write")))
            << c.why << ": " << lines.last().toStdString();
        EXPECT_FALSE(QFile::exists(target)) << c.why;
        if (!c.removedMidRun)
            EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                      QStringList())
                << c.why;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
