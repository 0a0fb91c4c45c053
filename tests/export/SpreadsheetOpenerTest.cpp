/*
 * Checks how a sheet is handed to a desktop program: the file address for LibreOffice, the command
 * taken from a desktop entry, the choice of program, and the warning when there is none. The first
 * two are plain functions from text to result, tested on tables without a desktop.
 * SpreadsheetOpenerTest supplies a RecordingDesktop and a real entry file in a temporary folder. A
 * test chooses which programs exist by filling executables, and registerHandler() makes the entry
 * the default application.
 */
#include "framework/export/SpreadsheetOpener.h"
#include "framework/export/ExportServices.h"

#include "export/RecordingDesktop.h"
#include "support/QtPrinters.h"
#include "ui/MessageBoxWatcher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using framework::SpreadsheetOpener;

namespace {

TEST(OfficeAddress, IsAFileAddressWithForwardSlashes)
{
    // Backslashes become slashes, and characters outside ASCII are written as their UTF-8 bytes: ó
    // is C3 B3 and gives %C3%B3, a space gives %20. A drive letter gets a third slash before it,
    // while a Unix path brings its own.
    const struct
    {
        const char *path;
        const char *address;
    } cases[] = {
        { "C:\\Relatorios\\a.xlsx", "file:///C:/Relatorios/a.xlsx" },
        { "/home/ana/a.xlsx", "file:///home/ana/a.xlsx" },
        { "/home/ana/Relatórios/a b.xlsx", "file:///home/ana/Relat%C3%B3rios/a%20b.xlsx" },
        { "D:\\Área\\x.xlsx", "file:///D:/%C3%81rea/x.xlsx" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpreadsheetOpener::officeAddress(QString::fromUtf8(c.path)),
                  QString::fromLatin1(c.address))
            << c.path;
}

TEST(DesktopEntryCommand, PutsTheFileInPlaceOfTheFieldCodes)
{
    // The space in the name shows the difference between the codes: an address carries it as %20,
    // while a path keeps it and must still be a single argument.
    const QString file = QStringLiteral("/tmp/r 1.xlsx");
    // An empty command means that the entry cannot be used. Codes that go away leave no empty
    // argument behind, as the third case shows.
    const struct
    {
        const char *why;
        const char *entry;
        QStringList command;
    } cases[] = {
        { "%U takes the file's address",
          "[Desktop Entry]\nExec=libreoffice --calc %U\n",
          { "libreoffice", "--calc", "file:///tmp/r%201.xlsx" } },
        { "%f takes the path",
          "[Desktop Entry]\nName=Gnumeric\nExec=gnumeric %f\n",
          { "gnumeric", "/tmp/r 1.xlsx" } },
        { "icon, caption and location codes go away; %% is a percent sign",
          "[Desktop Entry]\nExec=calc --title=100%% %i %c %k %F\n",
          { "calc", "--title=100%", "/tmp/r 1.xlsx" } },
        { "a quoted program and no field code: the path goes last",
          "[Desktop Entry]\nExec=\"/opt/My Office/calc\" --nologo\n",
          { "/opt/My Office/calc", "--nologo", "/tmp/r 1.xlsx" } },
        { "an action's Exec is not the entry's",
          "[Desktop Entry]\nExec=calc %f\n[Desktop Action New]\nExec=calc --new\n",
          { "calc", "/tmp/r 1.xlsx" } },
        { "a hidden entry is no handler", "[Desktop Entry]\nExec=calc %f\nHidden=true\n", {} },
        { "an entry without Exec is no handler", "[Desktop Entry]\nName=Calc\n", {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpreadsheetOpener::desktopEntryCommand(QString::fromUtf8(c.entry), file),
                  c.command)
            << c.why;
}

class SpreadsheetOpenerTest : public testing::Test
{
protected:
    // Writes the entry file for each test but does not register it. The file is closed, and so
    // flushed, when entry goes out of scope. EXPECT is used because a failing ASSERT returns,
    // which a constructor does not allow.
    SpreadsheetOpenerTest()
    {
        QFile entry(entryPath());
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nExec=gnumeric %f\n");
    }
    QString entryPath() const { return dir.filePath(QStringLiteral("gnumeric.desktop")); }
    // Both fields are needed: RecordingDesktop gives the entry's file only for the id that is set
    // as handler.
    void registerHandler()
    {
        desktop.handler = QStringLiteral("gnumeric.desktop");
        desktop.entryFile = entryPath();
    }

    QTemporaryDir dir;
    RecordingDesktop desktop;
    const QString file = QStringLiteral("/tmp/relatorio.xlsx");
};

TEST_F(SpreadsheetOpenerTest, TheDesktopsHandlerOpensTheFileWhenItsProgramExists)
{
    registerHandler();
    desktop.executables.insert(QStringLiteral("gnumeric"), QStringLiteral("/usr/bin/gnumeric"));
    // LibreOffice is available too, so the result shows that the handler is preferred and not
    // merely the only choice.
    desktop.executables.insert(QStringLiteral("soffice"), QStringLiteral("/usr/bin/soffice"));

    EXPECT_TRUE(SpreadsheetOpener(desktop).open(file));
    // The type of xlsx files, asked for once.
    EXPECT_EQ(desktop.askedMimeTypes,
              QStringList { "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" });
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].program, QStringLiteral("/usr/bin/gnumeric"));
    // The entry uses %f, so the program gets the plain path and not an address.
    EXPECT_EQ(desktop.started[0].arguments, QStringList { file });
}

TEST_F(SpreadsheetOpenerTest, AnUntrustedHandlerFallsBackToLibreOfficeCalc)
{
    // handlerStarts is the answer for each program, not just the handler. In the third case the
    // start of soffice is refused as well, so the test looks at what was tried last and leaves the
    // result of open() aside.
    const struct
    {
        const char *why;
        bool registered;
        bool programExists;
        bool handlerStarts;
    } cases[] = {
        { "no handler registered", false, false, true },
        { "the handler's program is gone", true, false, true },
        { "the handler's program does not start", true, true, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Drops the handler, the programs and the recorded starts of the previous case, which
        // would otherwise decide this one.
        desktop = RecordingDesktop();
        if (c.registered)
            registerHandler();
        if (c.programExists)
            desktop.executables.insert(QStringLiteral("gnumeric"),
                                       QStringLiteral("/usr/bin/gnumeric"));
        desktop.executables.insert(QStringLiteral("soffice"), QStringLiteral("/usr/bin/soffice"));
        desktop.startWorks = c.handlerStarts;

        SpreadsheetOpener(desktop).open(file);
        // An ASSERT, because last() must not be called on an empty list.
        ASSERT_FALSE(desktop.started.isEmpty());
        EXPECT_EQ(desktop.started.last().program, QStringLiteral("/usr/bin/soffice"));
        EXPECT_EQ(desktop.started.last().arguments,
                  (QStringList { "--calc", "file:///tmp/relatorio.xlsx" }));
    }
}

TEST_F(SpreadsheetOpenerTest, WithoutAnyProgramTheUserIsWarned)
{
    MessageBoxWatcher user;
    // The desktop is as constructed: no handler is registered and no program is found.
    framework::AbrirPlanilha(file, nullptr, desktop);

    // No start is even attempted without a program's full path.
    EXPECT_TRUE(desktop.started.isEmpty());
    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen()[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(user.seen()[0].text,
              QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                             "Verifique se algum destes softwares estão instalado!"));
    EXPECT_EQ(user.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(user.seen()[0].buttons, QStringList { "OK" });
}

TEST_F(SpreadsheetOpenerTest, AStartedProgramShowsNoMessage)
{
    // With no handler registered this is the fallback, and its start succeeds by default.
    desktop.executables.insert(QStringLiteral("soffice"), QStringLiteral("/usr/bin/soffice"));
    MessageBoxWatcher user;
    framework::AbrirPlanilha(file, nullptr, desktop);

    EXPECT_EQ(desktop.started.size(), 1);
    EXPECT_TRUE(user.seen().isEmpty());
}

} // namespace
