#pragma once

#include "framework/export/DesktopPrograms.h"

#include <QString>
#include <QStringList>

namespace framework {

// Opens a spreadsheet file in the user's spreadsheet program and leaves it running:
//   1. the desktop's default application for the file's type, once its desktop entry and
//      its program are found (a stale association is not trusted);
//   2. else LibreOffice Calc: soffice --calc with the file's address.
class SpreadsheetOpener
{
public:
    explicit SpreadsheetOpener(const DesktopPrograms &programs = DesktopPrograms::system());

    // False when neither program could be started.
    bool open(const QString &filePath) const;

    // The address the office suite loads: "file:///" and the path with every "\" turned into
    // "/", percent-encoded; an absolute Linux path already brings its leading slash.
    //   C:\Relatorios\a.xlsx       -> file:///C:/Relatorios/a.xlsx
    //   /home/ana/Relatório.xlsx   -> file:///home/ana/Relat%C3%B3rio.xlsx
    static QString officeAddress(const QString &filePath);

    // The command line of a desktop entry's Exec key for the file: the program, then its
    // arguments with %f/%F as the path and %u/%U as its address (the path goes last when the
    // line names no file). Empty when the entry is hidden or has no Exec key.
    static QStringList desktopEntryCommand(const QString &entryText, const QString &filePath);

private:
    bool openWithDesktopHandler(const QString &filePath) const;
    bool openWithOfficeSuite(const QString &filePath) const;

    const DesktopPrograms &m_programs;
};

} // namespace framework
