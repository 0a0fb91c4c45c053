#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Result
{
    int status;
    QByteArray out;
    QByteArray err;
};

Result runTalmo(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(TALMO_BINARY), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// The program itself: its exit statuses and streams, as scripts see them.
TEST(TalmoProgram, ExitStatusTellsSuccessFailureAndMisuse)
{
    const Result help = runTalmo({ QStringLiteral("--help") });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("talmo sql --db FILE")) << help.out.toStdString();

    const Result misuse = runTalmo({ QStringLiteral("sql") });
    EXPECT_EQ(misuse.status, 2);
    EXPECT_TRUE(misuse.err.startsWith("talmo sql: missing --db FILE")) << misuse.err.toStdString();

    QTemporaryDir dir;
    const Result failure
        = runTalmo({ QStringLiteral("sql"), QStringLiteral("--db"), dir.filePath("none.db") },
                   "select 1 from dual;\n");
    EXPECT_EQ(failure.status, 1);
    EXPECT_TRUE(failure.err.contains("ORA-12154")) << failure.err.toStdString();
    EXPECT_TRUE(failure.out.isEmpty());
}

TEST(TalmoProgram, CreatesADatabaseAndQueriesIt)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString db = dir.filePath(QStringLiteral("erp.db"));
    QProcess init;
    environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("PROGRAM0TEST"));
    init.setProcessEnvironment(environment);
    init.start(QStringLiteral(TALMO_BINARY),
               { QStringLiteral("db"), QStringLiteral("init"), QStringLiteral("--db"), db,
                 QStringLiteral("--demo"), QStringLiteral("--titles"), QStringLiteral("200") });
    init.waitForFinished(-1);
    ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();

    const Result query
        = runTalmo({ QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("-") },
                   "select count(*) n from talmo_fin.titulo_pagar;\n");
    EXPECT_EQ(query.status, 0) << query.err.toStdString();
    EXPECT_EQ(query.out, "N\n200\n");
}

// Without a display the main job still makes the demo database, says in one line why no window
// shows, and names a batch command that works as given.
TEST(TalmoProgram, WithoutADisplayTheMainJobNamesABatchCommandThatWorks)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("PROGRAM0TEST"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALMO_BINARY), {});
    program.waitForFinished(-1);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(program.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const QString &message = lines.last();
    EXPECT_TRUE(message.startsWith(QStringLiteral("talmo: no display"))) << message.toStdString();
    const qsizetype command = message.indexOf(QStringLiteral("talmo report "));
    ASSERT_GE(command, 0) << message.toStdString();

    QStringList words = message.mid(command).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeFirst(); // the program
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    words.last() = pdf;
    QProcess batch;
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(TALMO_BINARY), words);
    batch.waitForFinished(-1);
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace
