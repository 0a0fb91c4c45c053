/*
 * Runs the built talmo binary as a child process, so the checks see the exit status and the bytes
 * a calling script would get. runTalmo() serves the commands that can use the environment as it
 * is; the tests that create a database or take the display away set up a QProcess with an
 * environment of their own. Two tables of cases cover the help and usage texts and the database
 * files that cannot be opened. As elsewhere, status 0 is success, 1 a failure and 2 a usage error.
 */
#include "support/RowName.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The streams are kept as raw bytes and apart from each other, since several tests check which of
// the two a text went to.
struct Result
{
    int status;
    QByteArray out;
    QByteArray err;
};

// Starts the program, hands it the whole input and waits for its end. QProcess collects both
// streams while it waits, so they can be read afterwards.
Result runTalmo(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(TALMO_BINARY), arguments);
    process.write(input);
    // Signals end of input; without it a command that reads its script from standard input would
    // keep waiting, and so would the unlimited wait below.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// The program itself: its exit statuses and streams, as scripts see them.
TEST(TalmoProgram, ExitStatusTellsSuccessFailureAndMisuse)
{
    const Result help = runTalmo({ QStringLiteral("--help") });
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("talmo sql --db FILE|URI")) << help.out.toStdString();

    const Result misuse = runTalmo({ QStringLiteral("sql") });
    EXPECT_EQ(misuse.status, 2);
    EXPECT_TRUE(misuse.err.startsWith("talmo sql: missing --db FILE|URI"))
        << misuse.err.toStdString();

    QTemporaryDir dir;
    const Result failure
        = runTalmo({ QStringLiteral("sql"), QStringLiteral("--db"), dir.filePath("none.db") },
                   "select 1 from dual;\n");
    EXPECT_EQ(failure.status, 1);
    EXPECT_TRUE(failure.err.contains("ORA-12154")) << failure.err.toStdString();
    // A failed query leaves standard output empty, so a script that reads it cannot take an error
    // for data.
    EXPECT_TRUE(failure.out.isEmpty());
}

TEST(TalmoProgram, CreatesADatabaseAndQueriesIt)
{
    QTemporaryDir dir;
    // Starts from the full system environment because setProcessEnvironment() replaces everything
    // the child would inherit.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString db = dir.filePath(QStringLiteral("erp.db"));
    QProcess init;
    // Changes the child's environment only; the test process and the query below do not see this
    // password.
    environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("PROGRAM0TEST"));
    init.setProcessEnvironment(environment);
    init.start(QStringLiteral(TALMO_BINARY),
               { QStringLiteral("db"), QStringLiteral("init"), QStringLiteral("--db"), db,
                 QStringLiteral("--demo"), QStringLiteral("--titles"), QStringLiteral("200") });
    init.waitForFinished(-1);
    // ASSERT, because the query needs the database this run creates.
    ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();

    // The word - in place of a script file makes the command read standard input, where the query
    // is sent.
    const Result query
        = runTalmo({ QStringLiteral("sql"), QStringLiteral("--db"), db, QStringLiteral("-") },
                   "select count(*) n from talmo_fin.titulo_pagar;\n");
    EXPECT_EQ(query.status, 0) << query.err.toStdString();
    EXPECT_EQ(query.out, "N\n200\n");
}

// Every command explains itself with --help, and a word it does not know is a usage error.
struct HelpCase
{
    // Describes the case and is also what RowName turns into the test's name, so it should differ
    // from row to row.
    const char *why;
    QStringList arguments;
    int status;
    const char *start; // of standard output, or of standard error for a usage error
};

class TalmoHelp : public testing::TestWithParam<HelpCase>
{
};

TEST_P(TalmoHelp, AnswersAsScriptsExpect)
{
    const Result result = runTalmo(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status) << result.err.toStdString();
    // Help that was asked for belongs on standard output, a usage error on standard error; the
    // expected status decides which stream has to carry the text.
    const QByteArray &text = GetParam().status == 2 ? result.err : result.out;
    // Only the beginning is compared, so text added further down does not break a case.
    EXPECT_TRUE(text.startsWith(GetParam().start)) << text.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, TalmoHelp, testing::Values(
    HelpCase{"sql", {"sql", "--help"}, 0, "usage: talmo sql --db FILE|URI"},
    HelpCase{"report, with its filters", {"report", "--help"}, 0, "usage: talmo report --db FILE|URI"},
    HelpCase{"db init", {"db", "init", "--help"}, 0, "usage: talmo db init --db FILE|URI"},
    HelpCase{"db user add", {"db", "user", "add", "--help"}, 0, "usage: talmo db user add --db URI"},
    HelpCase{"the main job", {"--db", "x.db", "--help"}, 0, "usage: talmo [--db FILE|URI]"},
    HelpCase{"an option a command does not know", {"sql", "--bogus"}, 2, "talmo sql:"},
    HelpCase{"a command that does not exist", {"relatorio"}, 2, "talmo: unknown command"},
    HelpCase{"db alone", {"db"}, 2,
             "talmo db: choose a command\nusage:\n"
             "  talmo db init --db FILE|URI [--demo [--titles N] [--seed S]]\n"
             "  talmo db user add --db URI"},
    HelpCase{"db with --help", {"db", "--help"}, 0, "usage:\n  talmo db init --db FILE|URI"},
    HelpCase{"db with a word it does not know", {"db", "drop"}, 2,
             "talmo db: unknown command drop\nusage:\n  talmo db init"},
    HelpCase{"db user alone", {"db", "user"}, 2,
             "talmo db user: choose a command\nusage:\n  talmo db user add --db URI"}
), RowName<&HelpCase::why>());
// clang-format on

// A database the engine cannot open: the line names the file, what is wrong with it, and how
// to make one.
struct UnusableDatabaseCase
{
    const char *why;
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes through the path.
    void (*make)(const QString &path);
    // The words that must follow the path and one space in the message, as in "folder.db is a
    // folder, not a database file".
    const char *problem;
};

class TalmoUnusableDatabase : public testing::TestWithParam<UnusableDatabaseCase>
{
};

TEST_P(TalmoUnusableDatabase, SaysWhatIsWrongAndHowToMakeOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().name));
    // Puts the unusable thing at the path before the program runs; for the missing file it
    // deliberately does nothing.
    GetParam().make(path);
    const Result result = runTalmo({ QStringLiteral("sql"), QStringLiteral("--db"), path },
                                   "select 1 from dual;\n");
    EXPECT_EQ(result.status, 1);
    // Trimming drops the final newline, so a newline that is still there would mean a second line.
    const QString message = QString::fromUtf8(result.err).trimmed();
    EXPECT_FALSE(message.contains(QLatin1Char('\n'))) << message.toStdString();
    EXPECT_TRUE(message.contains(path + QLatin1Char(' ') + QLatin1String(GetParam().problem)))
        << message.toStdString();
    // The message ends in a command that can be copied as it stands, with the same path filled in.
    EXPECT_TRUE(message.endsWith(QStringLiteral("talmo db init --db ") + path + QStringLiteral(" --demo")))
        << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, TalmoUnusableDatabase, testing::Values(
    UnusableDatabaseCase{"a file that is not there", "none.db", [](const QString &) {},
                         "does not exist"},
    UnusableDatabaseCase{"a folder", "folder.db", [](const QString &path) { QDir().mkpath(path); },
                         "is a folder, not a database file"},
    UnusableDatabaseCase{"a file of something else", "notes.db",
                         [](const QString &path) {
                             // Closed when the lambda returns, so the contents are on disk before
                             // the program opens the file.
                             QFile file(path);
                             // ASSERT_TRUE returns from the function it stands in, so it needs a
                             // lambda that returns void, and it leaves only the lambda, not the
                             // test.
                             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                             file.write(QByteArray(4096, 'x'));
                         },
                         "is not an ERP database"}
), RowName<&UnusableDatabaseCase::why>());

// Without a display the main job still makes the demo database and does the job: the year's
// report for the company the window would show, as a PDF in the current folder, and says where.
TEST(TalmoProgram, WithoutADisplayTheMainJobWritesTheYearsReport)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each of these could give the child a display or a Qt platform to draw on, and it would then
    // open a window instead of writing the report.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    // No --db is given, so the program picks the place of its database itself; both XDG folders
    // lie in the temporary folder to keep the user's own files out of the test.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TALMO_ROLE_PASSWORD"), QStringLiteral("PROGRAM0TEST"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // The report goes to the current folder, so this decides where the PDF is looked for below.
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TALMO_BINARY), {});
    program.waitForFinished(-1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();

    // The file name carries the current year: in 2026 it is titulos-a-pagar-2026.pdf.
    const QString year = QString::number(QDate::currentDate().year());
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("titulos-a-pagar-%1.pdf").arg(year));
    // Empty parts are skipped because the text after the final newline would otherwise count as
    // the last line.
    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // ASSERT, because last() must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("talmo: no display")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("for company 1 to ") + pdf))
        << lines.last().toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, which tells a real document from an empty or
    // unrelated file.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

} // namespace
