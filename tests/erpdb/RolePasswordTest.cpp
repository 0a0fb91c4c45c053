/*
 * Checks the life of the role password: deriving a digest, storing and checking it in the
 * database, generating a new password, and finding the configured one. The configuration tests
 * look first to the environment variable and then to the settings file, where a generated password
 * is kept for the next call. They run with a temporary configuration folder.
 */
#include "ErpTestDatabase.h"
#include "ScopedEnvironment.h"

#include "erpdb/RolePassword.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/oracle/OracleError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using erpdb::RolePassword;
using erpdb_tests::ErpTestDatabase;
using erpdb_tests::ScopedEnvironment;

// Published PBKDF2-HMAC-SHA256 vectors for P = "password", S = "salt".
TEST(RolePassword, DerivationMatchesPublishedPbkdf2Vectors)
{
    const struct
    {
        int iterations;
        const char *hex;
    } vectors[] = {
        { 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b" },
        { 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43" },
        { 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a" },
    };
    // toHex() writes lower-case digits, so the expected values must be in lower case too. The 64
    // digits stand for the 32 bytes of one SHA-256 block.
    for (const auto &v : vectors)
        EXPECT_EQ(RolePassword::derive("password", "salt", v.iterations).toHex(), v.hex)
            << v.iterations;
}

// The record both engines keep: a fresh salt each time, and a match for its password only.
TEST(RolePassword, ADigestRecordMatchesOnlyItsPassword)
{
    // The record carries its salt and iteration count along with the digest, which is why
    // matches() needs only the record and a password.
    const erpdb::RoleDigest first = RolePassword::digestOf("SENHA0DO0PAPEL", 10);
    const erpdb::RoleDigest second = RolePassword::digestOf("SENHA0DO0PAPEL", 10);
    EXPECT_EQ(first.iterations, 10);
    EXPECT_NE(first.salt, second.salt);
    // Equal passwords give different digests because the salts differ, so two records can't be
    // compared to find out whether their passwords are equal.
    EXPECT_NE(first.digest, second.digest);
    EXPECT_TRUE(RolePassword::matches(first, "SENHA0DO0PAPEL"));
    EXPECT_TRUE(RolePassword::matches(second, "SENHA0DO0PAPEL"));
    EXPECT_FALSE(RolePassword::matches(first, "senha0do0papel"));
    EXPECT_FALSE(RolePassword::matches(first, ""));
}

TEST(RolePassword, ChecksRoleAndPasswordAgainstTheStoredDigest)
{
    ErpTestDatabase db;
    sqlite3 *sqlite = db.session().sqlite();
    EXPECT_TRUE(RolePassword::check(sqlite, "TALMO_USER", ErpTestDatabase::RolePassword));
    // The role name is accepted in either case, but the password must match exactly, as the next
    // check shows.
    EXPECT_TRUE(RolePassword::check(sqlite, "talmo_user", ErpTestDatabase::RolePassword));
    EXPECT_FALSE(RolePassword::check(sqlite, "TALMO_USER", "testrole0password000000000001"));
    EXPECT_FALSE(RolePassword::check(sqlite, "TALMO_USER", ""));
    // An unknown role gives false, just as a wrong password does, and doesn't throw.
    EXPECT_FALSE(RolePassword::check(sqlite, "OTHER_ROLE", ErpTestDatabase::RolePassword));

    // Storing again replaces the digest of the role: the old password stops working at once.
    RolePassword::store(sqlite, "TALMO_USER", "NEW0PASSWORD", 10);
    EXPECT_FALSE(RolePassword::check(sqlite, "TALMO_USER", ErpTestDatabase::RolePassword));
    EXPECT_TRUE(RolePassword::check(sqlite, "TALMO_USER", "NEW0PASSWORD"));
}

TEST(RolePassword, TheDatabaseFileNeverHoldsThePassword)
{
    ErpTestDatabase db;
    QFile file(QString::fromStdString(db.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the file, so the password would be found in whatever table it
    // stood.
    EXPECT_FALSE(file.readAll().contains(ErpTestDatabase::RolePassword));
    // Nor can a statement reach the digests.
    EXPECT_THROW(db.execute("select * from talmo_sys.role_password"),
                 platform::db::oracle::OracleError);
}

TEST(RolePassword, GeneratedPasswordsAreUpperCaseLettersAndDigitsStartingWithALetter)
{
    const std::string first = RolePassword::generate();
    const std::string second = RolePassword::generate();
    EXPECT_NE(first, second);
    for (const std::string &password : { first, second }) {
        // Must stop the test on a wrong length, since front() on an empty string is undefined.
        ASSERT_EQ(password.size(), 29u);
        EXPECT_TRUE(password.front() >= 'A' && password.front() <= 'Z') << password;
        for (const char c : password)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << password;
    }
}

// Points the configuration folder at a temporary one, so that the tests neither read nor write the
// user's own settings. The order of the members matters: m_config must exist before the two
// members that take its path.
class ConfiguredRolePassword : public ::testing::Test
{
protected:
    QTemporaryDir m_config;
    ScopedEnvironment m_home { "XDG_CONFIG_HOME", m_config.path().toStdString() };
    std::string m_file = m_config.path().toStdString() + "/talmo/talmo.conf";
};

TEST_F(ConfiguredRolePassword, TheEnvironmentComesFirst)
{
    // The object needs a name; as an unnamed temporary it would be gone before the call below.
    ScopedEnvironment password("TALMO_ROLE_PASSWORD", "FROM0ENVIRONMENT");
    // Starts with the opposite of the expected value, so the check proves that configured() sets
    // it.
    bool generated = true;
    EXPECT_EQ(RolePassword::configured(&generated), "FROM0ENVIRONMENT");
    EXPECT_FALSE(generated);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(m_file)));
}

TEST_F(ConfiguredRolePassword, WithoutOneANewOneIsStoredForTheOwnerOnly)
{
    ScopedEnvironment password("TALMO_ROLE_PASSWORD", std::nullopt);
    bool generated = false;
    const std::string first = RolePassword::configured(&generated);
    EXPECT_TRUE(generated);
    EXPECT_EQ(first.size(), 29u);

    // The word struct is required, because a function with the same name hides the type.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    // The mask drops the bits for the file type: a regular file with mode 0100600 becomes 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(platform::Settings::load(m_file).value(platform::Settings::RolePassword), first);

    // The second call must find the stored password. The flag is still true from the first call,
    // so it has to be set back to false.
    EXPECT_EQ(RolePassword::configured(&generated), first);
    EXPECT_FALSE(generated);
}

TEST_F(ConfiguredRolePassword, AnInvalidSettingIsRefusedWithoutShowingIt)
{
    // The value starts with a digit and contains a blank and a quote, unlike the form of generated
    // passwords.
    ScopedEnvironment password("TALMO_ROLE_PASSWORD", "1BAD PASS'WORD");
    try {
        RolePassword::configured();
        // Reached only when no exception came; without it, an accepted value would let the test
        // pass.
        ADD_FAILURE() << "accepted an invalid password";
    } catch (const platform::Error &error) {
        // The message has to name the variable, so that the user knows what to correct, but must
        // not repeat its value. EXPECT_THROW alone couldn't look at the text.
        EXPECT_EQ(std::string(error.what()).find("BAD PASS"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("TALMO_ROLE_PASSWORD"), std::string::npos);
    }
}

} // namespace
