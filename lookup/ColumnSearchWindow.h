#pragma once

#include "lookup/LetterCaseChoice.h"
#include "lookup/LookupWindow.h"

class QComboBox;
class QLineEdit;

namespace platform::i18n {
class WindowTranslator;
enum class Language;
} // namespace platform::i18n
namespace platform::ui {
class DataGrid;
}

namespace lookup {

// What the lookups that narrow their statement by one chosen column share: the toolbar
// ("&OK", "&Cancela", divider, "&Localizar", hidden "&Tabela"), the search panel (column list,
// operator list, search box, letter case), PopupMenu1 as the window's menu too (F3 searches,
// Enter confirms, Esc cancels from anywhere) and the search box's menu (Enter searches, then
// the grid takes the focus). A disabled "&Localizar" refuses only clicks. Down in the search
// box goes into the list, where Enter confirms the highlighted row; an empty list says so.
//
// The texts follow the session's language; the column list and the grid show the columns'
// titles in it, while searches go on naming the columns as the statement does.
class ColumnSearchWindow : public LookupWindow, public LetterCaseChoice
{
    Q_OBJECT

public:
    ~ColumnSearchWindow() override;

    // The right-hand side of the search condition (searchPredicate).
    QString Predicado(const QString &operador, const QString &valor) const;

    QWidget *ToolButton1;
    platform::ui::SpeedButton *B_Localiza;
    platform::ui::SpeedButton *B_Tabela;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Word_Search;
    QAction *Localizar1;
    // The window's texts in Portuguese, Spanish and English.
    platform::i18n::WindowTranslator *siLang_Pesquisa;

    void Pesquisar1Click(QObject *Sender) override;
    // The search; each window narrows its statement its own way.
    virtual void B_LocalizaClick(QObject *Sender) = 0;
    void Localizar1Click(QObject *Sender);
    void Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void Word_SearchChange(QObject *Sender);

protected:
    ColumnSearchWindow(const QString &objectName, QSize clientSize, QWidget *parent);

    // Builds and connects the toolbar, the search panel, both menus and the translator. The
    // panel's height and the search box's width are the window's own; grid takes the focus
    // after a search from the search box's menu or on Down in the search box.
    void buildSearchParts(int panelHeight, int searchBoxWidth, platform::ui::DataGrid *grid);
    // The end of a search: exactly one row clicks "&OK"; two or more end the user action with
    // a silent abort, the grid back on the first row; none leaves the empty grid.
    void confirmSingleRow();

    platform::i18n::Language language() const;
    // The column list: each field's title in the user's language, standing for its name.
    void fillColumnList(const QStringList &fieldNames);
    // The chosen column's name and operator entry, as the statement takes them.
    QString chosenColumn() const;
    QString chosenOperator() const;
    // Gives the query's fields their titles in the user's language.
    void labelFields(platform::db::Query &query) const;

private:
    void applyLanguage(platform::i18n::Language language);

    platform::ui::DataGrid *m_grid = nullptr;
};

} // namespace lookup
