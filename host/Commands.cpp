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
        if (command.words.empty() && !arguments.empty() && arguments.front().rfind("--", 0) != 0)
            break; // an unknown subcommand, not the main job's options
        const std::vector<std::string> rest(arguments.begin() + long(command.words.size()),
                                            arguments.end());
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            io.out << "usage: " << command.usage << '\n';
            if (command.details)
                io.out << command.details;
            return 0;
        }
        try {
            return command.run(rest, io);
        } catch (const UsageError &error) {
            io.err << error.what() << " (usage: " << command.usage << ")\n";
            return 2;
        } catch (const std::exception &error) {
            io.err << commandName(command) << ": " << error.what() << '\n';
            return 1;
        }
    }
    io.err << "talmo: "
           << (arguments.empty() ? std::string("no command given")
                                 : "unknown command " + arguments.front())
           << " (talmo --help lists the commands)\n";
    return 2;
}

} // namespace host
