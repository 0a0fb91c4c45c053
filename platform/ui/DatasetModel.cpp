/*
 * Presents a query as a table whose row count can lag behind what the query has fetched. m_rows
 * and m_columns hold what the views have been told: reset() takes them afresh when the query
 * opens, closes or is destroyed, and announceFetchedRows() raises m_rows as rows arrive. Scrolling
 * comes in through fetchMore(), moves and changes of rows through reachRow(). Cell values are not
 * stored here but read from the query on demand.
 */
#include "platform/ui/DatasetModel.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <algorithm>

namespace platform::ui {

using platform::db::Query;
using platform::db::Variant;

namespace {

// The row indicator of the current row.
const QString currentRowMark = QStringLiteral("\u25B6");

} // namespace

DatasetModel::DatasetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DatasetModel::setQuery(Query *query)
{
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (query) {
        connect(query, &Query::opened, this, &DatasetModel::reset);
        connect(query, &Query::closed, this, &DatasetModel::reset);
        // The QPointer is already null when destroyed is emitted, so reset() leaves an empty
        // table.
        connect(query, &Query::destroyed, this, &DatasetModel::reset);
        connect(query, &Query::rowChanged, this, [this](int row) {
            // The row must be announced first: index() gives an invalid index for a row at or past
            // m_rows.
            reachRow(row);
            emit dataChanged(index(row, 0), index(row, m_columns - 1));
        });
        connect(query, &Query::currentRowChanged, this, [this](int row) {
            // Rows announced by reachRow() are new to the views, so only the earlier headers need
            // repainting. The row that loses the mark isn't known here, hence the full range.
            const int previous = m_rows;
            reachRow(row);
            // The indicator moved.
            if (previous > 0)
                emit headerDataChanged(Qt::Vertical, 0, previous - 1);
        });
    }
    reset();
}

void DatasetModel::setCheckBoxColumn(int column, const Variant &checked, const Variant &unchecked)
{
    beginResetModel();
    m_checkColumn = column;
    m_checked = checked;
    m_unchecked = unchecked;
    endResetModel();
}

void DatasetModel::setFetchBatch(int rows)
{
    // At least one row per batch, so that a fetch can make progress.
    m_fetchBatch = std::max(1, rows);
}

void DatasetModel::reset()
{
    beginResetModel();
    const bool active = m_query && m_query->isActive();
    m_columns = active ? m_query->fieldCount() : 0;
    m_rows = active ? m_query->fetchedRowCount() : 0;
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

bool DatasetModel::isChecked(int row) const
{
    // Compared as text, so a numeric 1 matches a checked value "1". Whatever differs from the
    // checked text shows as unchecked, not just m_unchecked.
    return m_query->rowValue(row, m_checkColumn).toString() == m_checked.toString();
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_query || !m_query->isActive())
        return {};
    // The check column answers the check state alone, which keeps the raw value from being drawn
    // beside the box.
    if (index.column() == m_checkColumn) {
        if (role == Qt::CheckStateRole)
            return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    return m_query->rowValue(index.row(), index.column()).toString();
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != m_checkColumn
        || m_readOnly)
        return false;
    const bool check = value.toInt() == Qt::Checked;
    bool edited = false;
    // Reached from the view's click handling: a refused edit must not travel into Qt.
    guarded([&] {
        // The edit calls work on the query's current row, so ticking a box also moves that row.
        m_query->setCurrentRow(index.row());
        m_query->edit();
        m_query->setCurrentValue(m_checkColumn, check ? m_checked : m_unchecked);
        m_query->post();
        // Reached only if no step above threw; otherwise guarded() handles the exception and
        // setData() returns false.
        edited = true;
    });
    return edited;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == m_checkColumn) {
        result |= Qt::ItemIsUserCheckable;
        if (m_readOnly)
            result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_query || !m_query->isActive())
        return {};
    if (orientation == Qt::Vertical)
        return section == m_query->currentRow() ? currentRowMark : QString();
    if (section == m_checkColumn)
        return QString();
    return m_query->field(section).displayLabel();
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_query || !m_query->isActive())
        return false;
    // There is more either when the query is ahead of the views or when it has not read to its
    // end.
    return m_rows < m_query->fetchedRowCount() || !m_query->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // With 32 rows announced and 50 fetched, rows 32 to 49 are announced without reading. With 32
    // of both, a batch is read first.
    if (m_rows == m_query->fetchedRowCount())
        m_query->fetchMore(m_fetchBatch);
    announceFetchedRows();
}

void DatasetModel::reachRow(int row)
{
    if (!m_query || !m_query->isActive())
        return;
    // Row numbers start at 0: reaching row 40 with 32 fetched takes 41 rows, so 9 more are
    // requested.
    if (row >= m_query->fetchedRowCount())
        m_query->fetchMore(row + 1 - m_query->fetchedRowCount());
    announceFetchedRows();
}

void DatasetModel::announceFetchedRows()
{
    const int fetched = m_query->fetchedRowCount();
    if (fetched <= m_rows)
        return;
    // The range is inclusive, and m_rows must change between the begin and end calls so that views
    // see a matching count.
    beginInsertRows({}, m_rows, fetched - 1);
    m_rows = fetched;
    endInsertRows();
}

} // namespace platform::ui
