#pragma once

#include <QString>
#include <QVariant>

namespace platform::report {

// The rows a report walks: a cursor over a dataset with fields read by name. A report opens its
// pipeline when it starts and closes it when it ends; it goes back to the first row for each
// pass. Field names match without regard to letter case.
class DataPipeline
{
public:
    virtual ~DataPipeline();

    // Opens the data unless it is open already.
    virtual void open() = 0;
    // Closing releases the data and cannot fail.
    virtual void close() noexcept = 0;

    virtual void first() = 0;
    // Moves to the next row; past the last row eof() turns true and the last row stays current.
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual bool isEmpty() = 0;

    // The current row's value; an invalid QVariant for NULL. An unknown name throws Error.
    virtual QVariant fieldValue(const QString &name) const = 0;
    // The value as the dataset shows it (its own display format); empty for NULL.
    virtual QString displayText(const QString &name) const = 0;
};

} // namespace platform::report
