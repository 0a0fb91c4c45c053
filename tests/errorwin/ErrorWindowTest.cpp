// The error window as the module's exception handler, on the fixture database: the ERP's
// wording, the technical report, the accounting branch and the handler's own failures.
#include "erpdb/sqlite/ErpServer.h"
#include "framework/error/TF_Erro.h"
#include "framework/inconsistency/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/OpenSession.h"
#include "platform/db/Query.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "errorwin/ErrorHandling.h"
#include "errorwin/ModalWatcher.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>

using acceptance::ErpFixture;
using framework::F_ProcessarContabilizacaoInconsistencia;
using framework::TF_Erro;
using platform::db::session::Session;
using platform::db::sqlite::SqliteSession;
using platform::ui::ModuleApplication;

namespace {

// Compared with the object names that ModalWatcher::shown() records, so it must equal the name the
// error window carries at run time.
const QString errorWindow = QStringLiteral("F_Erro");

// While it lives, the session may write the recorded inconsistencies but not read them: SQLite
// refuses to prepare any statement that reads a column of the record.
class RecordUnreadable
{
public:
    // SQLite keeps one authorizer per connection, and a later one replaces the earlier. Two of
    // these objects must therefore not overlap on the same session, since the first to die would
    // lift the refusal for both.
    explicit RecordUnreadable(SqliteSession &session)
        : m_db(session.sqlite())
    {
        // The callback needs no state, as the table name is fixed in authorize(), so the user
        // pointer is null.
        sqlite3_set_authorizer(m_db, &RecordUnreadable::authorize, nullptr);
    }
    // Passing a null callback lifts the restriction. The session must still be open at this point,
    // so the object has to live in a narrower scope than the fixture that owns the session.
    ~RecordUnreadable() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }
    RecordUnreadable(const RecordUnreadable &) = delete;
    RecordUnreadable &operator=(const RecordUnreadable &) = delete;

private:
    // SQLite calls this while it compiles a statement, not while it steps through rows. For
    // SQLITE_READ the first string is the table and the second the column. A select count(*) that
    // takes no column is still reported, with an empty column name, so counting the record is
    // refused too.
    static int authorize(void *, int action, const char *table, const char *, const char *,
                         const char *)
    {
        // Several actions carry no table and pass null here. The pointer is tested first because
        // building a string_view from null is undefined. The comparison is case sensitive.
        const bool record = table
            && std::string_view(table) == "TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO";
        // SQLITE_DENY makes the whole prepare fail with an error. SQLITE_IGNORE would instead let
        // the statement run with NULL in place of the column, and the window would open without
        // failing.
        return action == SQLITE_READ && record ? SQLITE_DENY : SQLITE_OK;
    }

    // Borrowed from the session and not closed here.
    sqlite3 *m_db;
};
// Expected object name of the accounting window, used in the same way as errorWindow.
const QString inconsistencyWindow = QStringLiteral("F_ProcessarContabilizacaoInconsistencia");

// Each test gets a new fixture object, hence its own database fixture and its own application with
// the handler installed. The global F_ProcessarContabilizacaoInconsistencia is outside the fixture
// and outlives a test, which is why tests flush the deferred deletes before they end or check it.
class ErrorWindowTest : public testing::Test
{
protected:
    // What the window showed for one error.
    struct Shown
    {
        // Object names in order of appearance. A message box without a name counts as an empty
        // string, so the list also reveals an unexpected fallback box.
        QStringList windows;
        // Stays empty if the error window never ran modally.
        QStringList memoLines;
    };

    // Raises the message and returns what was on screen. The call to raise() blocks in the
    // window's modal loop, where the watcher's timer fires, reads the memo and then closes the
    // window. Once raise() returns, both lists are complete.
    Shown translate(const QString &message)
    {
        Shown shown;
        // The memo is read while the window is up, and the pointer comparison keeps other modal
        // windows out of it.
        ModalWatcher watcher([&](QWidget *window) {
            if (window == handling.erro)
                shown.memoLines = handling.erro->Memo1->lines();
        });
        ErrorHandling::raise(message);
        shown.windows = watcher.shown();
        return shown;
    }

    // Puts one row in the staging table, not in the record that the window lists. Moving it there
    // is left to the handler under test. Company, date, key and description are fixed, and only
    // the kind and the document tell rows apart.
    void recordPendingInconsistency(const QString &especie, const QString &documento)
    {
        erp.execute(QStringLiteral("insert into talmo_fis.inconsistencia_pendente "
                                   "(codigo_empresa, data, chave, especie, documento, "
                                   "descricao_erro) values (1, date '2024-03-05', 7, :especie, "
                                   ":documento, 'Conta contábil inexistente')"),
                    { acceptance::Bind::text(QStringLiteral("especie"), especie),
                      acceptance::Bind::text(QStringLiteral("documento"), documento) });
    }
    // The name is concatenated because a table cannot be a bound parameter, so pass only literals.
    // A count yields exactly one row, which makes [0][0] valid even for an empty table. It runs on
    // the fixture's own session and does not count another session's rows.
    int rowsOf(const QString &table)
    {
        return erp.select(QStringLiteral("select count(*) from ") + table)[0][0].toInt();
    }
    // Looks at what the application owns instead of the global pointer, which can name only one
    // window. A window that lost its place in the global but was never released still shows up
    // here.
    int windowsOfInconsistencies() const
    {
        int count = 0;
        for (QObject *object : handling.app.ownedObjects())
            count += qobject_cast<framework::TF_ProcessarContabilizacaoInconsistencia *>(object)
                ? 1
                : 0;
        return count;
    }

    // Declared before the handler so that the database exists when the application and its form
    // are built, and is destroyed after them.
    ErpFixture erp;
    ErrorHandling handling;
};

// The same error window serves all the cases in turn, so each case also proves that the memo is
// replaced and not appended to.
TEST_F(ErrorWindowTest, MessageBranchShowsTheErpWordingAndKeepsTheRawText)
{
    struct Case
    {
        const char *why;
        QString raw;
        QStringList memo;
    };
    // Fixed first line expected when the ERP has no wording for a code.
    const QString unexpected = QStringLiteral("Erro inesperado no banco de dados.");
    const std::vector<Case> cases = {
        { "the module's own message comes back unchanged",
          QStringLiteral("Objeto de Custo inválido !"),
          { QStringLiteral("Objeto de Custo inválido !") } },
        { "a code with a row of the ERP's wording",
          QStringLiteral("ORA-00001: unique constraint (TALMO_FIN.TITULO_PAGAR) violated"),
          { QStringLiteral("Registro já cadastrado.") } },
        { "an error the ERP raised itself: its own text",
          QStringLiteral("ORA-20001: Título já baixado\nORA-06512: at line 3"),
          { QStringLiteral("Título já baixado") } },
        { "a code without a row: the fixed text and the first line, one memo line each",
          QStringLiteral("ORA-04031: unable to allocate memory"),
          { unexpected, QStringLiteral("ORA-04031: unable to allocate memory") } },
        { "the marker in lower case is an ordinary message",
          QStringLiteral("Falha ctb_online na contabilização"),
          { QStringLiteral("Falha ctb_online na contabilização") } },
        { "a quote in the message is a value, never part of the statement",
          QStringLiteral("Fornecedor 'X' from dual; --"),
          { QStringLiteral("Fornecedor 'X' from dual; --") } },
    };
    for (const Case &c : cases) {
        const Shown shown = translate(c.raw);
        EXPECT_EQ(shown.windows, QStringList { errorWindow }) << c.why;
        EXPECT_EQ(shown.memoLines, c.memo) << c.why;
        // The technical text must be the complete input, including the ORA-06512 line that the
        // memo leaves out, and must still be there after the window has closed.
        EXPECT_EQ(handling.erro->sMensagemTecnica, c.raw) << c.why;
    }
}

// The copied report joins what the user saw with the raw error, so this uses a message for which
// the two differ.
TEST_F(ErrorWindowTest, CopyingTechnicalInformationPutsSixLinesOnTheClipboard)
{
    // Known earlier content, so that an action that copies nothing fails the comparison instead of
    // passing on a leftover.
    platform::ui::Clipboard::setText(QStringLiteral("anterior"));
    const QString raw = QStringLiteral("ORA-04031: unable to allocate memory");
    // The menu action is triggered while the window is modal. The watcher closes the window
    // afterwards, and that must not disturb the clipboard.
    ModalWatcher watcher([&](QWidget *) { handling.erro->Copiarinformaestcnicas1->trigger(); });
    ErrorHandling::raise(raw);
    // Compared exactly. The displayed part has two lines here because the code has no wording of
    // its own, a blank line separates the blocks, and the last line also ends in a newline.
    EXPECT_EQ(platform::ui::Clipboard::text(),
              QStringLiteral("****** Mensagem Exibida ******\n"
                             "Erro inesperado no banco de dados.\n"
                             "ORA-04031: unable to allocate memory\n"
                             "\n"
                             "****** Mensagem Técnica ******\n"
                             "ORA-04031: unable to allocate memory\n"));
}

TEST_F(ErrorWindowTest, OkAndEnterCloseTheWindow)
{
    struct Case
    {
        const char *way;
        std::function<void(TF_Erro *)> close;
    };
    // The click goes to the button. The key goes to the memo, which has the focus role in
    // practice, and relies on the shortcut of Fechar1.
    const std::vector<Case> cases = {
        { "the OK button", [](TF_Erro *w) { QTest::mouseClick(w->SpeedButton1, Qt::LeftButton); } },
        { "Enter in the memo (Fechar)",
          [](TF_Erro *w) { QTest::keyClick(w->Memo1, Qt::Key_Return); } },
    };
    for (const Case &c : cases) {
        // Has to be read inside the action, because the watcher rejects any window still open
        // after it. Checked later, the window would be closed in every case.
        bool closedByUser = false;
        ModalWatcher watcher([&](QWidget *) {
            // Keyboard shortcuts work only in an active window. A failing ASSERT leaves just this
            // lambda, so closedByUser stays false and the case fails below as well.
            ASSERT_TRUE(QTest::qWaitForWindowActive(handling.erro));
            c.close(handling.erro);
            closedByUser = !handling.erro->isVisible();
        });
        ErrorHandling::raise(QStringLiteral("Mensagem qualquer"));
        EXPECT_TRUE(closedByUser) << c.way;
        // Separates the two ways of closing: the watcher's own reject() would have left Rejected.
        EXPECT_EQ(handling.erro->result(), QDialog::Accepted) << c.way;
    }
}

// Reads the form as built, without showing it, so the sizes are those set at creation.
TEST_F(ErrorWindowTest, WindowIsBorderlessWithItsMenuOnTheMemo)
{
    TF_Erro &w = *handling.erro;
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.size(), QSize(479, 208));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_EQ(w.Memo1->geometry(), QRect(159, 71, 305, 90));
    EXPECT_TRUE(w.Memo1->isReadOnly());
    EXPECT_EQ(w.SpeedButton1->geometry(), QRect(270, 169, 100, 25));
    EXPECT_EQ(w.SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(w.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    // The Enter case of OkAndEnterCloseTheWindow depends on this shortcut.
    EXPECT_EQ(w.Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    // The background is one pixel taller than the window, 209 against 208.
    EXPECT_EQ(w.Image1->pixmap().size(), QSize(479, 209));
    EXPECT_EQ(w.Image2->pixmap().size(), QSize(48, 49));
}

TEST_F(ErrorWindowTest, AccountingFailureShowsTheRecordedInconsistenciesThenClearsThem)
{
    recordPendingInconsistency(QStringLiteral("NF"), QStringLiteral("000123"));
    recordPendingInconsistency(QStringLiteral("DUP"), QStringLiteral("000124"));
    // A marker: the accounting branch must leave the technical text of the previous error alone,
    // which is checked after the window closes.
    handling.erro->sMensagemTecnica = QStringLiteral("erro anterior");
    // Starts at -1 so that a window that never appeared is not mistaken for one with an empty
    // list.
    int rowsShown = -1;
    QString total;
    // The values are copied while the window is open, because the record is cleared and the window
    // released afterwards.
    ModalWatcher watcher([&](QWidget *window) {
        if (window != F_ProcessarContabilizacaoInconsistencia)
            return;
        rowsShown = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia->recordCount();
        total = F_ProcessarContabilizacaoInconsistencia->cxGrid1Total->text();
    });
    // The marker CTB_ONLINE stands in the middle of the text, after a code, and still selects the
    // accounting branch.
    ErrorHandling::raise(QStringLiteral("ORA-20500: CTB_ONLINE - lançamento não contabilizado"));
    // Exactly one window: the error window must not appear before or after it.
    EXPECT_EQ(watcher.shown(), QStringList { inconsistencyWindow });
    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(total, QStringLiteral("Total:2"));
    // The reset block ran: the staging and the record are empty.
    EXPECT_EQ(rowsOf(QStringLiteral("talmo_fis.inconsistencia_pendente")), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("talmo_fis.inconsistencia_contabilizacao")), 0);
    EXPECT_EQ(handling.erro->sMensagemTecnica, QStringLiteral("erro anterior"));
    // Released once pending messages are handled.
    ASSERT_NE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    // The window is still alive just before this call, since its deletion is deferred. The global
    // turns null only when the deletion really happens.
    ModuleApplication::flushDeferredDeletes();
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// The message is the bare marker and nothing was staged, so the accounting branch finds no row to
// list and must finish without any window, fallback box included.
TEST_F(ErrorWindowTest, AccountingFailureWithoutInconsistenciesShowsNothing)
{
    ModalWatcher watcher;
    ErrorHandling::raise(QStringLiteral("CTB_ONLINE"));
    EXPECT_TRUE(watcher.shown().isEmpty()) << watcher.shown().join(u',').toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("talmo_fis.inconsistencia_contabilizacao")), 0);
    // Makes the check below hold for a window that was created and released without ever being
    // shown.
    ModuleApplication::flushDeferredDeletes();
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// Two users on one database: each session records, lists and clears only its own
// inconsistencies, so that one user's failed posting never shows, nor wipes, another's.
TEST_F(ErrorWindowTest, EachSessionListsAndClearsOnlyItsOwnInconsistencies)
{
    // Opened on the same database file under another user name, so both sessions work on the same
    // tables.
    const std::unique_ptr<Session> other
        = platform::db::openSession(erp.path(), "OUTRO", erpdb::server());
    other->execute("insert into talmo_fis.inconsistencia_pendente (documento) values ('DO OUTRO')");
    // Moves the other user's row from the staging to the record before this session's posting
    // fails. Without it there would be nothing foreign for the window to list or the reset to
    // wipe.
    other->execute("BEGIN  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");

    recordPendingInconsistency(QStringLiteral("NF"), QStringLiteral("MEU"));
    QStringList documentsShown;
    ModalWatcher watcher([&](QWidget *window) {
        if (window != F_ProcessarContabilizacaoInconsistencia)
            return;
        platform::db::Query &rows = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        // Walks the whole list from its first row, so a foreign row would appear in documentsShown
        // wherever it was sorted.
        for (rows.first(); !rows.eof(); rows.next())
            documentsShown << rows.fieldByName(QStringLiteral("DOCUMENTO")).asString();
    });
    ErrorHandling::raise(QStringLiteral("ORA-20500: CTB_ONLINE"));
    EXPECT_EQ(documentsShown, QStringList { QStringLiteral("MEU") });
    // This count sees only this session's rows, so zero does not tell whether the other row
    // survived. The other session is asked for that below.
    EXPECT_EQ(rowsOf(QStringLiteral("talmo_fis.inconsistencia_contabilizacao")), 0);

    const auto left = other->execute(
        "select documento from talmo_fis.inconsistencia_contabilizacao");
    ASSERT_TRUE(left->next()) << "the reset of one session cleared another's record";
    // The value can be read only after next() has returned true. The second next() must be false,
    // which proves there is exactly one row.
    EXPECT_EQ(left->value(0).text, "DO OUTRO");
    EXPECT_FALSE(left->next());
    ModuleApplication::flushDeferredDeletes();
}

// The second step (create the window, list the record, show it) fails: the window is still
// released and the reset still runs, so that the next posting starts from an empty staging.
TEST_F(ErrorWindowTest, AccountingFailureWhoseWindowFailsStillReleasesAndResets)
{
    struct Case
    {
        const char *why;
        bool earlierWindow; // a window of an earlier posting still awaits its deletion
    };
    const std::vector<Case> cases = {
        { "first posting", false },
        { "a window of an earlier posting is pending deletion", true },
    };
    for (const Case &c : cases) {
        // Fills the global by hand with a window the application owns. The handler then meets a
        // pointer that is already set, and the count of zero at the end requires this window to be
        // gone too.
        if (c.earlierWindow)
            F_ProcessarContabilizacaoInconsistencia
                = handling.app.createForm<framework::TF_ProcessarContabilizacaoInconsistencia>();
        recordPendingInconsistency(QStringLiteral("NF"), QStringLiteral("000123"));
        // The record can be written but not read: the window's list fails to open.
        const RecordUnreadable unreadable(erp.embeddedSession());
        ModalWatcher watcher;
        ErrorHandling::raise(QStringLiteral("ORA-20500: CTB_ONLINE"));
        EXPECT_EQ(watcher.shown(), QStringList { QString() }) << c.why; // the fallback box
        // Stops here when no box appeared, because first() needs a non-empty list.
        ASSERT_EQ(watcher.messages().size(), 1) << c.why;
        EXPECT_TRUE(watcher.messages().first().contains(QStringLiteral("CTB_ONLINE"))) << c.why;
        ModuleApplication::flushDeferredDeletes();
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr) << c.why;
        EXPECT_EQ(windowsOfInconsistencies(), 0) << c.why;
        // Only the staging is counted. The refusal to read is still in force in this scope, so
        // counting the record would fail.
        EXPECT_EQ(rowsOf(QStringLiteral("talmo_fis.inconsistencia_pendente")), 0) << c.why;
    }
}

TEST_F(ErrorWindowTest, EachKindOfFailureReachesItsDisplay)
{
    struct Case
    {
        const char *kind;
        // A pointer to the exception lets one table hold different types. Rethrowing it in raise()
        // restores the real type, on which the choice of display depends.
        std::exception_ptr error;
        QStringList windows;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        { "a silent abort shows nothing",
          std::make_exception_ptr(platform::SilentAbort()),
          {},
          {} },
        { "a module error goes to the error window",
          std::make_exception_ptr(platform::Error("Objeto de Custo inválido !")),
          { errorWindow },
          {} },
        { "another exception goes to the plain message box",
          std::make_exception_ptr(std::runtime_error("falha da biblioteca")),
          { QString() },
          { QStringLiteral("falha da biblioteca") } },
    };
    for (const Case &c : cases) {
        ModalWatcher watcher;
        ErrorHandling::raise(c.error);
        QStringList windows = watcher.shown();
        // A message box has no object name of ours.
        EXPECT_EQ(windows, c.windows) << c.kind;
        // An empty list in the module error case also proves that no fallback box followed the
        // error window.
        EXPECT_EQ(watcher.messages(), c.messages) << c.kind;
    }
}

// The handler's own database calls fail: a plain message box names the original error and
// the failure; the error window is not shown with a stale text.
TEST(ErrorWindowWithoutDatabase, HandlerFailuresShowTheOriginalErrorInAFallbackMessage)
{
    struct Case
    {
        const char *why;
        // False leaves the alias undefined. True defines it with a server path that cannot be
        // opened, so the failure comes at the connection instead of at the lookup.
        bool registerAlias;
        QString raw;
    };
    const std::vector<Case> cases = {
        { "no alias Data_Base, message branch", false,
          QStringLiteral("Objeto de Custo inválido !") },
        { "no alias Data_Base, accounting branch", false, QStringLiteral("CTB_ONLINE falhou") },
        { "the alias cannot connect, message branch", true,
          QStringLiteral("ORA-00001: unique constraint violated") },
        { "the alias cannot connect, accounting branch", true, QStringLiteral("x CTB_ONLINE y") },
    };
    for (const Case &c : cases) {
        // Declared before the handler so that it outlives the application and its form within each
        // round.
        std::unique_ptr<platform::db::Database> database;
        if (c.registerAlias) {
            database = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
            database->setParams({ QStringLiteral("SERVER NAME=/nonexistent/erp.db"),
                                  QStringLiteral("USER NAME=TALMO") });
        }
        ErrorHandling handling;
        // Stands for the text of an earlier error. It must survive, which shows that the handler
        // failed before writing to the memo.
        handling.erro->Memo1->setText(QStringLiteral("texto anterior"));
        ModalWatcher watcher;
        ErrorHandling::raise(c.raw);
        // One nameless window means the fallback box alone, without the error window.
        EXPECT_EQ(watcher.shown(), QStringList { QString() }) << c.why;
        ASSERT_EQ(watcher.messages().size(), 1) << c.why;
        const QString shown = watcher.messages().first();
        // The original error may stand anywhere in the text, since the failure of the handler is
        // reported along with it.
        EXPECT_TRUE(shown.contains(c.raw)) << c.why << ": " << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Não foi possível tratar o erro"))) << c.why;
        EXPECT_EQ(handling.erro->Memo1->text(), QStringLiteral("texto anterior")) << c.why;
        ModuleApplication::flushDeferredDeletes();
    }
}

} // namespace
