#include "framework/TF_Single_Form5.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/ShownWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using framework::TF_Single_Form5;
using platform::ui::ContextMenu;
using platform::ui::DataGrid;
using platform::ui::Memo;

namespace {

// A single window with two edits, an edit inside a panel, a memo and a grid of cost objects,
// in that tab order. It records its handlers' runs.
class SingleWindow : public TF_Single_Form5
{
public:
    SingleWindow()
        : edFirst(new QLineEdit(this))
        , edSecond(new QLineEdit(this))
        , Panel2(new QWidget(this))
        , edInner(new QLineEdit(Panel2))
        , Memo1(new Memo(this))
        , DBGrid1(new DataGrid(this))
        , Q_Grid(new platform::db::Query(this))
    {
        resize(400, 330);
        edFirst->setGeometry(8, 45, 120, 22);
        edSecond->setGeometry(136, 45, 120, 22);
        Panel2->setGeometry(8, 70, 250, 30);
        edInner->setGeometry(0, 4, 120, 22);
        Memo1->setGeometry(8, 105, 250, 60);
        DBGrid1->setGeometry(8, 170, 380, 150);
        Q_Grid->sql().setText(acceptance::ErpFixture::sourceText(
            "reports/payables_by_cost_object/sql/lookup_cost_objects.sql"));
        DBGrid1->setQuery(Q_Grid);
        concreteReady = true;
    }

    void FormCreate(QObject *Sender) override
    {
        TF_Single_Form5::FormCreate(Sender);
        createdWhenReady << concreteReady;
    }
    void FormShow(QObject *Sender) override
    {
        TF_Single_Form5::FormShow(Sender);
        ++shows;
    }
    void B_SairClick(QObject *Sender) override
    {
        ++sairClicks;
        TF_Single_Form5::B_SairClick(Sender);
    }

    QLineEdit *edFirst;
    QLineEdit *edSecond;
    QWidget *Panel2;
    QLineEdit *edInner;
    Memo *Memo1;
    DataGrid *DBGrid1;
    platform::db::Query *Q_Grid;
    bool concreteReady = false;
    QList<bool> createdWhenReady;
    int shows = 0;
    int sairClicks = 0;
};

void pressKey(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

class SingleFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<SingleWindow>();
        window->Q_Grid->open();
        showActive(window.get());
    }

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    std::unique_ptr<SingleWindow> window;
};

TEST_F(SingleFormTest, EnterInAnEditMovesToTheNextControlAndTheEditNeverSeesIt)
{
    focusByTab(window->edFirst);
    QSignalSpy returns(window->edFirst, &QLineEdit::returnPressed);
    QTest::keyClicks(window->edFirst, "ab");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(window->edSecond->hasFocus());
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(window->edFirst->text(), QStringLiteral("ab"));
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(window->edInner->hasFocus()) << "the keypad's Enter moves as well";
}

TEST_F(SingleFormTest, EnterInAMemoBreaksTheLine)
{
    focusByTab(window->Memo1);
    QTest::keyClicks(window->Memo1, "ab");
    pressKey(Qt::Key_Return);
    QTest::keyClicks(window->Memo1, "c");
    EXPECT_TRUE(window->Memo1->hasFocus());
    EXPECT_EQ(window->Memo1->lines(), QStringList({ "ab", "c" }));
}

TEST_F(SingleFormTest, EnterInADataGridMovesTheSelectedColumnRightWrappingFromTheLast)
{
    focusByTab(window->DBGrid1);
    ASSERT_EQ(window->DBGrid1->fieldCount(), 2);
    QSignalSpy activated(window->DBGrid1, &QAbstractItemView::activated);
    window->DBGrid1->setSelectedColumn(0);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window->DBGrid1->selectedColumn(), 1);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window->DBGrid1->selectedColumn(), 0) << "from the last column to the first";
    EXPECT_TRUE(window->DBGrid1->hasFocus());
    EXPECT_EQ(activated.count(), 2) << "the key goes on to the grid";
}

TEST_F(SingleFormTest, OtherKeysReachTheControlUnchanged)
{
    focusByTab(window->edFirst);
    QTest::keyClicks(window->edFirst, "a1 ");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(window->edFirst->text(), QStringLiteral("a1 "));
    EXPECT_TRUE(window->edSecond->hasFocus());
}

using ControlOf = QWidget *(*)(SingleWindow &);

QWidget *firstEdit(SingleWindow &w)
{
    return w.edFirst;
}
QWidget *secondEdit(SingleWindow &w)
{
    return w.edSecond;
}
QWidget *innerEdit(SingleWindow &w)
{
    return w.edInner;
}
QWidget *panel(SingleWindow &w)
{
    return w.Panel2;
}
QWidget *memo(SingleWindow &w)
{
    return w.Memo1;
}
QWidget *grid(SingleWindow &w)
{
    return w.DBGrid1;
}

struct EscCase
{
    const char *why;
    ControlOf focus;
    ControlOf menuOwner; // a control given a menu with an Esc item of its own
    bool closes;
};

TEST(SingleFormEscTest, EscClosesThroughSairUnlessAMenuNearerTheFocusHasEsc)
{
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    const EscCase cases[] = {
        { "in an edit", firstEdit, nullptr, true },
        { "in the memo", memo, nullptr, true },
        { "in the grid", grid, nullptr, true },
        { "the edit's own menu has Esc", firstEdit, firstEdit, false },
        { "the panel around the edit has a menu with Esc", innerEdit, panel, false },
        { "a menu with Esc on a panel elsewhere does not count", secondEdit, panel, true },
    };
    for (const EscCase &c : cases) {
        SingleWindow window;
        int menuEscapes = 0;
        if (c.menuOwner) {
            auto *menu = new ContextMenu(&window);
            QAction *item = menu->addItem("Limpar1", "Limpar", Qt::Key_Escape);
            QObject::connect(item, &QAction::triggered, [&menuEscapes] { ++menuEscapes; });
            ContextMenu::assign(c.menuOwner(window), menu);
        }
        showActive(&window);
        focusByTab(c.focus(window));
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(!window.isVisible(), c.closes) << c.why;
        EXPECT_EQ(window.sairClicks, c.closes ? 1 : 0) << c.why;
        EXPECT_EQ(menuEscapes, c.closes ? 0 : 1) << c.why;
    }
}

TEST(SingleFormModalTest, EscEndsAModalRunThroughSair)
{
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    SingleWindow window;
    // Acts once the window runs modally (its creation handler lets pending events run first).
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &window)
            return;
        user.stop();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        focusByTab(window.edSecond);
        QTest::keyClick(window.edSecond, Qt::Key_Escape);
        if (window.isVisible()) {
            ADD_FAILURE() << "Esc left the window open";
            window.reject();
        }
    });
    user.start();
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(window.sairClicks, 1);
}

TEST_F(SingleFormTest, SairClickedWithTheMouseCloses)
{
    QTest::mouseClick(window->B_Sair, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->sairClicks, 1);
}

TEST_F(SingleFormTest, FormCreateRunsOnceAfterTheConcreteWindowIsBuiltAndFormShowAtEachShow)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(window->createdWhenReady, QList<bool>({ true }));
    EXPECT_EQ(window->shows, 1);
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->createdWhenReady.size(), 1);
    EXPECT_EQ(window->shows, 2);
}

TEST(SingleFormCreateTest, FormCreateRunsFromTheEventLoopBeforeAnyShow)
{
    SingleWindow window;
    EXPECT_TRUE(window.createdWhenReady.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.createdWhenReady, QList<bool>({ true }));
    EXPECT_EQ(window.shows, 0);
}

TEST_F(SingleFormTest, LayoutHasTheFrameTheExitButtonAndTheEscMenu)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("F_Single_Form5"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_TRUE(window->keyPreview());
    EXPECT_EQ(window->Panel_ToolBar->geometry(), QRect(0, 0, window->width(), 37));
    EXPECT_EQ(window->Panel_Separator_1->geometry(), QRect(0, 2, 1, 26));
    EXPECT_EQ(window->B_Sair->geometry().topLeft().x(), 1);
    EXPECT_EQ(window->B_Sair->size(), QSize(65, 26));
    EXPECT_EQ(window->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(window->B_Sair->hint(), QStringLiteral("Fechar a tela"));
    EXPECT_TRUE(window->B_Sair->showHint());
    EXPECT_TRUE(window->B_Sair->font().bold());
    EXPECT_EQ(window->Sair1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(window->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(window->palette().color(QPalette::WindowText), QColor(Qt::black));
}

} // namespace
