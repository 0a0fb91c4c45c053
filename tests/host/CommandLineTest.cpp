#include "host/CommandLine.h"
#include "host/UsageError.h"

#include <gtest/gtest.h>

namespace {

using host::CommandLine;
using host::UsageError;

const std::vector<CommandLine::Option> Options
    = { { "db" }, { "demo", false }, { "titles" }, { "exclude" } };

CommandLine parse(const std::vector<std::string> &arguments)
{
    return CommandLine("talmo test", arguments, Options, 1);
}

TEST(CommandLine, ReadsValuesFlagsAndPositionalArguments)
{
    const CommandLine line
        = parse({ "--db", "a.db", "--demo", "--titles=20", "--exclude", "1", "--exclude=2", "-" });
    EXPECT_EQ(line.value("db"), "a.db");
    EXPECT_TRUE(line.has("demo"));
    EXPECT_FALSE(line.has("nothing"));
    EXPECT_EQ(line.integer("titles", 5, 0, 100), 20);
    EXPECT_EQ(line.values("exclude"), (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(line.positional(), (std::vector<std::string> { "-" }));
    EXPECT_EQ(line.required("db", "FILE"), "a.db");
}

TEST(CommandLine, TheLastValueOfARepeatedOptionWinsAndAbsentOnesTakeTheirDefault)
{
    const CommandLine line = parse({ "--db", "a.db", "--db", "b.db" });
    EXPECT_EQ(line.value("db"), "b.db");
    EXPECT_EQ(line.value("titles"), std::nullopt);
    EXPECT_EQ(line.integer("titles", 5000, 0, 100000), 5000);
}

TEST(CommandLine, RefusesWhatItCannotRead)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char *message;
    } cases[] = {
        { { "--bogus" }, "talmo test: unknown option --bogus" },
        { { "--db" }, "talmo test: --db needs a value" },
        { { "--demo=yes" }, "talmo test: --demo takes no value" },
        { { "a", "b" }, "talmo test: unexpected argument b" },
    };
    for (const auto &c : cases) {
        try {
            parse(c.arguments);
            ADD_FAILURE() << c.message;
        } catch (const UsageError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(CommandLine, ChecksRequiredAndNumericValues)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char *message;
    } cases[] = {
        { {}, "talmo test: missing --db FILE" },
        { { "--db", "" }, "talmo test: missing --db FILE" },
        { { "--db", "x", "--titles", "abc" },
          "talmo test: --titles must be a whole number from 0 to 100" },
        { { "--db", "x", "--titles", "-1" },
          "talmo test: --titles must be a whole number from 0 to 100" },
        { { "--db", "x", "--titles", "101" },
          "talmo test: --titles must be a whole number from 0 to 100" },
        { { "--db", "x", "--titles", "5x" },
          "talmo test: --titles must be a whole number from 0 to 100" },
    };
    for (const auto &c : cases) {
        const CommandLine line = parse(c.arguments);
        try {
            line.required("db", "FILE");
            line.integer("titles", 0, 0, 100);
            ADD_FAILURE() << c.message;
        } catch (const UsageError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
