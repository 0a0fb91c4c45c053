/*
 * Turns the arguments into a database setup, has it carried out on a server or in a file, and
 * reports the outcome. The arguments are checked before anything is created. With --demo the setup
 * gets demo options and a progress callback; without it both keep their defaults. The location
 * alone picks the creating function, and the same answer later picks the messages. The result goes
 * to the output stream, progress and password notes to the error stream.
 */
#include "host/DbInitCommand.h"

#include "erpdb/postgres/CreateServerDatabase.h"
#include "erpdb/sqlite/CreateDatabase.h"
#include "host/CommandLine.h"
#include "platform/core/Settings.h"
#include "platform/core/TerminalProgress.h"
#include "platform/db/OpenSession.h"
#include "platform/db/session/Session.h"

#include <limits>

namespace host {

int DbInitCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    const CommandLine line("talmo db init", arguments,
                           { { "db" }, { "demo", false }, { "titles" }, { "seed" } }, 0);
    const std::string path = line.required("db", "FILE|URI");
    const bool demo = line.has("demo");
    if (!demo && (line.has("titles") || line.has("seed")))
        line.fail("--titles and --seed go with --demo");
    const std::int64_t titles = line.integer("titles", DefaultTitles, 0, 100'000'000);
    const std::int64_t seed = line.integer("seed", 1, 0, std::numeric_limits<std::int64_t>::max());

    platform::TerminalProgress progress(io.err, io.errIsTerminal, "talmo db init: titles");
    erpdb::DatabaseSetup setup;
    if (demo) {
        // The range check above keeps the seed at 0 or more, so the cast to unsigned keeps its
        // value.
        setup.demo = erpdb::DemoData::Options { titles, std::uint64_t(seed) };
        // The callback holds a reference to progress, which must outlive every call made through
        // setup.
        setup.progress
            = [&](std::int64_t done, std::int64_t total) { progress.update(done, total); };
    }
    const bool server = platform::db::isServerLocation(path);
    const erpdb::CreatedDatabase created = server ? erpdb::postgres::createServerDatabase(path, setup)
                                                  : erpdb::createDatabase(path, setup);
    progress.finish();
    if (created.rolePasswordGenerated && server)
        io.err << "talmo db init: generated the database role password and stored it in "
               << platform::Settings::defaultFilePath() << "; give it to each desktop's settings\n";
    else if (created.rolePasswordGenerated)
        io.err << "talmo db init: no role password is set, and this file's sessions need none: "
                  "none was written to the settings (set role_password in "
               << platform::Settings::environmentName(platform::Settings::RolePassword) << " or "
               << platform::Settings::defaultFilePath()
               << " before creating a file for the module's own login)\n";
    // A server URI can carry a password, so fixed words are printed in its place.
    io.out << "Created " << (server ? "the ERP database at the server" : path);
    if (demo)
        io.out << " with " << titles << " demo titles";
    io.out << '\n';
    return 0;
}

} // namespace host
