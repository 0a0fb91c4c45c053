#pragma once

#include "platform/report/DataPipeline.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace platform::report {

// Rows held in memory: a pipeline for reports over data that is not a query (and the test
// suites' fixture). Display texts: dates in the short date format, numbers in plain text.
class MemoryPipeline : public DataPipeline
{
public:
    explicit MemoryPipeline(const QStringList &fieldNames, std::vector<QVariantList> rows = {});

    void appendRow(QVariantList row);
    int rowCount() const { return int(m_rows.size()); }
    bool isOpen() const { return m_open; }
    int openCount() const { return m_openCount; }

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

    QHash<QString, int> m_columns; // upper-case name -> column
    std::vector<QVariantList> m_rows;
    int m_row = 0;
    bool m_eof = true;
    bool m_open = false;
    int m_openCount = 0;
};

} // namespace platform::report
