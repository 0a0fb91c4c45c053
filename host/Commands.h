#pragma once

#include "host/CommandIo.h"

#include <string>
#include <vector>

namespace host {

// Runs a talmo command line (the arguments after the program name) and returns the exit
// status: 0 done, 1 failed (one line on the error stream), 2 not a valid command line.
int runCommandLine(const std::vector<std::string> &arguments, CommandIo io);

} // namespace host
