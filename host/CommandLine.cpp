/*
 * Splits a command's arguments into options and positionals once, in the constructor, and answers
 * typed questions about them afterwards. Options are checked against the list the command passes
 * in, and the accessors read the stored texts. Bad input leaves through fail, which throws, so a
 * constructed object holds only known options.
 */
#include "host/CommandLine.h"

#include "host/UsageError.h"

#include <algorithm>
#include <charconv>

namespace host {

CommandLine::CommandLine(std::string command, const std::vector<std::string> &arguments,
                         const std::vector<Option> &options, std::size_t maxPositional)
    : m_command(std::move(command))
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // Too short to hold a name after the dashes, "-" and "--" count as positional, and so does
        // "-x".
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            if (m_positional.size() == maxPositional)
                fail("unexpected argument " + argument);
            m_positional.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Splits at the first equals sign: "--in=a=b" gives the name "in" and the value "a=b".
        // Without one, npos as the length takes the whole rest.
        const std::string name
            = argument.substr(2, equals == std::string::npos ? equals : equals - 2);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const Option &o) { return o.name == name; });
        if (option == options.end())
            fail("unknown option --" + name);
        if (!option->takesValue) {
            if (equals != std::string::npos)
                fail("--" + name + " takes no value");
            m_values.emplace(name, std::string());
        } else if (equals != std::string::npos) {
            m_values.emplace(name, argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one starting with dashes, and
            // steps over it.
            m_values.emplace(name, arguments[++i]);
        } else {
            fail("--" + name + " needs a value");
        }
    }
}

bool CommandLine::has(const std::string &name) const
{
    return m_values.count(name) != 0;
}

std::optional<std::string> CommandLine::value(const std::string &name) const
{
    const auto [first, last] = m_values.equal_range(name);
    if (first == last)
        return std::nullopt;
    // A multimap keeps equal keys in insertion order, so the last entry is the latest given.
    return std::prev(last)->second;
}

std::vector<std::string> CommandLine::values(const std::string &name) const
{
    std::vector<std::string> result;
    const auto [first, last] = m_values.equal_range(name);
    for (auto it = first; it != last; ++it)
        result.push_back(it->second);
    return result;
}

std::string CommandLine::required(const std::string &name, const std::string &placeholder) const
{
    const std::optional<std::string> given = value(name);
    // An empty value, as in "--name=", counts as missing.
    if (!given || given->empty())
        fail("missing --" + name + " " + placeholder);
    return *given;
}

std::int64_t CommandLine::integer(const std::string &name, std::int64_t defaultValue,
                                  std::int64_t minimum, std::int64_t maximum) const
{
    const std::optional<std::string> given = value(name);
    if (!given)
        return defaultValue;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), number);
    // The end check refuses trailing text: "12x" stops at the "x". Numbers too large for 64 bits
    // set the error. The default is returned above without a range check.
    if (error != std::errc() || end != given->data() + given->size() || number < minimum
        || number > maximum)
        fail("--" + name + " must be a whole number from " + std::to_string(minimum) + " to "
             + std::to_string(maximum));
    return number;
}

void CommandLine::fail(const std::string &message) const
{
    throw UsageError(m_command + ": " + message);
}

} // namespace host
