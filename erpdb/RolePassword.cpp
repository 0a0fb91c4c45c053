#include "erpdb/RolePassword.h"

#include "erpdb/sqlite/RoutineStatements.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/engines/sqlite/SqliteErrors.h"
#include "platform/db/engines/sqlite/SqliteStatement.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace erpdb {

using platform::db::sqlite::SqliteStatement;
using platform::db::values::Value;

namespace {

// Outside the catalog, so that no SQL statement of a session can read it.
const char *const CreateTable = "CREATE TABLE IF NOT EXISTS \"TALMO_SYS.ROLE_PASSWORD\" ("
                                "ROLE TEXT NOT NULL PRIMARY KEY, SALT BLOB NOT NULL, "
                                "ITERATIONS INTEGER NOT NULL, DIGEST BLOB NOT NULL)";

constexpr qsizetype SaltLength = 16;

std::string upper(std::string text)
{
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Value blobValue(const QByteArray &bytes)
{
    return Value::fromBlob(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Compares in time that does not depend on where the first difference lies.
bool equalDigests(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray blobOf(sqlite3_value *value)
{
    return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)),
                      sqlite3_value_bytes(value));
}

bool tableExists(sqlite3 *db)
{
    SqliteStatement query(RoutineStatements::of(db),
                          "SELECT 1 FROM sqlite_master WHERE name = 'TALMO_SYS.ROLE_PASSWORD'");
    return query.step();
}

} // namespace

QByteArray RolePassword::derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001")); // block index 1
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

RoleDigest RolePassword::digestOf(const std::string &password, int iterations)
{
    RoleDigest record;
    record.salt = QByteArray(SaltLength, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(record.salt.data()),
                                          SaltLength / qsizetype(sizeof(quint32)));
    record.iterations = iterations;
    record.digest = derive(QByteArray::fromStdString(password), record.salt, iterations);
    return record;
}

bool RolePassword::matches(const RoleDigest &record, const std::string &password)
{
    return equalDigests(derive(QByteArray::fromStdString(password), record.salt, record.iterations),
                        record.digest);
}

void RolePassword::store(sqlite3 *db, const std::string &role, const std::string &password,
                         int iterations)
{
    const RoleDigest record = digestOf(password, iterations);
    platform::db::sqlite::checkSqlite(db, sqlite3_exec(db, CreateTable, nullptr, nullptr, nullptr));
    SqliteStatement insert(RoutineStatements::of(db),
                           "INSERT OR REPLACE INTO \"TALMO_SYS.ROLE_PASSWORD\" "
                           "(ROLE, SALT, ITERATIONS, DIGEST) VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, Value::fromText(upper(role)));
    insert.bind(2, blobValue(record.salt));
    insert.bind(3, Value::fromNumber(record.iterations));
    insert.bind(4, blobValue(record.digest));
    insert.step();
}

bool RolePassword::check(sqlite3 *db, const std::string &role, const std::string &password)
{
    if (!tableExists(db))
        return false;
    SqliteStatement query(RoutineStatements::of(db),
                          "SELECT SALT, ITERATIONS, DIGEST FROM \"TALMO_SYS.ROLE_PASSWORD\" "
                          "WHERE ROLE = ?1");
    query.bind(1, Value::fromText(upper(role)));
    if (!query.step())
        return false;
    return matches(
        { blobOf(query.column(0)), sqlite3_value_int(query.column(1)), blobOf(query.column(2)) },
        password);
}

std::string RolePassword::generate()
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int Letters = 26;
    QRandomGenerator *random = QRandomGenerator::system();
    std::string password(1, Alphabet[random->bounded(Letters)]);
    while (int(password.size()) < GeneratedLength)
        password += Alphabet[random->bounded(int(sizeof Alphabet - 1))];
    return password;
}

std::optional<std::string> RolePassword::configuredSetting()
{
    const platform::Settings settings = platform::Settings::load();
    std::optional<std::string> password = settings.value(platform::Settings::RolePassword);
    if (!password)
        return std::nullopt;
    const bool valid = std::isalpha(static_cast<unsigned char>(password->front()))
        && std::all_of(password->begin(), password->end(),
                       [](unsigned char c) { return std::isalnum(c); });
    if (!valid)
        throw platform::Error(
            "The role password setting ("
            + platform::Settings::environmentName(platform::Settings::RolePassword) + " or "
            + settings.filePath() + ") must be letters and digits, starting with a letter");
    return password;
}

std::string RolePassword::configured(bool *generated)
{
    if (generated)
        *generated = false;
    if (std::optional<std::string> password = configuredSetting())
        return *password;
    const std::string password = generate();
    platform::Settings::load().store(platform::Settings::RolePassword, password);
    if (generated)
        *generated = true;
    return password;
}

} // namespace erpdb
