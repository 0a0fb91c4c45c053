#pragma once

#include "platform/db/Variant.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableView>

namespace platform::db {
class Query;
}

namespace platform::ui {

class DatasetModel;

// The data-aware grid: shows a query's rows (reading only those it shows, more as it
// scrolls), follows and moves the query's current row, marks it with the row indicator, and
// reports clicks on column titles. Read-only by default; one column may be a check box that
// edits the row in memory when the grid is not read-only.
//
// Each column whose width the grid decides is fitted when the grid is shown and when other
// columns come: as wide as its title and the rows on screen need, never wider than the grid,
// never narrower than its minimum; a width the user drags is kept for the session
// (ColumnWidthMemory) and used whenever the grid shows the same columns again. New rows of the
// same columns (a search, a sort, none at all) keep the widths as they stand.
//
// An open query without rows shows the empty text, when there is one, across the grid.
class DataGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QString emptyText READ emptyText WRITE setEmptyText)

public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setQuery(platform::db::Query *query);
    platform::db::Query *query() const;
    DatasetModel *datasetModel() const { return m_model; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setCheckBoxColumn(int column, const platform::db::Variant &checked,
                           const platform::db::Variant &unchecked);

    void setRowIndicator(bool shown);
    bool rowIndicator() const;

    int fieldCount() const;
    // The field name of a column (as the query names it).
    QString fieldName(int column) const;

    // The column the keyboard is on; moving it keeps the current row.
    int selectedColumn() const;
    void setSelectedColumn(int column);

    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString &text);

    // Columns (by index) that are never narrower than their width, fitted or dragged.
    void setMinimumColumnWidths(const QHash<int, int> &widths);
    // Fits the columns the grid sizes itself (those its window neither stretches nor fixes).
    void fitColumns();

signals:
    void titleClicked(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followQuery();
    void applyFieldVisibility();
    void updateFetchBatch();
    void keepWidths();
    void restoreWidths();
    void columnResized(int column, int width);
    int minimumWidth(int column) const;
    bool sizesItself(int column) const;
    QStringList titles() const;

    DatasetModel *m_model;
    bool m_following = false;
    bool m_dragging = false; // a mouse button is down on the column titles
    QString m_emptyText;
    QHash<int, int> m_minimumWidths;
    // The titles of the columns last shown and their widths, kept while the query is closed.
    QStringList m_keptTitles;
    QList<int> m_keptWidths;
};

} // namespace platform::ui
