#pragma once

#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/RowStore.h"
#include "platform/db/SqlLines.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform::db {

class Database;
class RowSource;
namespace session {
class Cursor;
}

// A statement on a database alias, with its parameters, its result rows and a current row.
// Rows are fetched lazily as the query moves forward and kept once fetched, so going back to
// the first row never runs the statement again and a grid reads only what it shows. With
// cached updates on, the current row can be edited in memory (edit, set fields, post); the
// edits never reach the database. A unidirectional query keeps only its current row, for a
// reader that goes forward once over a result of any size (a batch export).
class Query : public QObject
{
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit };

    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // The database alias (matched without regard to case); "Data_Base" by default.
    const QString &databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &alias);

    // Set before opening: only the current row is kept, and moving back is refused.
    bool isUniDirectional() const { return m_uniDirectional; }
    void setUniDirectional(bool on);

    // Changing the lines closes the query and rebuilds the parameters from the new text.
    SqlLines &sql() { return m_sql; }
    const SqlLines &sql() const { return m_sql; }

    Params &params() { return m_params; }
    Param &paramByName(const QString &name) { return m_params.paramByName(name); }

    // Runs before the statement is sent (binding) and after the result is open.
    std::function<void(Query &)> beforeOpen;
    std::function<void(Query &)> afterOpen;

    void open();
    void close();
    // Runs a statement that returns no rows.
    void execSQL();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    // The rows the last execSQL changed (the engine may still be running it: asking waits).
    std::int64_t rowsAffected() const;

    // Navigation over the result.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const; // 1-based; 0 without a current row
    int recordCount(); // reads the rest of the result
    bool isEmpty();

    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int index);
    Field *findField(const QString &name);
    Field &fieldByName(const QString &name); // throws DatabaseError naming the field
    std::vector<Field *> fields();

    // Cached updates: edits of the in-memory rows.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    void edit();
    void post();
    void cancel();

    // Row access for views (grids, report pipelines): rows fetched so far, fetching more.
    int fetchedRowCount() const { return m_fetched; }
    bool allFetched() const { return !m_source; }
    int fetchMore(int count); // returns how many rows came
    Variant rowValue(int row, int column) const;
    int currentRow() const { return m_current; } // 0-based; -1 without rows
    void setCurrentRow(int row); // fetches up to it when needed

    // The current row's value of a column (the edit buffer while editing).
    Variant currentValue(int column) const;
    void setCurrentValue(int column, const Variant &value);

signals:
    void opened();
    void closed();
    void currentRowChanged(int row);
    void rowChanged(int row);

private:
    Database &database() const;
    void sqlChanged();
    bool fetchRow();
    void moveTo(int row);
    void refuseGoingBack(int row) const;

    QString m_databaseName;
    SqlLines m_sql;
    Params m_params;
    State m_state = State::Inactive;
    bool m_cachedUpdates = false;
    std::unique_ptr<RowSource> m_source;
    std::deque<Field> m_fields;
    bool m_uniDirectional = false;
    RowStore m_rows;
    std::vector<Variant> m_fetchedRow;
    int m_fetched = 0; // rows read from the source; unidirectional: only the last one is kept
    std::vector<Variant> m_editBuffer;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    std::unique_ptr<session::Cursor> m_execution; // of the last execSQL
    Database *m_openOn = nullptr;
    friend class Database;
};

} // namespace platform::db
