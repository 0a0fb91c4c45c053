/*
 * Shows the rows of a Query in a table and keeps the table's current cell and the query's current
 * row in step. Moving in the grid reaches the query through currentChanged, and a move of the
 * query comes back through followQuery, with m_following stopping the second from setting off the
 * first. Around a model reset, keepWidths stores the column widths and restoreWidths puts them
 * back, or has fitColumns work them out when the titles differ. Widths changed while a mouse
 * button is down on the header also go into the session's ColumnWidthMemory, where fitColumns
 * looks first.
 */
#include "platform/ui/DataGrid.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ColumnWidthMemory.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Guard.h"

#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace platform::ui {

using platform::db::Query;

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new DatasetModel(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QFont titles = horizontalHeader()->font();
    titles.setBold(true);
    horizontalHeader()->setFont(titles);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // All rows have this one height, which lets fitColumns and updateFetchBatch work out the rows
    // on screen by a plain division.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { emit titleClicked(column); }); });
    // The widths have to be read before the reset, while the old columns are still there.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keepWidths(); });
    // Visibility comes first because the width code skips hidden columns; the current cell is set
    // last, on the finished columns.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyFieldVisibility();
        restoreWidths();
        followQuery();
    });
    // The header is a scroll area, so its mouse events arrive at its viewport and not at the
    // header itself.
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            m_dragging = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_dragging = false;
    }
    return QTableView::eventFilter(watched, event);
}

QStringList DataGrid::titles() const
{
    QStringList all;
    for (int column = 0; column < m_model->columnCount(); ++column)
        all << m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return all;
}

// A width the user drags below the column's minimum springs back to it.
void DataGrid::columnResized(int column, int width)
{
    const int minimum = minimumWidth(column);
    if (width < minimum && sizesItself(column)) {
        // This raises sectionResized again, now with the minimum, which passes the test; during a
        // drag that second call is the one that remembers the width.
        setColumnWidth(column, minimum);
        return;
    }
    // setColumnWidth raises the same signal, so without the flag widths set by the grid itself
    // would be remembered as the user's.
    if (m_dragging)
        ColumnWidthMemory::session().remember(window()->objectName(), titles(), column, width);
}

int DataGrid::minimumWidth(int column) const
{
    return m_minimumWidths.value(column, 0);
}

bool DataGrid::sizesItself(int column) const
{
    return !isColumnHidden(column)
        && horizontalHeader()->sectionResizeMode(column) == QHeaderView::Interactive;
}

void DataGrid::setMinimumColumnWidths(const QHash<int, int> &widths)
{
    m_minimumWidths = widths;
}

// A column the grid sizes itself takes the width the user dragged for it this session, else
// the widest of its title and the rows on screen, at most the grid's width; never less than
// its minimum.
void DataGrid::fitColumns()
{
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    // Rows are asked for before measuring, since sizeHintForColumn can only go by rows the model
    // has: a viewport 200 high with rows of 20 asks for row 10.
    m_model->reachRow(viewport()->height() / rowHeight);
    const QStringList all = titles();
    QHeaderView *header = horizontalHeader();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (!sizesItself(column))
            continue;
        const std::optional<int> dragged
            = ColumnWidthMemory::session().width(window()->objectName(), all, column);
        const int fitted = std::max(sizeHintForColumn(column), header->sectionSizeHint(column));
        // Only a fitted width is held to the viewport: 500 in a viewport of 300 becomes 300, while
        // a dragged 500 stays. The minimum is applied last and wins over both.
        const int width = dragged ? *dragged : std::min(fitted, viewport()->width());
        setColumnWidth(column, std::max(width, minimumWidth(column)));
    }
}

// Before the rows change: the widths of the columns shown. A closed query has no columns, and
// the widths of the last ones stay kept for when they come back.
void DataGrid::keepWidths()
{
    if (m_model->columnCount() == 0)
        return;
    // The row indicator keeps the width it had with rows, so that the columns stay in place.
    if (m_model->rowCount() > 0)
        verticalHeader()->setMinimumWidth(verticalHeader()->width());
    m_keptWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_keptWidths.append(columnWidth(column));
}

// After the rows changed: the same columns take their widths back, other columns are fitted.
void DataGrid::restoreWidths()
{
    if (m_model->columnCount() == 0)
        return;
    const QStringList shown = titles();
    // exchange stores the new titles and hands back the old ones for the comparison. The size test
    // makes sure that the loop below finds a kept width for every column.
    if (shown != std::exchange(m_keptTitles, shown) || m_keptWidths.size() != shown.size()) {
        fitColumns();
        return;
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // A column hidden when the widths were kept has 0 there; setting that would make it
        // vanish, so it keeps its present width.
        if (sizesItself(column) && m_keptWidths.at(column) > 0)
            setColumnWidth(column, m_keptWidths.at(column));
    }
}

void DataGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Only now are the rows on screen known.
    if (!event->spontaneous())
        fitColumns();
}

void DataGrid::setQuery(Query *query)
{
    // The previous query must let go of the grid first, or its row changes would go on calling
    // followQuery; this also avoids a double connection when the same query is set again.
    if (Query *previous = m_model->query())
        disconnect(previous, nullptr, this, nullptr);
    m_model->setQuery(query);
    if (query)
        connect(query, &Query::currentRowChanged, this, &DataGrid::followQuery);
}

Query *DataGrid::query() const
{
    return m_model->query();
}

void DataGrid::setReadOnly(bool readOnly)
{
    m_model->setReadOnly(readOnly);
    viewport()->update();
}

bool DataGrid::isReadOnly() const
{
    return m_model->isReadOnly();
}

void DataGrid::setCheckBoxColumn(int column, const platform::db::Variant &checked,
                                 const platform::db::Variant &unchecked)
{
    m_model->setCheckBoxColumn(column, checked, unchecked);
}

void DataGrid::setRowIndicator(bool shown)
{
    verticalHeader()->setVisible(shown);
}

bool DataGrid::rowIndicator() const
{
    return verticalHeader()->isVisible();
}

int DataGrid::fieldCount() const
{
    return m_model->columnCount();
}

QString DataGrid::fieldName(int column) const
{
    Query *source = query();
    // A missing or closed query and a column out of range give an empty name.
    if (!source || !source->isActive() || column < 0 || column >= source->fieldCount())
        return {};
    return source->field(column).fieldName();
}

int DataGrid::selectedColumn() const
{
    // Without a current cell the index's column is -1, which becomes the first column.
    return std::max(currentIndex().column(), 0);
}

void DataGrid::setSelectedColumn(int column)
{
    // Without a current cell the first row is taken; if the model has no such cell, the index is
    // invalid and nothing is selected.
    const int row = std::max(currentIndex().row(), 0);
    const QModelIndex target = m_model->index(row, column);
    if (target.isValid())
        setCurrentIndex(target);
}

void DataGrid::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

void DataGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    Query *source = query();
    // The query is asked whether it is empty only when the model shows no rows, which spares that
    // call in ordinary painting.
    if (m_emptyText.isEmpty() || !source || !source->isActive() || m_model->rowCount() > 0)
        return;
    // Starts as false, so that the text is not drawn if the call ends without an answer.
    bool empty = false;
    guarded([&] { empty = source->isEmpty(); });
    if (!empty)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int line = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(line, line, -line, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFetchBatch();
}

// A fetch brings one screenful of rows.
void DataGrid::updateFetchBatch()
{
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    // The extra row covers one cut off at the bottom: 210 high with rows of 20 gives 10 + 1 = 11.
    // It also keeps the batch at 1 or more while the viewport has no height.
    m_model->setFetchBatch(viewport()->height() / rowHeight + 1);
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    Query *source = query();
    // A move along the same row leaves the query alone, and so does a move that followQuery is
    // making.
    if (m_following || !source || !current.isValid() || current.row() == source->currentRow())
        return;
    // Moving in the grid moves the query; a pending edit is posted on the way.
    guarded([&] { source->setCurrentRow(current.row()); });
}

// The grid's current cell goes to the query's current row, in the selected column.
void DataGrid::followQuery()
{
    Query *source = query();
    if (!source || !source->isActive() || source->currentRow() < 0)
        return;
    // The row has to be in the model before index() can give a valid cell for it.
    m_model->reachRow(source->currentRow());
    const QModelIndex target = m_model->index(source->currentRow(), selectedColumn());
    if (!target.isValid() || target == currentIndex())
        return;
    // setCurrentIndex calls currentChanged before it returns, so the flag must be up by then.
    // Putting back the former value, not false, keeps it up for an outer call if these calls nest.
    const bool wasFollowing = std::exchange(m_following, true);
    setCurrentIndex(target);
    m_following = wasFollowing;
}

void DataGrid::applyFieldVisibility()
{
    Query *source = query();
    // Set both ways, so that a column hidden for an earlier field is shown again when its new
    // field is visible.
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnHidden(column, source && !source->field(column).isVisible());
}

} // namespace platform::ui
