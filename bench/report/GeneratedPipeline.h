#pragma once

#include "platform/report/DataPipeline.h"

#include <QHash>

namespace bench {

// Rows of payable titles computed from the row number, so that a report of hundreds of
// thousands of rows measures the engine and not the memory of a data set: three approval
// states, a cost object every 400 rows, an account every 20, amounts with cents and some
// negatives, and now and then a title number long enough to wrap.
class GeneratedPipeline : public platform::report::DataPipeline
{
public:
    explicit GeneratedPipeline(int rowCount);

    void open() override;
    void close() noexcept override;
    void first() override;
    void next() override;
    bool eof() const override;
    bool isEmpty() override;
    QVariant fieldValue(const QString &name) const override;
    QString displayText(const QString &name) const override;

private:
    enum class Field;

    QHash<QString, Field> m_fields;
    int m_rowCount;
    int m_row = 0;
    bool m_eof = true;
};

} // namespace bench
