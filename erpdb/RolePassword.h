#pragma once

#include <QByteArray>

#include <optional>
#include <string>

struct sqlite3;

namespace erpdb {

// What a database keeps of a role's password: a random salt, the iteration count and the
// PBKDF2 digest. Both engines store it; neither keeps the password.
struct RoleDigest
{
    QByteArray salt;
    int iterations = 0;
    QByteArray digest;
};

// The password of the database role TALMO_USER (SET ROLE TALMO_USER IDENTIFIED BY ...).
// The database file keeps only a salted PBKDF2-HMAC-SHA256 digest of it, never the password;
// the password itself is a setting outside the code.
class RolePassword
{
public:
    static constexpr const char *Role = "TALMO_USER";
    // The generated password carries about 150 bits of chance, out of reach of any guessing;
    // the iterations slow down guessing a weaker configured one.
    static constexpr int DefaultIterations = 20000;
    static constexpr int GeneratedLength = 29;

    // The digest record of a password, with a new random salt.
    static RoleDigest digestOf(const std::string &password, int iterations = DefaultIterations);
    // True when the password is the one the record was made from.
    static bool matches(const RoleDigest &record, const std::string &password);

    // Keeps the digest of the role's password in the database, replacing an earlier one.
    static void store(sqlite3 *db, const std::string &role, const std::string &password,
                      int iterations = DefaultIterations);
    // True when the role exists and the password is its password (role name without regard
    // to case, password exactly).
    static bool check(sqlite3 *db, const std::string &role, const std::string &password);

    // A new random password from the system's secure source: upper-case letters and digits,
    // starting with a letter, so that it reads as an unquoted password in SET ROLE.
    static std::string generate();

    // The role password of the settings (TALMO_ROLE_PASSWORD or the configuration file). When
    // none is set, a new one is generated and stored in the configuration file, readable by
    // its owner only, and *generated tells so. Throws platform::Error for a setting that is not
    // letters and digits starting with a letter (the message never shows the value).
    static std::string configured(bool *generated = nullptr);
    // The role password of the settings when one is set, checked as above; none otherwise.
    static std::optional<std::string> configuredSetting();

    // PBKDF2 with HMAC-SHA256 (RFC 8018), one 32-byte block.
    static QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations);
};

} // namespace erpdb
