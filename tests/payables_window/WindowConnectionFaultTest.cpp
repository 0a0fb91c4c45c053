// The filter screen on the server engine when its connection is lost (the session ended on
// the server, as a restart ends it): "&Visualiza" says in the error window that the connection
// was lost, and the next "&Visualiza" shows the report on a new connection.
#include "data/TDataModule_Library.h"
#include "framework/error/TF_Erro.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/core/Error.h"
#include "platform/db/engines/postgres/PgConnection.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include "payables_window/ScreenDriver.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "support/server/ServerTestDatabase.h"
#include "ui/ShownWindow.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using reports::TF_RTituloPagarObjetoCusto;

// Reads the error window when it shows, and closes it as the user does.
class ErrorWindowWatcher
{
public:
    ErrorWindowWatcher()
    {
        // A zero interval makes the timer fire on each pass of the event loop, including the
        // nested loop a modal window runs. That lets it act while the mouse click that raised the
        // error is still waiting to return.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *window = qobject_cast<framework::TF_Erro *>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            // The text has to be taken before the click below closes the window.
            m_texts << window->Memo1->toPlainText();
            QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
        });
        m_timer.start();
    }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// Sets up the application, its error window and the filter screen over a server database, then
// lets a test cut the screen's session from outside.
class WindowOnALostConnection : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here also keeps the test body from running, so the null form pointers and the
        // dereference of adminUri() are never reached.
        if (!server_test::serverEngineSelected() || !server_test::adminUri())
            GTEST_SKIP() << "a fault of the server engine: runs as the suite's server variant";
        erp = std::make_unique<acceptance::ErpFixture>();
        erro = app.createForm<framework::TF_Erro>();
        // The handler hands each error to erro, so that form has to exist first.
        app.setExceptionHandler([this](const platform::Error &e) { erro->Translate(nullptr, e); });
        app.createForm<data::TDataModule_Library>();
        lookup = app.createForm<lookup::TF_PesquisaGlobal5>();
        window = app.createForm<TF_RTituloPagarObjetoCusto>(*lookup);
        showActive(window);
        window->AdrockDateTimeEdit1->setDate(QDate(2026, 6, 1));
        window->AdrockDateTimeEdit2->setDate(QDate(2026, 6, 30));
        window->AdrockDateTimeEdit3->setDate(QDate(2026, 6, 30));
    }

    // Ends the window's session on the server, as a restart or an administrator does.
    void endTheSessionOnTheServer()
    {
        const std::string &uri = erp->path();
        const std::size_t slash = uri.rfind('/');
        // Takes what lies between the last slash and the question mark: in ".../erp1?x=1" with the
        // slash at 20 and the mark at 25, the length is 25 - 20 - 1 = 4, giving "erp1". With no
        // mark the length is huge and substr stops at the end of the string.
        const std::string database = uri.substr(slash + 1, uri.find('?', slash) - slash - 1);
        platform::db::postgres::PgConnection admin(*server_test::adminUri());
        // The match is by database name, so every session on that database ends, not just one
        // picked by its pid.
        admin.execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                      + admin.literal(database));
    }

    // Declared before app and so destroyed after it: the fixture outlives the application that
    // works on its database.
    std::unique_ptr<acceptance::ErpFixture> erp;
    platform::ui::ModuleApplication app;
    framework::TF_Erro *erro = nullptr;
    lookup::TF_PesquisaGlobal5 *lookup = nullptr;
    TF_RTituloPagarObjetoCusto *window = nullptr;
};

TEST_F(WindowOnALostConnection, SaysSoAndTheNextVisualizaShowsTheReport)
{
    endTheSessionOnTheServer();
    {
        // Both watchers live only in this block, so the second click starts with fresh counts and
        // no leftover timer competes for its windows.
        ErrorWindowWatcher errors;
        screentest::PreviewWatcher preview;
        QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
        // This must be an ASSERT, since front() below needs an element.
        ASSERT_EQ(errors.texts().size(), 1);
        EXPECT_TRUE(errors.texts().front().startsWith(
            QStringLiteral("A conexão com o servidor do banco de dados foi perdida")))
            << errors.texts().front().toStdString();
        // The technical text carries the Oracle code for a lost connection even though the session
        // was a PostgreSQL one.
        EXPECT_TRUE(erro->sMensagemTecnica.contains(QStringLiteral("ORA-03113")));
        // Holds whether no preview opened or one opened without pages.
        EXPECT_EQ(preview.pageCount(), 0);
    }
    ErrorWindowWatcher errors;
    screentest::PreviewWatcher preview;
    QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(errors.texts().isEmpty()) << errors.texts().join(u'\n').toStdString();
    EXPECT_EQ(preview.shown(), 1);
    EXPECT_GT(preview.pageCount(), 0);
}

} // namespace
