/*
 * Builds an xlsx file with libxlsxwriter in a temporary file and copies it over the target only
 * when save succeeds. The constructor opens the target, the workbook and the shared formats; the
 * write methods then add cells, row by row from the top; save closes the workbook and commits.
 * Errors from the library and the files are thrown as platform::Error. A writer destroyed without
 * save leaves the target uncommitted.
 */
#include "framework/export/SpreadsheetWriter.h"

#include "platform/core/Error.h"

#include <QDateTime>

#include <xlsxwriter.h>

namespace framework {

namespace {

// Excel counts days from 1900-01-01 as 1 and keeps a 29 February 1900 that never was
// (serial 60), so from 1900-03-01 on the serial is the day count from 1899-12-30.
double serialOf(const QDateTime &value)
{
    static const QDate epoch(1899, 12, 30);
    // 1900-01-01 is 2 days after the epoch and becomes 1, 1900-02-28 becomes 59, and 1900-03-01
    // stays 61. The time adds a fraction of the day: 2024-03-05 18:00 gives 45356.75.
    qint64 days = epoch.daysTo(value.date());
    if (value.date() < QDate(1900, 3, 1))
        --days;
    return double(days) + value.time().msecsSinceStartOfDay() / 86'400'000.0;
}

lxw_format *numberFormat(lxw_workbook *workbook, const char *pattern)
{
    // The workbook owns the format and frees it, so callers must not release it or use it after
    // the workbook is gone.
    lxw_format *format = workbook_add_format(workbook);
    format_set_num_format(format, pattern);
    return format;
}

} // namespace

SpreadsheetWriter::SpreadsheetWriter(const QString &path, const QString &sheetName)
    : m_path(path)
    , m_target(path)
{
    // Opened before anything else, so an unwritable path is reported before any cell is produced.
    if (!m_target.open(QIODevice::WriteOnly))
        throw platform::Error("Cannot write " + path.toStdString() + ": "
                              + m_target.errorString().toStdString());
    if (!m_work.open())
        throw platform::Error("Cannot create a temporary file: "
                              + m_work.errorString().toStdString());
    m_work.close(); // the writer opens it by name when it saves
    lxw_workbook_options options {};
    // Keeps only the current row in memory, so rows must be written in ascending order; a finished
    // row cannot be revisited.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(m_work.fileName().toUtf8().constData(), &options);
    if (!m_workbook)
        throw platform::Error("Cannot create the spreadsheet " + path.toStdString());
    m_sheet = workbook_add_worksheet(m_workbook, sheetName.toUtf8().constData());
    if (!m_sheet) {
        // The destructor does not run when a constructor throws, so the workbook has to be freed
        // by hand here.
        lxw_workbook_free(m_workbook);
        throw platform::Error("Cannot add the sheet " + sheetName.toStdString());
    }
    m_text = numberFormat(m_workbook, "@");
    m_date = numberFormat(m_workbook, "dd/mm/yyyy");
    m_dateTime = numberFormat(m_workbook, "dd/mm/yyyy hh:mm:ss");
}

SpreadsheetWriter::~SpreadsheetWriter()
{
    // Still set only when save did not get as far as closing the workbook.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

void SpreadsheetWriter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw platform::Error("Spreadsheet " + m_path.toStdString() + ": "
                              + lxw_strerror(lxw_error(error)));
}

void SpreadsheetWriter::writeText(int row, int column, const QString &text)
{
    // The library ignores a blank cell that has no format; passing the text format makes the empty
    // cell exist in the sheet.
    if (text.isEmpty())
        check(worksheet_write_blank(m_sheet, lxw_row_t(row), lxw_col_t(column), m_text));
    else
        check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                     text.toUtf8().constData(), m_text));
}

void SpreadsheetWriter::writeNumber(int row, int column, double value)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, nullptr));
}

void SpreadsheetWriter::writeDateTime(int row, int column, const QDateTime &value)
{
    // Midnight counts as having no time, so such a value shows the date alone. An invalid value is
    // written as 0 with the date format.
    const bool hasTime = value.isValid() && value.time() != QTime(0, 0);
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                 value.isValid() ? serialOf(value) : 0.0,
                                 hasTime ? m_dateTime : m_date));
}

void SpreadsheetWriter::setColumnWidth(int column, double width)
{
    // Skipped columns are filled with 0, which save takes as "keep the default width": setting
    // column 3 first leaves columns 0 to 2 at 0.
    if (column >= int(m_widths.size()))
        m_widths.resize(std::size_t(column) + 1, 0.0);
    m_widths[std::size_t(column)] = width;
}

void SpreadsheetWriter::save()
{
    for (std::size_t column = 0; column < m_widths.size(); ++column) {
        if (m_widths[column] > 0)
            check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column),
                                       m_widths[column], nullptr));
    }
    lxw_workbook *workbook = m_workbook;
    // Cleared before check can throw, or the destructor would free the same workbook again.
    m_workbook = nullptr; // closing frees the workbook, whatever its outcome
    check(workbook_close(workbook));

    if (!m_work.open())
        throw platform::Error("Cannot read " + m_work.fileName().toStdString());
    while (!m_work.atEnd()) {
        // Copies up to 1 MiB at a time, so a 2.5 MiB file takes three reads. An empty chunk before
        // the end means a failed read and must stop the loop, which might otherwise never finish.
        const QByteArray chunk = m_work.read(1 << 20);
        if (chunk.isEmpty() || m_target.write(chunk) != chunk.size())
            throw platform::Error("Cannot write " + m_path.toStdString() + ": "
                                  + m_target.errorString().toStdString());
    }
    // Only this step replaces the file at the path; a throw anywhere earlier leaves the previous
    // one in place.
    if (!m_target.commit())
        throw platform::Error("Cannot write " + m_path.toStdString() + ": "
                              + m_target.errorString().toStdString());
}

} // namespace framework
