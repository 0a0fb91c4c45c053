#pragma once

#include <cstdio>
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
    // The process's own streams behind out and err, when they are: the module then writes to
    // them directly (long outputs stream, progress shows as it happens) instead of a buffer.
    std::FILE *outFile = nullptr;
    std::FILE *errFile = nullptr;
};

} // namespace host
