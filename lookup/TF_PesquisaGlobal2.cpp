/*
 * Wraps a caller's SELECT, shows its rows in a modal dialog and returns one column of the row the
 * user confirms. Open runs the statement before the window appears, because the column list is
 * filled from the opened query; the dialog's events then work on that same Query until Open closes
 * it. Searches from the button, the menus and Enter in the text box meet in B_PesquisaClick, while
 * title clicks go to runTitleSort. Double click and Enter in the grid confirm through B_OKClick.
 * The search controls are set up only in pgWordSearch style.
 */
#include "lookup/TF_PesquisaGlobal2.h"

#include "framework/FormLook.h"
#include "lookup/LookupQuery.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace lookup {

using framework::placed;
using framework::toolbarButton;
using platform::db::Variant;
using platform::ui::ContextMenu;
using platform::ui::ControlEvents;
using platform::ui::DataGrid;
using platform::ui::guard;

namespace {

// Qt reports the main Enter key as Key_Return and the one on the numeric keypad as Key_Enter; both
// must count.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : LookupWindow(QStringLiteral("F_PesquisaGlobal2"), { 705, 440 }, parent)
    , DBGrid1(new DataGrid(this))
{
    buildLayout();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

// | element     | properties                                                                |
// | window      | "Pesquisa ", client 705 x 440, centred, key preview (unused), context menu |
// |             | PopupMenu1                                                                |
// | toolbar     | "&OK" B_OK, "&Cancela" B_Cancela, separator, "&Tabela" B_Tabela (hidden)   |
// | Panel1      | the search panel, context menu PopupMenu2: ComboBox1 columns at 8,8;      |
// |             | ComboBox2 operators at 200,8; Word_Search at 306,8; "&Pesquisar"           |
// |             | B_Pesquisa (with an image) at the right, 580,6; "&Maiúsculas" (checked),   |
// |             | "Mi&núsculas", "&Idêntico" in one row under the lists                      |
// | DBGrid1     | fills the rest; read-only, bold titles, row indicator, menu PopupMenu1    |
// | PopupMenu1  | Pesquisar1 "&Pesquisar" F3, separator, OK1 "OK" Enter, Cancela1 "Cancela" |
// |             | Esc                                                                       |
// | PopupMenu2  | Localizar1 "&Localizar" Enter                                             |
void TF_PesquisaGlobal2::buildLayout()
{
    setKeyPreview(true);
    buildOkCancel();
    B_Tabela = toolbarButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->hide();
    ToolButton1 = Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
    Panel_ToolBar->addControl(B_Tabela);

    Panel1->setFixedHeight(62);
    ComboBox1 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox1"), { 8, 8, 186, 22 });
    ComboBox2 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox2"), { 200, 8, 100, 22 });
    // The order is part of Open's contract, since DefaultOperator is a 1-based position here: 1 is
    // "Contendo", 4 is "=". The texts matter too: B_PesquisaClick passes them on as the operator,
    // searchPredicate knows the first three by their exact spelling, and the rest are SQL
    // comparison operators as they stand.
    ComboBox2->addItems({ QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                          QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                          QStringLiteral("<>") });
    Word_Search = placed(new QLineEdit(Panel1), QStringLiteral("Word_Search"), { 306, 8, 266, 22 });
    B_Pesquisa = placed(new QPushButton(QStringLiteral("&Pesquisar"), Panel1),
                        QStringLiteral("B_Pesquisa"), { 580, 6, 116, 26 });
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Keeps the dialog from pressing this button on Enter, which the key handlers and menu
    // shortcuts already deal with.
    B_Pesquisa->setAutoDefault(false);
    // Must be built before any search, because B_PesquisaClick reads the letter-case buttons.
    buildLetterCaseChoice(Panel1);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowIndicator(true);

    auto *layout = new QVBoxLayout(this);
    // Leaves the toolbar's height free at the top, as the toolbar is not one of the layout's
    // widgets.
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    buildMenus(QStringLiteral("&Pesquisar"));
    setPopupMenu(PopupMenu1);
    ContextMenu::assign(DBGrid1, PopupMenu1);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                                     QKeySequence(Qt::Key_Return));
    ContextMenu::assign(Panel1, PopupMenu2);

    connect(B_Pesquisa, &QAbstractButton::clicked, this,
            guard([this](bool) { B_PesquisaClick(B_Pesquisa); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            guard([this](const QModelIndex &) { DBGrid1DblClick(DBGrid1); }));
    connect(DBGrid1, &DataGrid::titleClicked, this,
            guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(ControlEvents::of(DBGrid1), &ControlEvents::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) {
                DBGrid1KeyDown(DBGrid1, key, modifiers);
            }));
    connect(Localizar1, &QAction::triggered, this,
            guard([this](bool) { Localizar1Click(Localizar1); }));
    connect(ControlEvents::of(Word_Search), &ControlEvents::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) {
                Word_SearchKeyDown(Word_Search, key, modifiers);
            }));
}

Variant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField,
                                 int DefaultOperator, pgStyle Style)
{
    Query->close();
    // No order field is passed, so the ORDER BY marker is the last line with nothing after it
    // until a title click adds an order.
    Query->sql().setLines(wrappedStatement(SQL, QString()));
    // Set up before the query opens, so that a failing statement also leaves it closed while the
    // error goes on to the caller.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    Query->open();
    const bool wordSearch = Style == pgWordSearch;
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        // The columns belong to this statement, so their list is rebuilt on each call. The
        // operator list is fixed, and the search text is not touched: it stays from the previous
        // call.
        ComboBox1->clear();
        ComboBox1->addItems(fieldNames(*Query));
        // Turns the caller's 1-based position into the combo box's 0-based index: 1 picks the
        // first column, while 0 gives -1, which leaves a QComboBox without a selection.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    if (exec() != QDialog::Accepted)
        return Variant::null();
    // The value is read before the scope guard closes the query.
    return resultValue(*Query, ResultField);
}

// Depends on its arguments alone and not on the dialog's state: "Iniciado" with " ADM " gives LIKE
// 'ADM%' and a blank.
QString TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) const
{
    return searchPredicate(operador, valor);
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject *Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject *Sender)
{
    B_PesquisaClick(Sender);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject *)
{
    // The column list shows the field names themselves, so its current text can serve as the
    // column. Only the lower-case and identical buttons are passed; upper case is what remains
    // when neither is checked.
    runSearch(*Query, ComboBox1->currentText(), chosenLetterCase(*RadioMinuscula, *RadioIdentico),
              ComboBox2->currentText(), Word_Search->text());
}

void TF_PesquisaGlobal2::Localizar1Click(QObject *Sender)
{
    B_PesquisaClick(Sender);
    // Comes after the search, so an error there leaves the focus in the search panel.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers)
{
    // Enter means a search in the text box but OK in the grid (DBGrid1KeyDown), so the two
    // controls need separate handlers.
    if (isEnter(Key))
        B_PesquisaClick(Sender);
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers)
{
    if (isEnter(Key))
        B_OKClick(Sender);
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(int Column)
{
    // Sorting goes by the field name behind the clicked column. The order replaces only what
    // stands from the ORDER BY marker on, so a search made earlier stays in force.
    runTitleSort(*Query, DBGrid1->fieldName(Column));
}

// The base call must come first: the focus is handed over, and the text selected, while it runs,
// so deselecting earlier would have no effect. Hiding the window changes nothing here.
void TF_PesquisaGlobal2::setVisible(bool visible)
{
    Window::setVisible(visible);
    // A dialog being shown hands its focus control the focus as Tab does, which selects an
    // edit's text; the search box keeps its text unselected.
    if (visible && focusWidget() == Word_Search)
        Word_Search->deselect();
}

void TF_PesquisaGlobal2::windowShown()
{
    FormShow(this);
}

void TF_PesquisaGlobal2::FormShow(QObject *)
{
    // isVisibleTo asks whether the box would show if this window did, so the answer does not
    // depend on how far the showing has got. It is false when Open has hidden Panel1, and the
    // focus is then left alone.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

} // namespace lookup
