/*
 * Keeps column widths in a hash shared through session(), in memory only. Writing and reading
 * build the same text key, so a width is found again only for the same window, the same titles in
 * the same order and the same column.
 */
#include "platform/ui/ColumnWidthMemory.h"

namespace platform::ui {

ColumnWidthMemory &ColumnWidthMemory::session()
{
    static ColumnWidthMemory memory;
    return memory;
}

QString ColumnWidthMemory::key(const QString &window, const QStringList &titles, int column)
{
    // The unit separator cannot appear in a window name or a column title.
    const QChar separator(0x1f);
    // Window "w" with titles "A" and "B" gives, for column 1, the parts w, A, B and 1; the number
    // keeps columns of equal title apart.
    return window + separator + titles.join(separator) + separator + QString::number(column);
}

void ColumnWidthMemory::remember(const QString &window, const QStringList &titles, int column,
                                 int width)
{
    m_widths.insert(key(window, titles, column), width);
}

std::optional<int> ColumnWidthMemory::width(const QString &window, const QStringList &titles,
                                            int column) const
{
    const auto found = m_widths.constFind(key(window, titles, column));
    if (found == m_widths.constEnd())
        return std::nullopt;
    return *found;
}

void ColumnWidthMemory::forget()
{
    m_widths.clear();
}

} // namespace platform::ui
