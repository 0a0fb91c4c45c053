#include "HostTestSupport.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using host_tests::talmo;

namespace {

// The main job as the ERP's main program runs it, in this process: the report window comes up
// from the loaded module and the user closes it.
class MainJobTest : public ::testing::Test
{
protected:
    // Closes the report window once it shows, noting its title and whether it was modal.
    void closeReportWindowWhenShown()
    {
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!window->isVisible()
                    || window->objectName() != QLatin1String("F_RTituloPagarObjetoCusto"))
                    continue;
                title = window->windowTitle();
                modal = window->isModal();
                window->close();
                timer->deleteLater();
                return;
            }
        });
        timer->start();
    }

    acceptance::ErpFixture erp{acceptance::ErpFixture::Alias::None};
    QString title;
    bool modal = false;
};

TEST_F(MainJobTest, ShowsTheReportWindowModallyInTheChosenLanguage)
{
    closeReportWindowWhenShown();
    const auto outcome = talmo({"--db", erp.path(), "--lang", "en"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(title, QStringLiteral("Payable Titles by Cost Object"));
    EXPECT_TRUE(modal);
}

TEST_F(MainJobTest, ModelessTheHostLoopRunsUntilTheWindowCloses)
{
    closeReportWindowWhenShown();
    const auto outcome = talmo({"--db", erp.path(), "--modeless"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(title, QString::fromUtf8("Títulos a Pagar por Objeto de Custo"));
    EXPECT_FALSE(modal);
}

TEST_F(MainJobTest, ADatabaseThatIsNotThereIsOneLineAndStatusOne)
{
    const auto outcome = talmo({"--db", erp.path() + ".missing"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("ORA-12154"), std::string::npos) << outcome.err;
}

} // namespace
