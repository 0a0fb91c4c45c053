#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// What the spreadsheet opening asks of the desktop: its handler for a kind of file, the
// programs on the PATH, and starting one. Tests bring their own answers, so that no real
// program is ever started by them.
class DesktopPrograms
{
public:
    virtual ~DesktopPrograms();

    // The desktop entry id ("libreoffice-calc.desktop") of the default application for the
    // MIME type, as xdg-mime reports it; empty when there is none or xdg-mime is missing.
    virtual QString defaultHandler(const QString &mimeType) const;
    // The file of a desktop entry id in the applications folders; empty when there is none.
    virtual QString desktopEntryFile(const QString &desktopId) const;
    // The full path of a program: an absolute path when it is an executable file, else the
    // program found on the PATH; empty when none.
    virtual QString findExecutable(const QString &program) const;
    // Starts the program detached from this process; false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) const;

    // The desktop of this process.
    static const DesktopPrograms &system();
};

} // namespace framework
