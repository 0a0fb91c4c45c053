/*
 * Changes an environment variable for the life of one object and puts the earlier state back on
 * destruction. The saved state tells an unset variable from an empty one, so nested objects unwind
 * correctly in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace erpdb_tests {

// Sets (or, with no value, removes) an environment variable for a test's lifetime.
class ScopedEnvironment
{
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value)
        : m_name(std::move(name))
    {
        // Copied before apply, because setenv may invalidate getenv's pointer.
        if (const char *old = std::getenv(m_name.c_str()))
            m_old = old;
        apply(value);
    }
    ~ScopedEnvironment() { apply(m_old); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void apply(const std::optional<std::string> &value)
    {
        if (value)
            ::setenv(m_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace erpdb_tests
