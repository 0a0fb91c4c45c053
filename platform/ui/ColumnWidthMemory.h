#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::ui {

// The column widths users dragged, kept for the rest of the session: a grid that shows the
// same columns again (the same lookup opened once more) takes them back. A grid is known by
// its window's name and its column titles, so that two lookups of one window with other
// columns keep their own widths.
class ColumnWidthMemory
{
public:
    static ColumnWidthMemory &session();

    void remember(const QString &window, const QStringList &titles, int column, int width);
    std::optional<int> width(const QString &window, const QStringList &titles, int column) const;
    void forget();

private:
    static QString key(const QString &window, const QStringList &titles, int column);

    QHash<QString, int> m_widths;
};

} // namespace platform::ui
