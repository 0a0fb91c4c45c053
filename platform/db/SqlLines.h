#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {

// A statement as a list of lines. An entry may itself hold line breaks (a caller's statement
// added as one entry); the statement text joins the entries with line breaks, so a "--"
// comment ends at its line. Every change notifies the owner (the query closes and rebuilds its
// parameters).
class SqlLines
{
public:
    explicit SqlLines(std::function<void()> onChange = {});

    int count() const { return int(m_lines.size()); }
    const QString &at(int index) const { return m_lines.at(index); }
    const QStringList &lines() const { return m_lines; }

    void add(const QString &line);
    void insert(int index, const QString &line);
    void removeAt(int index);
    void clear();
    void setLines(const QStringList &lines);
    // Replaces everything with the lines of a text (split at its line breaks).
    void setText(const QString &text);
    // The entries joined with line breaks.
    QString text() const;

    // Index of the last entry that contains the text, or -1.
    int lastIndexContaining(const QString &text) const;

private:
    void changed();

    QStringList m_lines;
    std::function<void()> m_onChange;
};

} // namespace platform::db
