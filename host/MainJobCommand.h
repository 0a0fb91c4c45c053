#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// talmo without a subcommand: opens the ERP session on the database (by default the demo
// database in the user's data folder, created with demo data on first use) and says what it
// holds.
struct MainJobCommand
{
    static constexpr const char *Usage
        = "talmo [--db FILE] [--user NAME] [--lang pt|es|en] [--company N]";
    static int run(const std::vector<std::string> &arguments, CommandIo &io);

    // $XDG_DATA_HOME/talmo/demo.db, or ~/.local/share/talmo/demo.db.
    static std::string defaultDatabasePath();
};

} // namespace host
