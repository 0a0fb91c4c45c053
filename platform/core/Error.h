#pragma once

#include <exception>
#include <string>

namespace platform {

// Base of every failure the system raises. The message is UTF-8 and is what the user reads
// (Portuguese for the module's own messages, Oracle's wording for database errors).
class Error : public std::exception
{
public:
    explicit Error(std::string message);
    ~Error() override;

    const char *what() const noexcept override;
    const std::string &message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// An abort that unwinds the current user action without showing anything.
class SilentAbort : public Error
{
public:
    SilentAbort();
    ~SilentAbort() override;
};

} // namespace platform
