#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A spreadsheet file read back by an independent reader (openpyxl under Debian's python3).
namespace exporttest {

struct XlsxCell
{
    QString kind; // "text", "number", "date" or "blank" (a cell that holds only a format)
    QString text; // the value as the reader shows it (ISO date-time for dates)
    double number = 0; // numbers; dates as their serial number
    QString format; // the cell's number format ("General", "@", "dd/mm/yyyy", ...)
};

struct XlsxBook
{
    QStringList sheetNames;
    QMap<QPair<int, int>, XlsxCell> cells; // of the first sheet, by 0-based (row, column)
    QMap<int, double> widths; // columns given a width of their own

    int rowCount() const; // rows holding at least one cell
    QStringList rowTexts(int row) const;
};

// Fails the calling test (and returns an empty book) when the file cannot be read.
XlsxBook readXlsx(const QString &path);

} // namespace exporttest
