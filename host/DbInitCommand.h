#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// Creates an ERP database (a file, or the schemas in an empty server database), with demo
// data when asked. The role password comes from the
// settings; without one, a new one is generated and stored in the configuration file.
class DbInitCommand
{
public:
    static constexpr const char *Usage = "talmo db init --db FILE|URI [--demo [--titles N] [--seed S]]";
    static constexpr std::int64_t DefaultTitles = 5000;

    static int run(const std::vector<std::string> &arguments, CommandIo &io);
};

} // namespace host
