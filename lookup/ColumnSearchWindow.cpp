/*
 * Builds the search panel that column lookups share and links its controls to the derived window's
 * B_LocalizaClick. F3, the toolbar button, the box's menu and Enter in the box end in that one
 * method, which can read the choice through chosenColumn() and chosenOperator() and finish with
 * confirmSingleRow(). Both lists keep an untranslated key as item data and a translated title as
 * item text, so a language change does not alter what a search uses. buildSearchParts must run
 * first, since it creates the controls the other methods use.
 */
#include "lookup/ColumnSearchWindow.h"

#include "framework/FormLook.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchStatement.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace lookup {

using framework::placed;
using framework::toolbarButton;
using platform::i18n::Language;
using platform::i18n::WindowTranslator;
using platform::ui::ContextMenu;
using platform::ui::ControlEvents;
using platform::ui::guard;

ColumnSearchWindow::ColumnSearchWindow(const QString &objectName, QSize clientSize, QWidget *parent)
    : LookupWindow(objectName, clientSize, parent)
{
}

ColumnSearchWindow::~ColumnSearchWindow() = default;

// | toolbar     | "&OK" B_OK, "&Cancela" B_Cancela, divider, "&Localizar" B_Localiza (hint   |
// |             | "Localiza um registro", disabled), "&Tabela" B_Tabela (hidden, no action)  |
// | Panel1      | ComboBox1 columns at 8,8; ComboBox2 operators at 176,8; Word_Search at     |
// |             | 272,8 (context menu PopupMenu2); the letter case choice under them         |
// | PopupMenu1  | the window's: Pesquisar1 "&Localizar" F3, separator, OK1 "OK" Enter,      |
// |             | Cancela1 "Cancela" Esc                                                    |
// | PopupMenu2  | Localizar1 "Localizar" Enter                                              |
// | grid        | "Nenhum registro encontrado." when a search finds nothing                  |
void ColumnSearchWindow::buildSearchParts(int panelHeight, int searchBoxWidth,
                                          platform::ui::DataGrid *grid)
{
    m_grid = grid;
    buildOkCancel();
    B_Localiza = toolbarButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               QStringLiteral("Localiza um registro"));
    // The search box starts empty; Word_SearchChange enables the button once it holds text.
    B_Localiza->setEnabled(false);
    B_Tabela = toolbarButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->hide();
    ToolButton1 = Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
    Panel_ToolBar->addControl(B_Localiza);
    Panel_ToolBar->addControl(B_Tabela);

    Panel1->setFixedHeight(panelHeight);
    ComboBox1 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox1"), { 8, 8, 162, 22 });
    ComboBox2 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox2"), { 176, 8, 90, 22 });
    // Each entry is stored twice: applyLanguage translates the item text, while the item data
    // stays Portuguese for chosenOperator().
    for (const QString &entry : operatorTitles(Language::Portuguese))
        ComboBox2->addItem(entry, entry);
    Word_Search = placed(new QLineEdit(Panel1), QStringLiteral("Word_Search"),
                         { 272, 8, searchBoxWidth, 22 });
    buildLetterCaseChoice(Panel1);

    // Creates both menus, so it has to come before PopupMenu1 is assigned and PopupMenu2 gets its
    // entry.
    buildMenus(QStringLiteral("&Localizar"));
    setPopupMenu(PopupMenu1);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                                     QKeySequence(Qt::Key_Return));
    ContextMenu::assign(Word_Search, PopupMenu2);
    grid->setEmptyText(QStringLiteral("Nenhum registro encontrado."));

    connect(B_Localiza, &QAbstractButton::clicked, this,
            guard([this](bool) { B_LocalizaClick(B_Localiza); }));
    connect(Localizar1, &QAction::triggered, this,
            guard([this](bool) { Localizar1Click(Localizar1); }));
    connect(ControlEvents::of(Word_Search), &ControlEvents::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) {
                Word_SearchKeyDown(Word_Search, key, modifiers);
            }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            guard([this](const QString &) { Word_SearchChange(Word_Search); }));

    // The texts are keyed by object name and property, so renaming a control means renaming its
    // entry here too. Each list runs Portuguese, Spanish, English.
    siLang_Pesquisa = new WindowTranslator(this);
    siLang_Pesquisa->setObjectName(QStringLiteral("siLang_Pesquisa"));
    WindowTranslator &t = *siLang_Pesquisa;
    t.addText({}, "windowTitle", { "Pesquisa ", QStringLiteral("Búsqueda "), "Search " });
    t.addText("B_Cancela", "text", { "&Cancela", "&Cancelar", "&Cancel" });
    t.addText("B_Localiza", "text", { "&Localizar", "&Buscar", "&Find" });
    t.addText("B_Localiza", "hint",
              { "Localiza um registro", "Busca un registro", "Finds a record" });
    t.addText("Pesquisar1", "text", { "&Localizar", "&Buscar", "&Find" });
    t.addText("Cancela1", "text", { "Cancela", "Cancelar", "Cancel" });
    t.addText("Localizar1", "text", { "Localizar", "Buscar", "Find" });
    t.addText("RadioMaiuscula", "text",
              { QStringLiteral("&Maiúsculas"), QStringLiteral("&Mayúsculas"), "&Upper Case" });
    t.addText("RadioMinuscula", "text",
              { QStringLiteral("Mi&núsculas"), QStringLiteral("Mi&núsculas"), "&Lower Case" });
    t.addText("RadioIdentico", "text",
              { QStringLiteral("&Idêntico"), QStringLiteral("&Idéntico"), "&Exact" });
    t.addText(grid->objectName(), "emptyText",
              { "Nenhum registro encontrado.", QStringLiteral("Ningún registro encontrado."),
                "No records found." });
    connect(&t, &WindowTranslator::languageChanged, this,
            guard([this](Language language) { applyLanguage(language); }));
}

Language ColumnSearchWindow::language() const
{
    return siLang_Pesquisa->language();
}

// Changes only the shown texts, so the selection and the item data stay. Operators are matched by
// position: entry 2 is "Contendo" in Portuguese and "Contains" in English. Column titles are
// looked up again from the stored names, as the shown text may already be in another language.
void ColumnSearchWindow::applyLanguage(Language language)
{
    const QStringList operators = operatorTitles(language);
    for (int i = 0; i < ComboBox2->count() && i < operators.size(); ++i)
        ComboBox2->setItemText(i, operators.at(i));
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemText(i, columnTitle(ComboBox1->itemData(i).toString(), language));
}

// Clearing first keeps a second call from doubling the list. The title is what shows; the name, as
// item data, is what chosenColumn() returns.
void ColumnSearchWindow::fillColumnList(const QStringList &fieldNames)
{
    ComboBox1->clear();
    for (const QString &name : fieldNames)
        ComboBox1->addItem(columnTitle(name, language()), name);
}

// With no columns in the list, currentData() is an invalid variant and the result an empty string.
QString ColumnSearchWindow::chosenColumn() const
{
    return ComboBox1->currentData().toString();
}

QString ColumnSearchWindow::chosenOperator() const
{
    return ComboBox2->currentData().toString();
}

// Labels the fields the query has at this moment, in the present language; applyLanguage does not
// touch them.
void ColumnSearchWindow::labelFields(platform::db::Query &query) const
{
    for (int i = 0; i < query.fieldCount(); ++i) {
        platform::db::Field &field = query.field(i);
        field.setDisplayLabel(columnTitle(field.fieldName(), language()));
    }
}

QString ColumnSearchWindow::Predicado(const QString &operador, const QString &valor) const
{
    return searchPredicate(operador, valor);
}

// Calls the search directly instead of clicking the button, which is why F3 works while the button
// is disabled.
void ColumnSearchWindow::Pesquisar1Click(QObject *Sender)
{
    B_LocalizaClick(Sender);
}

// Counts by stepping through the rows and gives up at the second, so a long result is not walked
// to its end. The walk moves the cursor, hence the return to the first row before the abort.
// Leaving the loop normally means exactly one row, and the click then runs B_OKClick, which closes
// the dialog as accepted.
void ColumnSearchWindow::confirmSingleRow()
{
    if (Query->isEmpty())
        return;
    int rows = 0;
    for (Query->first(); !Query->eof(); Query->next()) {
        if (++rows == 2) {
            Query->first();
            throw platform::SilentAbort();
        }
    }
    B_OK->click();
}

// The focus moves only when the search returns; an exception from it skips that step.
void ColumnSearchWindow::Localizar1Click(QObject *Sender)
{
    B_LocalizaClick(Sender);
    m_grid->setFocus();
}

// Down leaves the box for the list, on the highlighted row, so that the keyboard reaches any
// row and Enter there confirms it.
void ColumnSearchWindow::Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers)
{
    // Key_Return is the main key and Key_Enter the one on the numeric keypad.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        B_LocalizaClick(Sender);
    else if (Key == Qt::Key_Down)
        m_grid->setFocus(Qt::TabFocusReason);
}

void ColumnSearchWindow::Word_SearchChange(QObject *)
{
    // Blanks count as text here, since nothing is trimmed.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

} // namespace lookup
