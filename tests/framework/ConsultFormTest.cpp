/*
 * Drives a consultation window with real mouse clicks and key strokes, and checks its toolbar, its
 * locate action and the sorting done by clicking a grid title. The fixture opens the window's
 * query and shows the window before each test. Errors raised while an event is handled do not
 * reach the test body: the application's exception handler stores their messages in a list, which
 * the tests read after the click.
 */
#include "framework/TF_Consult_Form5.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "framework/SampleConsultWindow.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/ShownWindow.h"
#include "ui/ToolbarGlyphCheck.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::db::Query;
using platform::ui::ControlEvents;
using platform::ui::SpeedButton;

namespace {

// The consultation window with a locate action of its own, recorded after the base's.
class LocateWindow : public SampleConsultWindow
{
public:
    // The base action runs first, so the entry shows the active control as that action left it. An
    // entry also proves that the click got as far as the action.
    void B_LocalizaClick(QObject *Sender) override
    {
        TF_Consult_Form5::B_LocalizaClick(Sender);
        located << (activeControl() == nullptr);
    }

    QList<bool> located; // whether the active control was cleared when the action ran
};

// Collects one field from the first record to the last, so a test can compare the row order after
// a sort.
QStringList column(Query &query, int field)
{
    QStringList values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.rowValue(row, field).toString();
    return values;
}

// Clicks 5 pixels inside the section's left edge, at half the header's height. The event goes to
// the viewport because the section position is measured in viewport coordinates.
void clickTitle(platform::ui::DataGrid *grid, int section)
{
    QHeaderView *titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(section) + 5, titles->height() / 2));
}

// Members are destroyed in reverse order, so the window goes first, while the message list, the
// application and the ERP fixture still exist.
class ConsultFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the window is built and the query opened, so errors reported from then
        // on land in the list.
        app.setExceptionHandler(
            [this](const platform::Error &e) { handled << QString::fromStdString(e.message()); });
        window = std::make_unique<LocateWindow>();
        window->Q_Consulta->open();
        showActive(window.get());
    }

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    QStringList handled;
    std::unique_ptr<LocateWindow> window;
};

TEST_F(ConsultFormTest, EveryToolbarButtonShowsAGlyphAboveItsCaption)
{
    for (SpeedButton *button : { window->B_Sair, window->B_Localiza, window->b_detalhe,
                                 window->b_imprime, window->b_grafico })
        expectGlyphAboveCaption(button);
}

// The left position is compared for visible buttons only, so a hidden one can carry -1.
struct ButtonCase
{
    SpeedButton *button;
    int left;
    const char *caption;
    const char *hint;
    bool showsHint;
    bool visible;
};

TEST_F(ConsultFormTest, ToolbarHoldsTheConsultationButtonsInTheirPlaces)
{
    // The places follow from the widths: B_Sair starts at 1 and is 65 wide, so ToolButton1 starts
    // at 66. Its 8 pixels lead to 74, and steps of 65 then give 139 and 204.
    const ButtonCase cases[] = {
        { window->B_Sair, 1, "&Sair", "Fechar a janela", true, true },
        { window->B_Localiza, 74, "&Localizar", "Localiza um registro", false, true },
        { window->b_detalhe, 139, "&Detalhes", "Exibir detalhes do item selecionado", true, true },
        { window->b_imprime, 204, "&Imprime", "Imprimir os dados da consulta", true, true },
        { window->b_grafico, -1, "&Gráfico", "Exibir o gráfico da consulta", true, false },
    };
    for (const ButtonCase &c : cases) {
        const QString name = c.button->objectName();
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption)) << name.toStdString();
        EXPECT_EQ(c.button->hint(), QString::fromUtf8(c.hint)) << name.toStdString();
        EXPECT_EQ(c.button->showHint(), c.showsHint) << name.toStdString();
        EXPECT_EQ(c.button->isVisible(), c.visible) << name.toStdString();
        EXPECT_EQ(c.button->size(), QSize(65, 26)) << name.toStdString();
        if (c.visible) {
            EXPECT_EQ(c.button->x(), c.left) << name.toStdString();
        }
    }
    EXPECT_EQ(window->ToolButton1->geometry().left(), 66);
    EXPECT_EQ(window->ToolButton1->width(), 8);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(window->PrintDialog1, nullptr);
}

// Clicking the button takes the focus from the edit, whose exit check throws on "x". The message
// must reach the handler, and the locate action must still run once, with no active control.
TEST_F(ConsultFormTest, LocalizarRunsTheFocusedControlsExitCheckFirstAndGoesOnAfterItFails)
{
    QObject::connect(ControlEvents::of(window->edDescricao), &ControlEvents::exited, window.get(),
                     platform::ui::guard([this] {
                         if (window->edDescricao->text() == QLatin1String("x"))
                             throw platform::Error("Descrição inválida");
                     }));
    focusByTab(window->edDescricao);
    QTest::keyClicks(window->edDescricao, "x");
    QTest::mouseClick(window->B_Localiza, Qt::LeftButton);
    EXPECT_EQ(handled, QStringList { "Descrição inválida" });
    EXPECT_EQ(window->located, QList<bool> { true });
    EXPECT_EQ(window->activeControl(), nullptr);
}

TEST_F(ConsultFormTest, ClickingATitleSortsTheGridAscendingByThatColumn)
{
    clickTitle(window->DBGrid1, 1);
    // The first three lines are the select itself. Comparing all the rest shows that the ordering
    // goes behind its marker and that nothing else was added.
    EXPECT_EQ(window->Q_Consulta->sql().lines().mid(3),
              QStringList(
                  { "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Descrição\"" }));
    EXPECT_EQ(column(*window->Q_Consulta, 1),
              QStringList({ "ADMINISTRATIVO", "OBRA ANTIGA", "PRODUCAO" }));
    // A second click must order by the new column: "Não" now comes before both "Sim".
    clickTitle(window->DBGrid1, 2);
    EXPECT_EQ(window->Q_Consulta->sql().lines().last(), QStringLiteral("ORDER BY \"Ativo\""));
    EXPECT_EQ(column(*window->Q_Consulta, 2), QStringList({ "Não", "Sim", "Sim" }));
    // No override cursor may stay behind after the sort, whether it succeeds or, as in the next
    // test, fails.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ConsultFormTest, FailedSortIsReportedAndLeavesTheQueryClosedWithTheNewText)
{
    // A statement with an ordering of its own and no markers: the appended one clashes.
    Query *query = window->Q_Consulta;
    // This text opens without trouble. The click then adds a second ORDER BY, which Oracle rejects
    // with an ORA- message.
    query->sql().setLines(
        { "select codigo_objeto_custo \"Código\" from talmo_ger.objeto_custo", "order by 1" });
    query->open();
    clickTitle(window->DBGrid1, 0);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled.first().startsWith("ORA-")) << handled.first().toStdString();
    // The failed statement stays in the query, so the text no longer matches the one that was
    // opened before the click.
    EXPECT_FALSE(query->isActive());
    EXPECT_EQ(query->sql().lines().last(), QStringLiteral("ORDER BY \"Código\""));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The title handler is called directly with a grid that has no data source set, and it must return
// without throwing.
TEST_F(ConsultFormTest, GridWithoutAQueryIsLeftAlone)
{
    platform::ui::DataGrid grid;
    EXPECT_NO_THROW(window->CliqueTitulo(&grid, 0));
}

} // namespace
