/*
 * Runs a caller's SELECT in a modal dialog that can search and re-sort it, and returns one column
 * of the confirmed row. Open builds and runs the statement, fills the search lists from the
 * resulting columns and leaves the mode in m_wordSearch for FormShow to read once the window
 * appears. Searches and title sorts rewrite and rerun the same Query. QueryAfterOpen is hooked to
 * its opening, so titles and hidden columns are set again after each run.
 */
#include "lookup/TF_PesquisaGlobal5.h"

#include "lookup/LookupQuery.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace lookup {

using platform::db::Variant;
using platform::ui::ContextMenu;
using platform::ui::DataGrid;
using platform::ui::guard;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : ColumnSearchWindow(QStringLiteral("F_PesquisaGlobal5"), { 540, 438 }, parent)
    , DBGrid1(new DataGrid(this))
{
    buildLayout();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

// | element     | properties                                                                |
// | window      | "Pesquisa ", client 540 x 438, context menu PopupMenu1                    |
// | toolbar     | the column search's (ColumnSearchWindow)                                  |
// | Panel1      | the search panel under the toolbar, 62 high; Word_Search 260 wide         |
// | DBGrid1     | fills the rest; read-only, bold titles, row indicator, context menu       |
// |             | PopupMenu1                                                                |
void TF_PesquisaGlobal5::buildLayout()
{
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    buildSearchParts(62, 260, DBGrid1);

    DBGrid1->setQuery(Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowIndicator(true);
    ContextMenu::assign(DBGrid1, PopupMenu1);

    auto *layout = new QVBoxLayout(this);
    // The layout does not hold the toolbar, so the margin reserves its height above Panel1.
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            guard([this](const QModelIndex &) { DBGrid1DblClick(DBGrid1); }));
    connect(DBGrid1, &DataGrid::titleClicked, this,
            guard([this](int column) { DBGrid1TitleClick(column); }));
    // Hooked up during construction, so that the first run in Open already passes through it.
    Query->afterOpen = [this](platform::db::Query &dataSet) { QueryAfterOpen(dataSet); };
}

Variant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField,
                                 int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    Query->close();
    Query->sql().setLines(wrappedStatement(SQL, OrderField));
    // Created before the query opens, so that it is closed even when opening throws.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    Query->open();
    const bool wordSearch = Style == pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        fillColumnList(fieldNames(*Query));
        // DefaultField counts the caller's columns with ROWID included, so the selection must come
        // before the removal. With A, ROWID, B and DefaultField 3, index 2 picks B, and B stays
        // selected when ROWID goes; the other way round, index 2 would no longer exist.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        removeLastRowId();
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // Must be set before exec, during which FormShow reads it to choose the focus.
    m_wordSearch = wordSearch ? 1 : 0;
    if (exec() != QDialog::Accepted)
        return Variant::null();
    return resultValue(*Query, ResultField);
}

// Compares the item data, which holds the field name, and not the text on display. At most one
// item is removed, and a list without ROWID stays as it is.
void TF_PesquisaGlobal5::removeLastRowId()
{
    for (int i = ComboBox1->count() - 1; i >= 0; --i) {
        if (isRowId(ComboBox1->itemData(i).toString())) {
            ComboBox1->removeItem(i);
            return;
        }
    }
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject *Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject *)
{
    // Takes the column from chosenColumn and not from the displayed text, which need not be the
    // field name. confirmSingleRow must follow, as it judges the rows this search has brought.
    runSearch(*Query, chosenColumn(), chosenLetterCase(*RadioMinuscula, *RadioIdentico),
              chosenOperator(), Word_Search->text());
    confirmSingleRow();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int Column)
{
    runTitleSort(*Query, DBGrid1->fieldName(Column));
}

void TF_PesquisaGlobal5::QueryAfterOpen(platform::db::Query &DataSet)
{
    labelFields(DataSet);
    for (int i = 0; i < DataSet.fieldCount(); ++i) {
        // Goes by the field name and not by the title, so the labelling done just before does not
        // affect the test. The field is only hidden and still counts in the 1-based ResultField.
        if (isRowId(DataSet.field(i).fieldName()))
            DataSet.field(i).setVisible(false);
    }
}

void TF_PesquisaGlobal5::windowShown()
{
    FormShow(this);
}

void TF_PesquisaGlobal5::FormShow(QObject *)
{
    // The search text survives from the previous call; selecting it lets the user type over it at
    // once. In the other mode the search panel is hidden, so the grid takes the focus.
    if (m_wordSearch == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

} // namespace lookup
