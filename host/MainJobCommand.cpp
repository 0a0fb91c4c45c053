/*
 * Runs the whole job behind the plain command: settles the options, makes the demo database if
 * needed, then either shows the report window or writes a PDF. The database step comes first, so
 * both ways find data on first use. The display check comes before any application object is made
 * here, and the PDF way leaves that object and the module to ReportCommand. On the window way the
 * application must exist before the module and outlive it.
 */
#include "host/MainJobCommand.h"

#include "erpdb/sqlite/CreateDatabase.h"
#include "host/CommandLine.h"
#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "host/HostedModule.h"
#include "host/ReportCommand.h"
#include "host/SessionRows.h"
#include "host/StartFailureBox.h"
#include "platform/core/TerminalProgress.h"
#include "platform/db/OpenSession.h"
#include "platform/db/session/Session.h"

#include <QDate>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace host {

namespace {

void createDemoDatabase(const std::string &path, CommandIo &io)
{
    // On first use the data folder may not exist; one that does is no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    io.err << "talmo: creating the demo database " << path << '\n';
    platform::TerminalProgress progress(io.err, io.errIsTerminal, "talmo: demo titles");
    erpdb::DatabaseSetup setup;
    setup.demo = erpdb::DemoData::Options{};
    setup.progress = [&](std::int64_t done, std::int64_t total) { progress.update(done, total); };
    erpdb::createDatabase(path, setup);
    progress.finish();
}

// Without a display the job is done anyway: the year's report for the company the window
// would show, as a PDF in the current folder.
int writeReportWithoutDisplay(const std::string &path, const std::string &user, int company,
                              CommandIo &io)
{
    const std::string year = std::to_string(QDate::currentDate().year());
    const std::string pdf
        = (std::filesystem::current_path() / ("titulos-a-pagar-" + year + ".pdf")).string();
    // The words are parsed just as those of talmo report are. In 2024 with company 1 this asks for
    // 01/01/2024 to 31/12/2024 and writes titulos-a-pagar-2024.pdf.
    const int status = ReportCommand::run({ "--db", path, "--user", user, "--company",
                                            std::to_string(company), "--from", "01/01/" + year,
                                            "--to", "31/12/" + year, "--pdf", pdf },
                                          io);
    // A failure status is passed on without the note, which would name a PDF that may not exist.
    if (status == 0)
        io.err << "talmo: no display to show the report window on; wrote the report of " << year
               << " for company " << company << " to " << pdf
               << " (other filters: talmo report --db " << platform::db::displayLocation(path)
               << " --help)\n";
    return status;
}

} // namespace

std::string MainJobCommand::defaultDatabasePath()
{
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the path then becomes
    // /home/u/.local/share/talmo/demo.db; without HOME it starts at the current folder.
    const std::string base = dataHome && *dataHome ? dataHome
                                                   : std::string(home ? home : ".") + "/.local/share";
    return base + "/talmo/demo.db";
}

int MainJobCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    const CommandLine line("talmo", arguments,
                           {{"db"}, {"user"}, {"lang"}, {"company"}, {"module"},
                            {"modeless", false}},
                           0);
    const std::string path = line.value("db").value_or(defaultDatabasePath());
    const std::string user = line.value("user").value_or(HostSession::DefaultUser);
    const int language = languageNumber(line.value("lang").value_or("pt"));
    if (language == 0)
        line.fail("--lang takes pt, es or en");
    // The upper bound keeps the number well inside int, so the cast loses nothing.
    const int company = int(line.integer("company", 1, 0, 999999));

    // A path given with --db is never created here, so a mistyped one fails instead of becoming a
    // new demo database.
    if (!line.has("db") && !std::filesystem::exists(path))
        createDemoDatabase(path, io);
    if (!HostApplication::hasDisplay())
        return writeReportWithoutDisplay(path, user, company, io);

    HostApplication application(HostApplication::Display::Screen);
    // Declared after application so that it goes first: unloading the module destroys windows,
    // which needs a live QApplication.
    std::optional<HostedModule> hosted;
    try {
        hosted.emplace(
            HostedModule::Options { path, user, language, company,
                                    line.value("module").value_or(ModuleLibrary::defaultPath()) });
    } catch (const std::exception &error) {
        showStartFailure(language, error.what());
        throw; // and the line on the terminal
    }
    const bool modeless = line.has("modeless");
    hosted->library().Ex_F_RTituloPagarObjetoCusto(0, modeless ? 0 : 1);
    // Modeless, the window lives on the host's event loop until the user closes it.
    if (modeless)
        HostApplication::runWhileWindowsShow();
    return 0;
}

} // namespace host
