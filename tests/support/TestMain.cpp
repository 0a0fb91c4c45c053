#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A suite registered to run on the server engine skips as a whole when no test cluster is
// there (a machine without PostgreSQL's server).
class ServerEngineEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        const char *engine = std::getenv("TALMO_TEST_ENGINE");
        const char *uri = std::getenv("TALMO_TEST_PG_URI");
        if (engine && std::string(engine) == "server" && (!uri || !*uri))
            GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: no test cluster for the server engine";
    }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ServerEngineEnvironment);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
