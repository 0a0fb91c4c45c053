#pragma once

#include "lookup/ColumnSearchWindow.h"
#include "lookup/SearchStatement.h"
#include "lookup/pgStyle.h"
#include "platform/db/Variant.h"

namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
}

namespace lookup {

// The single-choice lookup (window F_PesquisaGlobal5): shows a caller's SELECT in a read-only
// grid, lets the user narrow it by one column and re-order it by a clicked title (both by
// rewriting the statement and running it again in the database) and returns the value of one
// column of the row the user confirms. Created once and reused: the search text, the letter
// case and the lists' contents stay from one call to the next; every Open builds the
// statement anew.
class TF_PesquisaGlobal5 : public ColumnSearchWindow
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Runs the statement, shows the dialog modally and returns column ResultField (1-based)
    // of the confirmed row; null when the dialog closed any other way, the result set was
    // empty or the value is null. DefaultField and DefaultOperator (1-based) pick the search
    // column and operator in pgWordSearch mode; OrderField names the initial order column.
    // A failing statement raises the database layer's error to the caller.
    platform::db::Variant Open(const QString &SQL, int ResultField, int DefaultField,
                               int DefaultOperator, pgStyle Style, const QString &OrderField);

    platform::ui::DataGrid *DBGrid1;

    void DBGrid1DblClick(QObject *Sender);
    // The search: the condition on the chosen column replaces the previous one and the query
    // runs again. Exactly one row clicks "&OK"; two or more end the user action with a silent
    // abort, the grid back on the first row; none leaves the empty grid.
    void B_LocalizaClick(QObject *Sender) override;
    void DBGrid1TitleClick(int Column);
    // After every run: the columns' titles in the user's language, ROWID columns hidden.
    void QueryAfterOpen(platform::db::Query &DataSet);
    void FormShow(QObject *Sender);

protected:
    void windowShown() override;

private:
    void buildLayout();
    void removeLastRowId();

    int m_wordSearch = 0; // 1 when the last Open was in pgWordSearch mode
};

} // namespace lookup
