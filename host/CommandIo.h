#pragma once

#include <istream>
#include <ostream>

namespace host {

// Where a command reads its input and writes its output and messages.
struct CommandIo
{
    std::istream &in;
    std::ostream &out;
    std::ostream &err;
    bool errIsTerminal = false; // progress lines may then be rewritten in place
};

} // namespace host
