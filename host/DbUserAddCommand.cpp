/*
 * Collects a server URI, a user name and a password, then has the login added on that server. The
 * location and the name are checked before the password is read, so a wrong command line never
 * leads to a prompt. The password comes from a file, standard input or two matching terminal
 * entries, and an empty one is refused whichever way it came.
 */
#include "host/DbUserAddCommand.h"

#include "erpdb/postgres/CreateServerDatabase.h"
#include "host/CommandLine.h"
#include "platform/core/Error.h"
#include "platform/db/OpenSession.h"
#include "platform/db/session/Session.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace host {

namespace {

// An empty stream gives an empty string, which run() refuses later. A trailing carriage return is
// dropped, so a file with CRLF line ends gives the same password as one with LF.
std::string firstLine(std::istream &in)
{
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Reads a line from the terminal with its echo off, so that nobody reads the password over
// the user's shoulder or in the terminal's scrollback.
std::string askTerminal(const char *prompt, std::ostream &err)
{
    // Opening the terminal itself lets the password be typed even when standard input is
    // redirected.
    const int fd = ::open("/dev/tty", O_RDWR);
    if (fd < 0)
        throw platform::Error("no terminal to ask the password on: give --password-file");
    termios saved {};
    const bool hide = tcgetattr(fd, &saved) == 0;
    if (hide) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also throws away input typed before the echo went off.
        tcsetattr(fd, TCSAFLUSH, &hidden);
    }
    err << prompt << std::flush;
    std::string line;
    char c = 0;
    // End of input or a read error ends the line too, with what was typed so far.
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    if (hide)
        tcsetattr(fd, TCSAFLUSH, &saved);
    ::close(fd);
    err << '\n';
    return line;
}

std::string readPassword(const CommandLine &line, CommandIo &io)
{
    if (const std::optional<std::string> file = line.value("password-file")) {
        if (*file == "-")
            return firstLine(io.in);
        std::ifstream in(*file);
        if (!in)
            throw platform::Error("cannot read " + *file + ": " + std::strerror(errno));
        return firstLine(in);
    }
    const std::string password = askTerminal("Password: ", io.err);
    if (askTerminal("Password again: ", io.err) != password)
        throw platform::Error("the two passwords differ");
    return password;
}

} // namespace

int DbUserAddCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    const CommandLine line("talmo db user add", arguments, { { "db" }, { "password-file" } }, 1);
    const std::string uri = line.required("db", "URI");
    if (!platform::db::isServerLocation(uri))
        line.fail("--db must be a postgresql:// URI: users of a database file are not logins");
    if (line.positional().size() != 1)
        line.fail("give the user's NAME");
    const std::string name = line.positional().front();
    const std::string password = readPassword(line, io);
    if (password.empty())
        throw platform::Error("the password is empty");
    erpdb::postgres::addServerUser(uri, name, password);
    io.out << "Added the user " << name << '\n';
    return 0;
}

} // namespace host
