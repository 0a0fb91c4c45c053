#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// Runs an Oracle-dialect script (a file, or standard input for "-" or none) in a session
// logged in as the ERP does, and prints each SELECT's rows as CSV, result sets separated by
// an empty line. Stops at the first failing statement; commits at the end of the script.
class SqlCommand
{
public:
    static constexpr const char *Usage = "talmo sql --db FILE|URI [--user NAME] [SCRIPT|-]";
    static constexpr int Company = 1; // the ERP's default company

    static int run(const std::vector<std::string> &arguments, CommandIo &io);
};

} // namespace host
