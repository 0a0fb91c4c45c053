#pragma once

#include "platform/db/Query.h"
#include "platform/db/Variant.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace platform::ui {

// A query seen as a table for views: one column per field, headed by its label, and only the
// rows fetched so far, so a grid reads the rows it shows and asks for more as it scrolls
// (canFetchMore/fetchMore). Rows the query fetched by itself (moving forward, counting) are
// announced as soon as the view asks or the current row moves onto them.
//
// One column may be a check box over the field's two values (checked "1", unchecked "0"):
// ticking edits the row in memory through the query's cached updates.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DatasetModel(QObject *parent = nullptr);

    void setQuery(platform::db::Query *query);
    platform::db::Query *query() const { return m_query; }

    // -1 for none.
    void setCheckBoxColumn(int column, const platform::db::Variant &checked,
                           const platform::db::Variant &unchecked);
    int checkBoxColumn() const { return m_checkColumn; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    // Rows read from the query per fetchMore.
    void setFetchBatch(int rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Announces the query's fetched rows up to the row (fetching them when needed).
    void reachRow(int row);

private:
    void reset();
    void announceFetchedRows();
    bool isChecked(int row) const;

    QPointer<platform::db::Query> m_query;
    int m_rows = 0;
    int m_columns = 0;
    int m_fetchBatch = 32;
    int m_checkColumn = -1;
    platform::db::Variant m_checked;
    platform::db::Variant m_unchecked;
    bool m_readOnly = true;
};

} // namespace platform::ui
