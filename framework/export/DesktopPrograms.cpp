/*
 * Answers the desktop questions through xdg-mime and QStandardPaths and starts programs through
 * QProcess. No state is kept between calls, and a lookup that fails gives an empty string rather
 * than an exception.
 */
#include "framework/export/DesktopPrograms.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace framework {

DesktopPrograms::~DesktopPrograms() = default;

QString DesktopPrograms::defaultHandler(const QString &mimeType) const
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, { QStringLiteral("query"), QStringLiteral("default"), mimeType });
    // The caller is blocked for at most 5 seconds here; a timeout, a crash and a nonzero exit code
    // all count as having no handler.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0) {
        query.kill();
        return {};
    }
    // The trailing newline of the output must go before the id can serve as a file name.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

QString DesktopPrograms::desktopEntryFile(const QString &desktopId) const
{
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
}

QString DesktopPrograms::findExecutable(const QString &program) const
{
    const QFileInfo file(program);
    if (file.isAbsolute())
        return file.isFile() && file.isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

bool DesktopPrograms::startDetached(const QString &program, const QStringList &arguments) const
{
    return QProcess::startDetached(program, arguments);
}

const DesktopPrograms &DesktopPrograms::system()
{
    // Built on the first call and alive until the process exits, so an opener may hold a reference
    // to it.
    static const DesktopPrograms desktop;
    return desktop;
}

} // namespace framework
