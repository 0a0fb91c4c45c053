#include "platform/core/Error.h"

namespace platform {

Error::Error(std::string message)
    : m_message(std::move(message))
{
}

// Out of line so that the type information has one home in this library.
Error::~Error() = default;

const char *Error::what() const noexcept
{
    return m_message.c_str();
}

SilentAbort::SilentAbort()
    : Error("Operation aborted")
{
}

SilentAbort::~SilentAbort() = default;

} // namespace platform
