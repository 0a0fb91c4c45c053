/*
 * Picks the command that the leading arguments name, runs it and turns its outcome into an exit
 * code. runCommandLine walks one table and takes the first entry whose words begin the arguments,
 * then passes on what follows them. If no entry takes the arguments, groupLength decides between
 * the help for a command group and a plain unknown command message. Help requests return 0, usage
 * errors 2 and other exceptions 1.
 */
#include "host/Commands.h"

#include "host/DbInitCommand.h"
#include "host/DbUserAddCommand.h"
#include "host/MainJobCommand.h"
#include "host/ReportCommand.h"
#include "host/SqlCommand.h"
#include "host/UsageError.h"

#include <algorithm>
#include <exception>

namespace host {

namespace {

struct Command
{
    std::vector<std::string> words; // the subcommand, e.g. {"db", "init"}
    const char *usage;
    // Receives just the arguments after the subcommand words; its result becomes the exit code.
    int (*run)(const std::vector<std::string> &arguments, CommandIo &io);
    const char *details = nullptr; // more help after the usage line, if any
};

const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        { { "db", "init" }, DbInitCommand::Usage, DbInitCommand::run },
        { { "db", "user", "add" }, DbUserAddCommand::Usage, DbUserAddCommand::run },
        { { "sql" }, SqlCommand::Usage, SqlCommand::run },
        { { "report" }, ReportCommand::Usage, ReportCommand::run, ReportCommand::Details },
        // Last: without a subcommand, the main job (its options start with "--").
        { {}, MainJobCommand::Usage, MainJobCommand::run },
    };
    return table;
}

std::string usageText()
{
    std::string text = "usage:";
    for (const Command &command : commands())
        text += std::string("\n  ") + command.usage;
    return text + '\n';
}

// An empty word list matches any arguments, which is how the main job's entry is reached.
bool startsWith(const std::vector<std::string> &arguments, const std::vector<std::string> &words)
{
    return arguments.size() >= words.size()
        && std::equal(words.begin(), words.end(), arguments.begin());
}

std::string commandName(const Command &command)
{
    std::string name = "talmo";
    for (const std::string &word : command.words)
        name += ' ' + word;
    return name;
}

// How many leading words of the arguments name a group of commands ("db", "db user") without
// naming one of them; 0 when they do not.
std::size_t groupLength(const std::vector<std::string> &arguments)
{
    // Keeps the longest match over the whole table. For "db user", "db init" gives 1 and "db user
    // add" gives 2, so the result is 2. One-word commands add nothing, because k must stay below
    // their word count.
    std::size_t length = 0;
    for (const Command &command : commands())
        for (std::size_t k = 1; k < command.words.size() && k <= arguments.size(); ++k)
            if (std::equal(command.words.begin(), command.words.begin() + long(k),
                           arguments.begin()))
                length = std::max(length, k);
    return length;
}

// A group's word alone, with --help or with a word the group does not know: the usage of
// its commands.
int answerGroup(const std::vector<std::string> &arguments, std::size_t length, CommandIo &io)
{
    const std::vector<std::string> group(arguments.begin(), arguments.begin() + long(length));
    std::string text = "usage:";
    // The roles are swapped here: the command's words are tested for starting with the group,
    // which picks the group's members.
    for (const Command &command : commands())
        if (startsWith(command.words, group))
            text += std::string("\n  ") + command.usage;
    text += '\n';
    std::string name = "talmo";
    for (const std::string &word : group)
        name += ' ' + word;
    if (arguments.size() > length && arguments[length] == "--help") {
        io.out << text;
        return 0;
    }
    io.err << name << ": "
           << (arguments.size() == length ? std::string("choose a command")
                                          : "unknown command " + arguments[length])
           << '\n'
           << text;
    return 2;
}

} // namespace

int runCommandLine(const std::vector<std::string> &arguments, CommandIo io)
{
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        io.out << usageText();
        return 0;
    }
    for (const Command &command : commands()) {
        if (!startsWith(arguments, command.words))
            continue;
        // The main job's entry matches everything, so a mistyped subcommand gets this far;
        // breaking out sends it to the error messages below. Empty arguments do run the main job.
        if (command.words.empty() && !arguments.empty() && arguments.front().rfind("--", 0) != 0)
            break; // an unknown subcommand, not the main job's options
        const std::vector<std::string> rest(arguments.begin() + long(command.words.size()),
                                            arguments.end());
        // Found at any position, even where it would be an option's value, and answered before the
        // command runs.
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            io.out << "usage: " << command.usage << '\n';
            if (command.details)
                io.out << command.details;
            return 0;
        }
        try {
            return command.run(rest, io);
        } catch (const UsageError &error) {
            // CommandLine::fail already starts its text with the command name, so the name is
            // added only in the handler below.
            io.err << error.what() << " (usage: " << command.usage << ")\n";
            return 2;
        } catch (const std::exception &error) {
            io.err << commandName(command) << ": " << error.what() << '\n';
            return 1;
        }
    }
    // A length of 0 means no group matched and falls through to the general message.
    if (const std::size_t length = groupLength(arguments))
        return answerGroup(arguments, length, io);
    io.err << "talmo: "
           << (arguments.empty() ? std::string("no command given")
                                 : "unknown command " + arguments.front())
           << " (talmo --help lists the commands)\n";
    return 2;
}

} // namespace host
