#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace platform::report {

class DataPipeline;

// The fields a report reads from one row, copied when the row is current. A group footer
// prints after the pipeline has moved to the next group's first row, yet shows the ended
// group's values: it reads the previous row's snapshot.
class RowSnapshot
{
public:
    // The field names read as values (formats, totals, group breaks) and as display texts.
    struct Fields
    {
        QStringList values;
        QStringList texts;
    };

    explicit RowSnapshot(const Fields &fields);

    void capture(const DataPipeline &pipeline);
    bool isEmpty() const { return !m_captured; }

    // Throw Error for a field the snapshot does not hold.
    QVariant value(const QString &field) const;
    QString displayText(const QString &field) const;

private:
    static int indexOf(const QHash<QString, int> &index, const QString &field);

    QHash<QString, int> m_valueIndex;
    QHash<QString, int> m_textIndex;
    std::vector<QVariant> m_values;
    std::vector<QString> m_texts;
    bool m_captured = false;
};

} // namespace platform::report
