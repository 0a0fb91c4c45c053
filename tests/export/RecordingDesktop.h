#pragma once

#include "framework/export/DesktopPrograms.h"

#include <QMap>

// A desktop whose answers the test sets, and which records the programs it is asked to start
// instead of starting them.
class RecordingDesktop : public framework::DesktopPrograms
{
public:
    QString handler; // the default application's desktop entry id
    QString entryFile; // where that entry's file is
    QMap<QString, QString> executables; // program name -> full path
    bool startWorks = true;

    struct Start
    {
        QString program;
        QStringList arguments;
    };
    mutable QList<Start> started;
    mutable QStringList askedMimeTypes;

    QString defaultHandler(const QString &mimeType) const override
    {
        askedMimeTypes << mimeType;
        return handler;
    }
    QString desktopEntryFile(const QString &desktopId) const override
    {
        return desktopId == handler ? entryFile : QString();
    }
    QString findExecutable(const QString &program) const override
    {
        return executables.value(program);
    }
    bool startDetached(const QString &program, const QStringList &arguments) const override
    {
        started.append({ program, arguments });
        return startWorks;
    }
};
