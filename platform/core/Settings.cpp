/*
 * Keeps key=value settings in a text file and lets environment variables override them at lookup.
 * Loading passes each line through parseLine into a map, which value() consults only after the
 * environment. Storing reads the file again, rewrites the line of one key and replaces the file as
 * a whole through a temporary, then updates the map. Failures to read or write come out as Error.
 */
#include "platform/core/Settings.h"

#include "platform/core/Error.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The result is a view into the caller's text and must not outlive it. Line ends such as '\r'
// count as blanks, so a file with CRLF endings reads the same.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits "key = value" into its trimmed halves; false for blank lines, comments and lines
// without '='.
bool parseLine(std::string_view line, std::string_view &key, std::string_view &value)
{
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#')
        return false;
    // The first '=' splits, so a value may hold more of them: "a = b=c" gives "a" and "b=c". A '#'
    // later in the line belongs to the value.
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = trimmed(content.substr(0, equals));
    value = trimmed(content.substr(equals + 1));
    return !key.empty();
}

std::vector<std::string> readLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    if (!in) {
        // A file that does not exist yet is normal: load() then starts empty and store() creates
        // it.
        if (errno == ENOENT)
            return lines;
        throw Error("Cannot read the settings file " + path + ": " + std::strerror(errno));
    }
    // A folder opens as a stream that only ever ends: it would read as an empty file.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw Error("Cannot read the settings file " + path + ": " + std::strerror(EISDIR));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Writes the whole file through a private temporary beside it, so that a reader never sees
// half a file and the secret is never readable by others, not even for a moment.
void writeOwnerOnly(const std::string &path, const std::string &content)
{
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw Error("Cannot create the folder " + folder.string() + ": " + error.message());
        // Only a folder created here is narrowed to its owner; one that already existed keeps its
        // permissions. A failure of this step is not reported.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // The temporary shares the target's folder because rename() replaces a file in one step only
    // within one file system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // created with mode 0600
    if (fd < 0)
        throw Error("Cannot write the settings file " + path + ": " + std::strerror(errno));
    const char *data = content.data();
    std::size_t left = content.size();
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    while (ok && left > 0) {
        // write() may take fewer bytes than asked, so the loop moves on by what was written, and
        // it repeats a call that a signal interrupted.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok) {
            data += written;
            left -= std::size_t(written);
        }
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // close() may change errno, so the cause of a failed write or sync is kept first. A failed
    // rename sets errno afterwards, which is why the message chooses between the two.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = ok ? errno : savedErrno;
        ::unlink(temporary.c_str());
        throw Error("Cannot write the settings file " + path + ": " + std::strerror(error));
    }
}

} // namespace

Settings::Settings(std::string filePath)
    : m_filePath(std::move(filePath))
{
}

std::string Settings::defaultFilePath()
{
    const char *configHome = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // An empty XDG_CONFIG_HOME counts as unset. Without HOME as well, the path starts at the
    // current directory: "./.config/talmo/talmo.conf".
    if (configHome && *configHome) {
        folder = configHome;
    } else {
        const char *home = std::getenv("HOME");
        folder = std::string(home && *home ? home : ".") + "/.config";
    }
    return folder + "/talmo/talmo.conf";
}

Settings Settings::load()
{
    return load(defaultFilePath());
}

Settings Settings::load(const std::string &filePath)
{
    Settings settings(filePath);
    for (const std::string &line : readLines(filePath)) {
        std::string_view key, value;
        if (parseLine(line, key, value))
            settings.m_fileValues.insert_or_assign(std::string(key), std::string(value));
    }
    return settings;
}

std::string Settings::environmentName(std::string_view key)
{
    std::string name = "TALMO_";
    for (const char c : key)
        name += char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::optional<std::string> Settings::value(std::string_view key) const
{
    // The environment is read at each call, so a change shows without reloading. An empty variable
    // does not hide the file's value.
    const char *environment = std::getenv(environmentName(key).c_str());
    if (environment && *environment)
        return std::string(environment);
    const auto found = m_fileValues.find(key);
    if (found != m_fileValues.end() && !found->second.empty())
        return found->second;
    return std::nullopt;
}

// An environment variable for the same key still wins in value() after this call.
void Settings::store(std::string_view key, const std::string &value)
{
    std::ostringstream content;
    bool written = false;
    // Starts from the file as it is now, not from the map, so lines added since load() survive.
    for (const std::string &line : readLines(m_filePath)) {
        std::string_view lineKey, lineValue;
        if (parseLine(line, lineKey, lineValue) && lineKey == key) {
            if (!written)
                content << key << '=' << value << '\n';
            written = true; // a repeated key keeps only its first place
            continue;
        }
        content << line << '\n';
    }
    if (!written)
        content << key << '=' << value << '\n';
    writeOwnerOnly(m_filePath, content.str());
    // Reached only when the file was written; after an exception the map still holds the old
    // value.
    m_fileValues.insert_or_assign(std::string(key), value);
}

} // namespace platform
