#include "platform/db/SqlLines.h"

#include <QRegularExpression>

namespace platform::db {

SqlLines::SqlLines(std::function<void()> onChange)
    : m_onChange(std::move(onChange))
{
}

void SqlLines::add(const QString &line)
{
    m_lines.append(line);
    changed();
}

void SqlLines::insert(int index, const QString &line)
{
    m_lines.insert(index, line);
    changed();
}

void SqlLines::removeAt(int index)
{
    m_lines.removeAt(index);
    changed();
}

void SqlLines::clear()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    changed();
}

void SqlLines::setLines(const QStringList &lines)
{
    m_lines = lines;
    changed();
}

void SqlLines::setText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a final line break ends the last line, it opens no new one
    setLines(lines);
}

QString SqlLines::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}

int SqlLines::lastIndexContaining(const QString &text) const
{
    for (int i = count() - 1; i >= 0; --i)
        if (m_lines.at(i).contains(text))
            return i;
    return -1;
}

void SqlLines::changed()
{
    if (m_onChange)
        m_onChange();
}

} // namespace platform::db
