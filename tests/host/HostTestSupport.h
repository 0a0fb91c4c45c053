#pragma once

#include "host/Commands.h"

#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

namespace host_tests {

struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs a talmo command line in the process, with the input on standard input.
inline Outcome talmo(const std::vector<std::string> &arguments, const std::string &input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = host::runCommandLine(arguments, { in, out, err, false });
    return { status, out.str(), err.str() };
}

} // namespace host_tests
