#pragma once

#include "platform/report/DataPipeline.h"

#include <QHash>

namespace platform::db {
class Query;
}

namespace platform::report {

// A report's rows read from a query. The report opens the query (running its before-open
// handler, which binds the parameters) and closes it at the end; fields are found by name
// without regard to letter case.
class QueryPipeline : public DataPipeline
{
public:
    explicit QueryPipeline(db::Query &query);

    db::Query &query() const { return m_query; }

    void open() override;
    void close() noexcept override;
    void first() override;
    void next() override;
    bool eof() const override;
    bool isEmpty() override;
    QVariant fieldValue(const QString &name) const override;
    QString displayText(const QString &name) const override;

private:
    int column(const QString &name) const;

    db::Query &m_query;
    // Upper-case field name -> column, built on the first read of each run: the report
    // reads every field of every row by name.
    mutable QHash<QString, int> m_columns;
};

} // namespace platform::report
