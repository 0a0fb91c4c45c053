#pragma once

#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

#include <vector>

class QDateTime;

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace framework {

// One worksheet of an xlsx file, written cell by cell in row order. The workbook is kept in
// constant-memory mode: each finished row goes to a temporary file, so memory stays flat
// however many rows a report has; rows therefore have to be written top to bottom.
// The workbook is built in a temporary file and copied to the path by save() in one step, so a
// writer dropped unsaved leaves the path as it was, and a path that cannot be written fails at
// once, before any row, with one clear message.
class SpreadsheetWriter
{
public:
    SpreadsheetWriter(const QString &path, const QString &sheetName);
    ~SpreadsheetWriter();
    SpreadsheetWriter(const SpreadsheetWriter &) = delete;
    SpreadsheetWriter &operator=(const SpreadsheetWriter &) = delete;

    // A text cell; an empty text is a blank cell formatted as text ("@"), since the writer
    // would otherwise leave no cell at all.
    void writeText(int row, int column, const QString &text);
    void writeNumber(int row, int column, double value);
    // A date cell ("dd/mm/yyyy", with the time when it is not midnight); an invalid date-time
    // is the zero date-time, serial number 0.
    void writeDateTime(int row, int column, const QDateTime &value);
    // The width of a column in characters; applied when the file is saved.
    void setColumnWidth(int column, double width);

    // Writes the file (an existing one is replaced). Throws when it cannot be written.
    void save();

private:
    void check(int error) const;

    QString m_path;
    QSaveFile m_target;
    QTemporaryFile m_work;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_text = nullptr;
    lxw_format *m_date = nullptr;
    lxw_format *m_dateTime = nullptr;
    std::vector<double> m_widths; // per column; 0 keeps the default
};

} // namespace framework
