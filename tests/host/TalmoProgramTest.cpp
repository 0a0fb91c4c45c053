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

TEST(TalmoProgram, WithoutADisplayTheMainJobSaysSoAndNamesTheBatchCommand)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALMO_BINARY), {});
    program.waitForFinished(-1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("no display"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("talmo report --db "))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("talmo/demo.db"))));
}

} // namespace
