#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// talmo report: the report without a window, through the module library after DBSync. The
// host takes --db, --user, --lang, --company and --module; every other word is the report's
// (filters, print options, one output) and goes to the module.
struct ReportCommand
{
    static constexpr const char *Usage
        = "talmo report --db FILE|URI --user NAME [filters] (--rows | --pdf FILE | --xlsx FILE)";
    static int run(const std::vector<std::string> &arguments, CommandIo &io);
};

} // namespace host
