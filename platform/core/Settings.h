#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Settings held outside the code: secrets and deployment values such as the database role
// password. A key "role_password" is read first from the environment variable
// TALMO_ROLE_PASSWORD (the key upper-cased behind "TALMO_"), then from the configuration file,
// whose lines read "key=value" ('#' starts a comment line). Values are never logged.
class Settings
{
public:
    static constexpr std::string_view RolePassword = "role_password";
    // The module's own login, used only when it connects by itself.
    static constexpr std::string_view ServerName = "server_name";
    static constexpr std::string_view UserName = "user_name";
    static constexpr std::string_view Password = "password";

    // $XDG_CONFIG_HOME/talmo/talmo.conf, or ~/.config/talmo/talmo.conf without XDG_CONFIG_HOME.
    static std::string defaultFilePath();

    // Reads the file (a missing file is an empty one). Throws Error when it cannot be read.
    static Settings load();
    static Settings load(const std::string &filePath);

    const std::string &filePath() const { return m_filePath; }

    // The environment's value, else the file's; none when neither holds a non-empty value.
    std::optional<std::string> value(std::string_view key) const;

    // Writes key=value into the file, keeping its other lines. The file (and its folder, when
    // missing) is made readable by its owner only, since it holds secrets. Throws Error.
    void store(std::string_view key, const std::string &value);

    // The environment variable that overrides a key: "role_password" -> TALMO_ROLE_PASSWORD.
    static std::string environmentName(std::string_view key);

private:
    explicit Settings(std::string filePath);

    std::string m_filePath;
    std::map<std::string, std::string, std::less<>> m_fileValues;
};

} // namespace platform
