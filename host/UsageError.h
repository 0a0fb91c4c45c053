#pragma once

#include "platform/core/Error.h"

namespace host {

// A command line the program cannot run: shown as one line, exit status 2.
class UsageError : public platform::Error
{
public:
    using Error::Error;
};

} // namespace host
