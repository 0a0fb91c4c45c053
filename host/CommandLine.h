#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The options of one command: "--name value", "--name=value" or a bare flag "--name", and
// positional arguments ("-" is one). Anything else raises UsageError naming the command.
class CommandLine
{
public:
    struct Option
    {
        std::string name; // without the dashes
        bool takesValue = true;
    };

    CommandLine(std::string command, const std::vector<std::string> &arguments,
                const std::vector<Option> &options, std::size_t maxPositional);

    const std::string &command() const { return m_command; }
    bool has(const std::string &name) const;
    // The last value given; none when the option is absent.
    std::optional<std::string> value(const std::string &name) const;
    // Every value given, in order (repeatable options).
    std::vector<std::string> values(const std::string &name) const;
    std::string required(const std::string &name, const std::string &placeholder) const;
    // A whole number in [minimum, maximum]; the default when absent.
    std::int64_t integer(const std::string &name, std::int64_t defaultValue, std::int64_t minimum,
                         std::int64_t maximum) const;
    const std::vector<std::string> &positional() const { return m_positional; }

    // Raises the command's usage error with the message.
    [[noreturn]] void fail(const std::string &message) const;

private:
    std::string m_command;
    std::multimap<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
};

} // namespace host
