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
    static constexpr const char *Details
        = "filters: --company N, --local-company N (0: all), --from DATE, --to DATE,\n"
          "  --base-date DATE (YYYY-MM-DD or DD/MM/YYYY; today by default),\n"
          "  --period-basis B|E|V|C (default V), --no-pending, --no-settled, --cost-object N,\n"
          "  --account N, --kind TEXT, --index TEXT, --supplier N,\n"
          "  --exclude-account N (repeatable), --no-titles, --no-cost-objects\n";
    static int run(const std::vector<std::string> &arguments, CommandIo &io);
};

} // namespace host
