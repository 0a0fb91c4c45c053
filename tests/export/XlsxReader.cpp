/*
 * Runs a short Python script in a child process and rebuilds its JSON output as an XlsxBook. The
 * script opens the path given as its argument and describes the first sheet's cells and column
 * widths, plus the names of the sheets. readXlsx loads that into maps, and rowCount and rowTexts
 * work on the maps alone.
 */
#include "export/XlsxReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace exporttest {

namespace {

// Debian's own interpreter: it sees the python3-openpyxl package.
const QString python = QStringLiteral("/usr/bin/python3");

// openpyxl counts from 1, so the script subtracts 1 and A1 becomes (0, 0). A Python bool is an
// int, so a boolean cell comes out as 'number'.
const char *const readerScript = R"(
import json, sys, openpyxl
from openpyxl.utils.datetime import to_excel
from openpyxl.utils import column_index_from_string
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = []
for (row, column), cell in sorted(sheet._cells.items()):
    value = cell.value
    if value is None:
        kind, text, number = 'blank', '', 0
    elif cell.is_date:
        kind, text, number = 'date', value.isoformat(), to_excel(value)
    elif isinstance(value, (int, float)):
        kind, text, number = 'number', repr(value), float(value)
    else:
        kind, text, number = 'text', str(value), 0
    cells.append({'row': row - 1, 'column': column - 1, 'kind': kind, 'text': text,
                  'number': number, 'format': cell.number_format})
widths = {str(column_index_from_string(k) - 1): d.width
          for k, d in sheet.column_dimensions.items() if d.customWidth}
print(json.dumps({'sheets': book.sheetnames, 'cells': cells, 'widths': widths}))
)";

} // namespace

// Gives the highest row index plus one, so gaps count: cells in rows 0 and 4 alone give 5. An
// empty book gives 0.
int XlsxBook::rowCount() const
{
    int rows = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        rows = std::max(rows, it.key().first + 1);
    return rows;
}

// The map is sorted by (row, column), so texts come out from left to right. Absent cells leave no
// gap, so a list index need not equal the column.
QStringList XlsxBook::rowTexts(int row) const
{
    QStringList texts;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (it.key().first == row)
            texts << it.value().text;
    }
    return texts;
}

XlsxBook readXlsx(const QString &path)
{
    QProcess reader;
    reader.start(python, { QStringLiteral("-c"), QString::fromLatin1(readerScript), path });
    XlsxBook book;
    // The wait, at most 60 seconds, also returns false when the interpreter cannot start. A Python
    // exception shows as a non-zero exit code.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl could not read " << path.toStdString() << ": "
                      << reader.readAllStandardError().toStdString();
        return book;
    }
    const QJsonObject result = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    for (const QJsonValue &name : result.value(QStringLiteral("sheets")).toArray())
        book.sheetNames << name.toString();
    for (const QJsonValue &value : result.value(QStringLiteral("cells")).toArray()) {
        const QJsonObject cell = value.toObject();
        book.cells.insert({ cell.value(QStringLiteral("row")).toInt(),
                            cell.value(QStringLiteral("column")).toInt() },
                          { cell.value(QStringLiteral("kind")).toString(),
                            cell.value(QStringLiteral("text")).toString(),
                            cell.value(QStringLiteral("number")).toDouble(),
                            cell.value(QStringLiteral("format")).toString() });
    }
    const QJsonObject widths = result.value(QStringLiteral("widths")).toObject();
    // JSON object keys are strings, so the column index is parsed back to an int here.
    for (auto it = widths.begin(); it != widths.end(); ++it)
        book.widths.insert(it.key().toInt(), it.value().toDouble());
    return book;
}

} // namespace exporttest
