#include "host/Commands.h"

#include <iostream>

#include <unistd.h>

// talmo: the ERP main program's stand-in. See host/Commands.cpp for its commands.
int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return host::runCommandLine(arguments,
                                { std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0, stdout, stderr });
}
