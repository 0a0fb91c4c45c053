#pragma once

#include "platform/db/Variant.h"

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
// Each column whose width the grid decides is as wide as its title and the rows on screen need,
// never wider than the grid; a width the user drags is kept for the session
// (ColumnWidthMemory) and used whenever the grid shows the same columns again.
class DataGrid : public QTableView
{
    Q_OBJECT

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

signals:
    void titleClicked(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followQuery();
    void applyFieldVisibility();
    void updateFetchBatch();
    void fitColumns();
    void rememberDraggedWidth(int column, int width);
    QStringList titles() const;

    DatasetModel *m_model;
    bool m_following = false;
    bool m_dragging = false; // a mouse button is down on the column titles
};

} // namespace platform::ui
