/*
 * Holds control texts by language, read from sectioned text of id=text lines, and looks them up by
 * id. Loading replaces what was there, selects the first section and clears m_active. Until that
 * flag is set and a section is selected, text() answers with the caller's built-in text.
 */
#include "platform/i18n/ControlLocalizer.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace platform::i18n {

namespace {

QString decode(const QByteArray &content)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(content);
    // The whole content is read again as Latin-1, which has a character for every byte and so
    // cannot fail.
    if (!utf8.hasError())
        return text;
    // Files written on Windows workstations come in the ANSI code page.
    return QString::fromLatin1(content);
}

} // namespace

ControlLocalizer &ControlLocalizer::instance()
{
    static ControlLocalizer localizer;
    return localizer;
}

bool ControlLocalizer::loadFromFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened leaves the texts loaded before in place.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    loadFromText(file.readAll());
    return true;
}

void ControlLocalizer::loadFromText(const QByteArray &content)
{
    m_sections.clear();
    m_selected = -1;
    m_active = false;
    QString text = decode(content);
    // trimmed() does not remove a byte order mark, and one before the first [ would hide that
    // section.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Trimming also takes off the \r of Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            m_sections.push_back({ line.mid(1, line.size() - 2).trimmed(), {} });
            continue;
        }
        // The first = splits the line, so a text may contain more of them. The test below also
        // drops a line with nothing before its =.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Entries before the first section and lines without "=" belong to no language.
        if (equals <= 0 || m_sections.empty())
            continue;
        m_sections.back().texts.insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    if (!m_sections.empty())
        m_selected = 0;
}

QStringList ControlLocalizer::languageNames() const
{
    QStringList names;
    for (const Section &section : m_sections)
        names << section.name;
    return names;
}

void ControlLocalizer::selectLanguage(int index)
{
    // Without sections the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (m_sections.empty())
        return;
    m_selected = std::clamp(index, 0, int(m_sections.size()) - 1);
}

QString ControlLocalizer::text(const QString &id, const QString &builtIn) const
{
    if (!m_active || m_selected < 0)
        return builtIn;
    // An id the selected language lacks also gets the built-in text.
    return m_sections[size_t(m_selected)].texts.value(id, builtIn);
}

} // namespace platform::i18n
