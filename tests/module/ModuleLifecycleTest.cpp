/*
 * Follows the report module through its life as a host drives it: load, DBSync, report calls,
 * LibExit, unload. Loading creates the dialogs and the data module, DBSync hands over the host's
 * session and parameters and installs the error handler, and LibExit destroys the created objects
 * while the library stays loaded. Tests reach the module's state through Module::instance(), which
 * is usable only while a LoadedModule exists. Several tests therefore call exports or read fields
 * after LibExit but before the end of scope.
 */
#include "LoadedModule.h"
#include "errorwin/ModalWatcher.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "data/TDataModule_Library.h"
#include "framework/error/TF_Erro.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "module/Module.h"
#include "platform/db/engines/sqlite/SqliteServer.h"
#include "platform/db/engines/sqlite/SqliteSession.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using acceptance::ErpFixture;
using acceptance::Rows;
using module::Module;

namespace {

class ModuleLifecycleTest : public ::testing::Test
{
protected:
    // Leaves parameters for the next DBSync to collect. Names get the *BDE* prefix, which is gone
    // again in the parameters the module keeps: LANGUAGE with value 3 arrives as LANGUAGE=3.
    void writeSessionRows(const std::vector<std::pair<QString, QString>> &rows)
    {
        // Numbers the rows from 1 in the order given, the order in which the module's parameters
        // are expected.
        int order = 0;
        // As the host writes them: on its own session, before DBSync.
        for (const auto &[name, value] : rows)
            erp.session().execute(
                "insert into talmo.talmo_session (name, c_value, n_value) "
                "values (:n, :v, :o)",
                { { "n", platform::db::values::Value::fromText("*BDE*" + name.toStdString()) },
                  { "v", platform::db::values::Value::fromText(value.toStdString()) },
                  { "o", platform::db::values::Value::fromNumber(++order) } });
    }
    data::TDataModule_Library &dataModule() { return Module::instance().dataModule(); }

    // Built before the test body loads the library, so the session outlives the module that
    // borrows it.
    ErpFixture erp{ErpFixture::Alias::None};
};

TEST_F(ModuleLifecycleTest, LoadingCreatesTheDataModuleWithItsDatabaseClosed)
{
    LoadedModule library;
    ASSERT_NE(Module::instance().DataModule_Library, nullptr);
    // Loading alone must not connect; the session arrives with DBSync.
    EXPECT_FALSE(dataModule().Database1.isConnected());
    EXPECT_TRUE(platform::ui::ModuleApplication::instance()->ownedObjects().contains(
        Module::instance().DataModule_Library.data()));
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, DBSyncAdoptsTheHandleAndTakesTheHostsParameters)
{
    LoadedModule library;
    writeSessionRows({{"LANGUAGE", "3"}, {"DEFAULT COMPANY", "2"}});
    library.DBSync(0, &erp.session(), 0);
    // The same session object is adopted, not a second connection to the same database.
    EXPECT_EQ(dataModule().Database1.handle(), &erp.session());
    EXPECT_EQ(dataModule().Database1.params(), (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=2"}));
    EXPECT_EQ(dataModule().siLangDispatcher_Main.activeLanguage(), platform::i18n::Language::English);
    // DBSync takes the rows out of the table as it reads them, so none are left.
    auto left = erp.session().execute("select count(*) from talmo.talmo_session");
    left->next();
    EXPECT_EQ(left->value(0).number, 0);
    library.LibExit();
    // The host's session outlives the module's use of it.
    EXPECT_NO_THROW(erp.session().execute("select 1 from dual"));
}

TEST_F(ModuleLifecycleTest, LanguageComesFromTheLanguageParameter)
{
    struct Case
    {
        const char *description;
        std::vector<std::pair<QString, QString>> rows;
        platform::i18n::Language language;
    };
    using platform::i18n::Language;
    // An absent, empty or non-numeric language falls back to Portuguese.
    const std::vector<Case> cases = {
        {"absent", {{"DEFAULT COMPANY", "1"}}, Language::Portuguese},
        {"empty", {{"LANGUAGE", ""}}, Language::Portuguese},
        {"not a number", {{"LANGUAGE", "en"}}, Language::Portuguese},
        {"2", {{"LANGUAGE", "2"}}, Language::Spanish},
        {"3", {{"LANGUAGE", "3"}}, Language::English},
    };
    LoadedModule library;
    for (const Case &c : cases) {
        // Starts from English, so that the Portuguese expected for the fallbacks must come from
        // DBSync and cannot be left over from the case before.
        dataModule().siLangDispatcher_Main.setActiveLanguage(Language::English);
        // The previous DBSync emptied the table, so these are the only rows the next one finds.
        writeSessionRows(c.rows);
        library.DBSync(0, &erp.session(), 0);
        EXPECT_EQ(dataModule().siLangDispatcher_Main.activeLanguage(), c.language) << c.description;
    }
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, TheLookupsSpeakTheSessionsLanguage)
{
    LoadedModule library;
    writeSessionRows({ { "LANGUAGE", "2" } });
    library.DBSync(0, &erp.session(), 0);
    // The blank at the end belongs to the title.
    EXPECT_EQ(Module::instance().F_PesquisaGlobal5->windowTitle(), QStringLiteral("Búsqueda "));
    EXPECT_EQ(Module::instance().F_PesquisaGlobal5Report->windowTitle(),
              QStringLiteral("Búsqueda "));
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, ASecondDBSyncReadsTheParametersAgain)
{
    LoadedModule library;
    writeSessionRows({{"LANGUAGE", "2"}});
    library.DBSync(0, &erp.session(), 0);
    library.DBSync(0, &erp.session(), 0); // the host wrote nothing again
    // The first call used up the rows, and the second replaces the parameters with what it finds,
    // which is nothing, instead of keeping the old ones. The session stays the same.
    EXPECT_TRUE(dataModule().Database1.params().isEmpty());
    EXPECT_EQ(dataModule().Database1.handle(), &erp.session());
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, LoadingCreatesTheLookupDialogsHiddenInOrder)
{
    LoadedModule library;
    const QList<QObject *> owned = platform::ui::ModuleApplication::instance()->ownedObjects();
    QStringList names;
    for (QObject *object : owned)
        names.append(object->objectName());
    // The list is in order of creation, with the data module last; LibExit destroys in this same
    // order.
    EXPECT_EQ(names, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                  "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    for (QObject *object : owned) {
        // The data module is not a widget, so the cast skips it.
        if (auto *window = qobject_cast<QWidget *>(object)) {
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
    }
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, LibExitClearsEachReferenceThenDestroysItsObjectInCreationOrder)
{
    LoadedModule library;
    library.DBSync(0, &erp.session(), 0);
    Module &module = Module::instance();
    QStringList order;
    // The name is copied into the lambda now, because the object is already being destroyed when
    // the signal arrives.
    for (QObject *object : platform::ui::ModuleApplication::instance()->ownedObjects())
        QObject::connect(object, &QObject::destroyed, [&, name = object->objectName()] {
            order.append(name);
        });
    library.LibExit();
    EXPECT_EQ(order, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                  "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    // The module object itself is still there, as the library is loaded until the end of scope;
    // only its references have been cleared.
    EXPECT_EQ(module.F_PesquisaGlobal, nullptr);
    EXPECT_EQ(module.F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(module.F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(module.F_Erro, nullptr);
    EXPECT_EQ(module.DataModule_Library, nullptr);
}

TEST_F(ModuleLifecycleTest, DBSyncInstallsTheErrorWindowAsTheExceptionHandler)
{
    LoadedModule library;
    platform::ui::ModuleApplication &application = Module::instance().application();
    // Until DBSync has run, errors have no handler in the application.
    EXPECT_FALSE(application.hasExceptionHandler());
    library.DBSync(0, &erp.session(), 0);
    EXPECT_TRUE(application.hasExceptionHandler());

    // An error escaping a window's handler is shown in the ERP's wording.
    framework::TF_Erro *erro = Module::instance().F_Erro;
    QStringList memo;
    {
        // The memo is read while the error window is open, and other windows are ignored. The
        // watcher lives in its own block, so it is gone before LibExit.
        ModalWatcher watcher([&](QWidget *window) {
            if (window == erro)
                memo = erro->Memo1->lines();
        });
        // Stands in for a window's event handler: guarded catches the error and passes it to the
        // installed handler, which turns ORA-00001 into the sentence expected below.
        platform::ui::guarded([] { throw platform::Error("ORA-00001: unique constraint violated"); });
        EXPECT_EQ(watcher.shown(), QStringList{"F_Erro"});
    }
    EXPECT_EQ(memo, QStringList{"Registro já cadastrado."});
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, ErrorsOfTheExportsReachTheCaller)
{
    LoadedModule library;
    // A database without the ERP's session tables: reading the parameters fails.
    const platform::db::sqlite::SqliteServer noTables;
    // A second database file beside the fixture's, created empty.
    auto plain = platform::db::sqlite::SqliteSession::open(
        erp.path() + ".plain", "TALMO", noTables,
        platform::db::sqlite::SqliteSession::OpenMode::CreateIfMissing);
    try {
        library.DBSync(0, plain.get(), 0);
        FAIL() << "DBSync hid a database error";
    } catch (const platform::db::oracle::OracleError &error) {
        // Oracle's code for a table or view that does not exist. The exception has to pass through
        // the export to the caller with its type and code intact.
        EXPECT_EQ(error.code(), 942);
    }
    // Takes the plain session away from the module before LibExit; it belongs to this test, not to
    // the host fixture.
    dataModule().Database1.setHandle(nullptr);
    library.LibExit();
}

TEST_F(ModuleLifecycleTest, EachReportCallCreatesAFreshFilterScreen)
{
    LoadedModule library;
    writeSessionRows({{"LANGUAGE", "1"}, {"DEFAULT COMPANY", "2"}});
    library.DBSync(0, &erp.session(), 0);
    // The call returns with the window still open, so the test can look at it straight away.
    library.Ex_F_RTituloPagarObjetoCusto(0, 0);
    // The module's field refers to the latest window only. The test keeps its own pointer to the
    // first one, which also shows whether it is still alive.
    QPointer<platform::ui::Window> first = Module::instance().F_RTituloPagarObjetoCusto;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QString::fromUtf8("Títulos a Pagar por Objeto de Custo"));
    EXPECT_EQ(first->objectName(), QStringLiteral("F_RTituloPagarObjetoCusto"));

    library.Ex_F_RTituloPagarObjetoCusto(0, 0);
    QPointer<platform::ui::Window> second = Module::instance().F_RTituloPagarObjetoCusto;
    // A new window is made although the first is still open, and the field now refers to the new
    // one.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first); // modeless windows live until the module goes
    first->close();
    second->close();
    library.LibExit();
}

// LibExit while a modeless report window is open: the window closes first (it stays until
// the unload), and whatever of it still runs afterwards answers, in its own language, that the
// module was released, instead of reaching the released lookup.
TEST_F(ModuleLifecycleTest, LibExitClosesAnOpenReportWindowThatThenAnswersClearly)
{
    struct Case
    {
        QString language;
        QString answer;
    };
    const std::vector<Case> cases = {
        { QStringLiteral("1"),
          QStringLiteral("O módulo de relatórios já foi liberado pelo sistema. Feche esta janela.") },
        { QStringLiteral("2"),
          QStringLiteral("El módulo de informes ya fue liberado por el sistema. Cierre esta "
                         "ventana.") },
        { QStringLiteral("3"),
          QStringLiteral("The report module has already been released by the system. Close "
                         "this window.") },
    };
    // The library is loaded again for each language, because LibExit has released the objects and
    // the window goes with the unload at the end of the round.
    for (const Case &c : cases) {
        LoadedModule library;
        writeSessionRows({ { QStringLiteral("LANGUAGE"), c.language } });
        library.DBSync(0, &erp.session(), 0);
        library.Ex_F_RTituloPagarObjetoCusto(0, 0);
        // The cast to the report's own class gives access to its click handler further down.
        const QPointer<reports::TF_RTituloPagarObjetoCusto> window
            = qobject_cast<reports::TF_RTituloPagarObjetoCusto *>(
                Module::instance().F_RTituloPagarObjetoCusto.data());
        ASSERT_TRUE(window && window->isVisible());

        library.LibExit();
        ASSERT_TRUE(window) << "the window goes only at the unload";
        EXPECT_FALSE(window->isVisible());
        ModalWatcher watcher;
        // The handler is called directly because the window is hidden and cannot be clicked. The
        // error window has been destroyed by now, so the answer is read from the messages the
        // watcher saw.
        platform::ui::guarded([&] { window->b_indiceClick(window->b_indice); });
        EXPECT_EQ(watcher.messages(), QStringList { c.answer }) << c.language.toStdString();
    }
}

// What the module itself says reaches the user: it speaks Portuguese.
TEST_F(ModuleLifecycleTest, TheModulesOwnMessagesArePortuguese)
{
    LoadedModule library;
    library.DBSync(0, &erp.session(), 0);
    // The library stays loaded after this, so the exports can still be called and must answer with
    // an error.
    library.LibExit();
    struct Case
    {
        const char *why;
        std::function<void()> action;
        std::string message;
    };
    const std::vector<Case> cases = {
        { "a report window asked for after LibExit",
          [&] { library.Ex_F_RTituloPagarObjetoCusto(0, 1); },
          "O módulo de relatórios já foi liberado pelo sistema." },
        { "a query on the module's database after LibExit",
          [] {
              // The test gives the query no database; the error names the one it looks for.
              platform::db::Query query;
              query.sql().setText(QStringLiteral("select 1 from dual"));
              query.open();
          },
          "Banco de dados não disponível: Data_Base." },
    };
    for (const Case &c : cases) {
        try {
            c.action();
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << c.why << ": no error";
        } catch (const platform::Error &error) {
            EXPECT_EQ(error.message(), c.message) << c.why;
        }
    }
}

} // namespace
