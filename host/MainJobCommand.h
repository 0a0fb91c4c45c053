#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// talmo without a subcommand, as the ERP's main program: opens the session on the database (by
// default the demo database in the user's data folder, created with demo data on first use),
// loads the module, attaches it (DBSync), shows the report window (modal unless --modeless)
// and releases the module (LibExit). Without a display it writes the year's report for the
// company to a PDF in the current folder instead, and says where.
struct MainJobCommand
{
    static constexpr const char *Usage
        = "talmo [--db FILE|URI] [--user NAME] [--lang pt|es|en] [--company N] [--modeless]";
    static int run(const std::vector<std::string> &arguments, CommandIo &io);

    // $XDG_DATA_HOME/talmo/demo.db, or ~/.local/share/talmo/demo.db.
    static std::string defaultDatabasePath();
};

} // namespace host
