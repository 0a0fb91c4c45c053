#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// Adds an ERP user to a server database: a login role, member of TALMO_USER without its
// rights until SET ROLE. The password is read from the terminal (asked twice, not echoed) or
// from the first line of a file ("-" for standard input), never from an argument.
class DbUserAddCommand
{
public:
    static constexpr const char *Usage
        = "talmo db user add --db URI [--password-file FILE|-] NAME";

    static int run(const std::vector<std::string> &arguments, CommandIo &io);
};

} // namespace host
