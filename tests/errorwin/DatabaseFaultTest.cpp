// Faults of the database file under a running module: another process holding the write lock,
// and a file damaged while the session is open. Each ends in an ORA error that the error
// window shows; nothing hangs, crashes or damages the file.
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/session/Session.h"
#include "platform/ui/Memo.h"

#include "errorwin/ErrorHandling.h"
#include "errorwin/ModalWatcher.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

using acceptance::ErpFixture;

namespace {

// Another process writing to the database file: it holds SQLite's write lock from its
// construction until its destruction.
class WriterInAnotherProcess
{
public:
    explicit WriterInAnotherProcess(const std::string &path)
    {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            throw std::runtime_error("pipe");
        m_pid = fork();
        if (m_pid == 0) { // the other process: only SQLite's C API and plain system calls
            close(ready[0]);
            close(release[1]);
            sqlite3 *db = nullptr;
            const bool locked = sqlite3_open(path.c_str(), &db) == SQLITE_OK
                && sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO \"TALMO.USUARIO_EMPRESA\" "
                                    "(USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 99)",
                                nullptr, nullptr, nullptr)
                    == SQLITE_OK;
            const char answer = locked ? 'y' : 'n';
            (void)!write(ready[1], &answer, 1);
            char ignored;
            (void)!read(release[0], &ignored, 1); // until the parent closes its end
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        m_release = release[1];
        char answer = 'n';
        m_locked = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~WriterInAnotherProcess()
    {
        close(m_release);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    WriterInAnotherProcess(const WriterInAnotherProcess &) = delete;
    WriterInAnotherProcess &operator=(const WriterInAnotherProcess &) = delete;

    bool locked() const { return m_locked; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_locked = false;
};

// The error code a statement on Data_Base ends with; none when it runs.
std::optional<int> oracleCodeOf(const QString &sql)
{
    try {
        platform::db::Query query;
        query.sql().setText(sql);
        if (sql.startsWith(QStringLiteral("select")))
            query.open();
        else
            query.execSQL();
        return std::nullopt;
    } catch (const platform::db::oracle::OracleError &error) {
        return error.code();
    }
}

class DatabaseFaultTest : public testing::Test
{
protected:
    ErpFixture erp;
    ErrorHandling handling;
};

TEST_F(DatabaseFaultTest, AWriteLockOfAnotherProcessIsWaitedForThenAnOraError)
{
    struct Case
    {
        const char *why;
        QString sql;
        std::optional<int> code;
    };
    const std::vector<Case> cases = {
        { "a read goes on beside the writer",
          QStringLiteral("select count(*) from talmo_fin.titulo_pagar"), std::nullopt },
        { "a write waits a bounded time, then ORA-00054",
          QStringLiteral("insert into talmo.usuario_empresa (usuario, codigo_empresa) "
                         "values ('TALMO', 98)"),
          54 },
    };
    {
        const WriterInAnotherProcess writer(erp.path());
        ASSERT_TRUE(writer.locked());
        for (const Case &c : cases)
            EXPECT_EQ(oracleCodeOf(c.sql), c.code) << c.why;

        // Raised in a window's handler, it reaches the user in the ERP's wording.
        QStringList memo;
        ModalWatcher watcher([&](QWidget *window) {
            if (window == handling.erro)
                memo = handling.erro->Memo1->lines();
        });
        ErrorHandling::raise(QStringLiteral("ORA-00054: resource busy"));
        EXPECT_EQ(memo, QStringList { QStringLiteral(
                            "Registro em uso por outro usuário. Tente novamente em instantes.") });
    }
    // The writer gone, the same write goes through; the file is sound and holds neither the
    // other process's rolled-back row nor a half of ours.
    EXPECT_EQ(oracleCodeOf(cases[1].sql), std::nullopt);
    EXPECT_EQ(erp.select(QStringLiteral("select usuario from talmo.usuario_empresa "
                                        "where codigo_empresa in (98, 99)")),
              (acceptance::Rows { { QStringLiteral("TALMO") } }));
    sqlite3 *db = erp.embeddedSession().sqlite();
    sqlite3_stmt *check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
}

TEST_F(DatabaseFaultTest, AFileDamagedWhileOpenEndsInTheErrorHandlerNotACrash)
{
    // Everything written so far into the file itself, then every page after the first
    // overwritten, and the session's cached pages dropped, as memory pressure would.
    sqlite3 *db = erp.embeddedSession().sqlite();
    ASSERT_EQ(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
              SQLITE_OK);
    {
        QFile file(QString::fromStdString(erp.path()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        ASSERT_GT(size, 8192);
        file.seek(4096);
        file.write(QByteArray(int(size - 4096), '\xA5'));
    }
    sqlite3_db_release_memory(db);

    const std::optional<int> code
        = oracleCodeOf(QStringLiteral("select count(*) from talmo_fin.titulo_pagar"));
    ASSERT_TRUE(code.has_value()) << "a damaged file read as sound";

    // Raised in a window's handler: one window shows it (the error window, or its plain
    // fallback when the wording cannot be read from the damaged file either).
    ModalWatcher watcher;
    platform::ui::guarded([] {
        platform::db::Query query;
        query.sql().setText(QStringLiteral("select * from talmo_fin.titulo_pagar"));
        query.open();
    });
    EXPECT_EQ(watcher.shown().size(), 1) << watcher.shown().join(u',').toStdString();
}

} // namespace
