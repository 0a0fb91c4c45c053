/*
 * Starts a spreadsheet program for a file, first through the desktop entry of the default handler
 * and then through soffice. Every lookup and start goes through DesktopPrograms, and any missing
 * piece on the first route leads to the second. The two static helpers only transform text, so
 * they can be used without a desktop.
 */
#include "framework/export/SpreadsheetOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace framework {

namespace {

// The keys of the [Desktop Entry] group; other groups (actions) are skipped.
QHash<QString, QString> desktopEntryKeys(const QString &entryText)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QString &rawLine : entryText.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Action groups carry an Exec key of their own, which would overwrite the main one in
            // the hash if they were read too.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Splitting at the first "=" keeps later ones in the value: "Exec=env A=1 calc" gives the
        // key Exec and the value "env A=1 calc". A line without a key before the sign is ignored.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

} // namespace

SpreadsheetOpener::SpreadsheetOpener(const DesktopPrograms &programs)
    : m_programs(programs)
{
}

bool SpreadsheetOpener::open(const QString &filePath) const
{
    return openWithDesktopHandler(filePath) || openWithOfficeSuite(filePath);
}

QString SpreadsheetOpener::officeAddress(const QString &filePath)
{
    QString path = filePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(path, "/:"));
    return (path.startsWith(QLatin1Char('/')) ? QStringLiteral("file://")
                                              : QStringLiteral("file:///"))
        + encoded;
}

QStringList SpreadsheetOpener::desktopEntryCommand(const QString &entryText,
                                                   const QString &filePath)
{
    const QHash<QString, QString> keys = desktopEntryKeys(entryText);
    if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return {};
    // Splits on spaces while keeping double-quoted parts together; no shell is involved, so shell
    // syntax in the line has no effect.
    const QStringList words = QProcess::splitCommand(keys.value(QStringLiteral("Exec")));
    if (words.isEmpty())
        return {};
    QStringList command { words.first() };
    bool fileGiven = false;
    for (const QString &word : words.mid(1)) {
        if (word == QLatin1String("%f") || word == QLatin1String("%F")) {
            command << filePath;
            fileGiven = true;
        } else if (word == QLatin1String("%u") || word == QLatin1String("%U")) {
            command << QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
            fileGiven = true;
        } else if (word.size() == 2 && word.startsWith(QLatin1Char('%'))
                   && word != QLatin1String("%%")) {
            continue; // icon, caption, entry location and the deprecated codes
        } else {
            // A doubled percent sign stands for a literal one, so "100%%" is passed on as "100%".
            command << QString(word).replace(QLatin1String("%%"), QLatin1String("%"));
        }
    }
    if (!fileGiven)
        command << filePath;
    return command;
}

bool SpreadsheetOpener::openWithDesktopHandler(const QString &filePath) const
{
    const QString mimeType = QMimeDatabase().mimeTypeForFile(filePath).name();
    const QString desktopId = m_programs.defaultHandler(mimeType);
    if (desktopId.isEmpty())
        return false;
    QFile entry(m_programs.desktopEntryFile(desktopId));
    // An id without a file gives an empty name, which is caught before trying to open it.
    if (entry.fileName().isEmpty() || !entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList command = desktopEntryCommand(QString::fromUtf8(entry.readAll()), filePath);
    if (command.isEmpty())
        return false;
    // Taking the first word off leaves just the arguments in command, as startDetached expects. A
    // program that is not found gives false, so open goes on to the office suite.
    const QString program = m_programs.findExecutable(command.takeFirst());
    return !program.isEmpty() && m_programs.startDetached(program, command);
}

bool SpreadsheetOpener::openWithOfficeSuite(const QString &filePath) const
{
    const QString soffice = m_programs.findExecutable(QStringLiteral("soffice"));
    return !soffice.isEmpty()
        && m_programs.startDetached(soffice, { QStringLiteral("--calc"), officeAddress(filePath) });
}

} // namespace framework
