/*
 * Checks how a SQL script is cut into statements, each with its text, its starting line and an
 * error if its quoting or comment never closes. A table of scripts drives the first test, which
 * compares every field of every statement. The second covers splitScript, which returns texts only
 * and throws where the table's function would record an error.
 */
#include "erpdb/SqlScript.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase
{
    // Printed when a check fails, since the loop runs all rows inside one test.
    const char *why;
    const char *script;
    // In script order. A row that gives only text and line expects the error field's default,
    // which means no error.
    std::vector<erpdb::ScriptStatement> statements;
};

const ScriptCase Cases[] = {
    { "one statement, its ';' left out", "select 1 from dual;", { { "select 1 from dual", 1 } } },
    { "a statement over several lines",
      "select 1\n  from dual\n where 1 = 1;\n",
      { { "select 1\n  from dual\n where 1 = 1", 1 } } },
    { "blank and comment lines between statements are skipped",
      "-- header\n\nselect 1 from dual;\n\n-- next\ndelete talmo.clausula_in;\n",
      { { "select 1 from dual", 3 }, { "delete talmo.clausula_in", 6 } } },
    { "a ';' inside a line does not end the statement",
      "select ';' x from dual\n where 1 = 1;",
      { { "select ';' x from dual\n where 1 = 1", 1 } } },
    { "trailing blanks after the ';'",
      "commit;   \nrollback;\t",
      { { "commit", 1 }, { "rollback", 2 } } },
    { "a block runs to the '/' line",
      "BEGIN\n  TALMO.SET_NLS_PARAMETERS;\nEND;\n/\n",
      { { "BEGIN\n  TALMO.SET_NLS_PARAMETERS;\nEND;", 1 } } },
    { "a one-line block keeps its END;",
      "begin talmo.pkg_talmo.set_empresa(2); end;\n/\nselect 1 from dual;",
      { { "begin talmo.pkg_talmo.set_empresa(2); end;", 1 }, { "select 1 from dual", 3 } } },
    { "DECLARE starts a block too",
      "declare\nbegin\n  null;\nend;\n/",
      { { "declare\nbegin\n  null;\nend;", 1 } } },
    { "a lone '/' between statements is skipped",
      "select 1 from dual;\n/\n",
      { { "select 1 from dual", 1 } } },
    { "the last statement without terminator counts",
      "select 1 from dual;\nselect 2 from dual",
      { { "select 1 from dual", 1 }, { "select 2 from dual", 2 } } },
    { "a block without '/' at the end counts",
      "BEGIN\n  NULL;\nEND;",
      { { "BEGIN\n  NULL;\nEND;", 1 } } },
    { "CR LF line ends",
      "select 1 from dual;\r\nselect 2 from dual;\r\n",
      { { "select 1 from dual", 1 }, { "select 2 from dual", 2 } } },
    { "a comment block before the statement belongs to it",
      "/* header */ select 1 from dual;",
      { { "/* header */ select 1 from dual", 1 } } },
    { "only comments", "-- nothing\n\n-- here\n", {} },
    { "a statement that starts with a parenthesis",
      "(select 1 from dual) union all\n(select 2 from dual);\nselect 3 from dual;",
      { { "(select 1 from dual) union all\n(select 2 from dual)", 1 }, { "select 3 from dual", 3 } } },
    { "a UTF-8 byte-order mark is not part of the first statement",
      "\xEF\xBB\xBFselect 1 from dual;\nselect 2 from dual;",
      { { "select 1 from dual", 1 }, { "select 2 from dual", 2 } } },
    { "a ';' at a line's end inside quoted text ends nothing",
      "select 'a;\nb' x from dual;\nselect q'[it's;\n]' from dual;",
      { { "select 'a;\nb' x from dual", 1 }, { "select q'[it's;\n]' from dual", 3 } } },
    { "doubled quotes, quoted names and -- inside quotes",
      "select 'it''s -- no comment;' \"A;\" from dual;",
      { { "select 'it''s -- no comment;' \"A;\" from dual", 1 } } },
    { "a comment after the ';'", "select 1 from dual; -- the first\nselect 2 from dual;",
      { { "select 1 from dual", 1 }, { "select 2 from dual", 2 } } },
    { "a '/' line runs a statement that has no ';'",
      "select 1 from dual\n/\nselect 2 from dual;",
      { { "select 1 from dual", 1 }, { "select 2 from dual", 3 } } },
    { "a comment over several lines before a statement",
      "/* one;\n two; */\nselect 1 from dual;",
      { { "/* one;\n two; */\nselect 1 from dual", 1 } } },
    { "CREATE OR REPLACE PROCEDURE is a block",
      "create or replace procedure p as\nbegin\n  null;\nend;\n/\nselect 1 from dual;",
      { { "create or replace procedure p as\nbegin\n  null;\nend;", 1 }, { "select 1 from dual", 6 } } },
    { "a stray quote runs to the end and is an error",
      "select 1 from dual;\n'\nselect 2 from dual;",
      { { "select 1 from dual", 1 },
        { "'\nselect 2 from dual;", 2, "ORA-01756: quoted string not properly terminated" } } },
    { "an open comment runs to the end and is an error",
      "select 1 from dual;\n/* never closed\nselect 2 from dual;",
      { { "select 1 from dual", 1 },
        { "/* never closed\nselect 2 from dual;", 2, "ORA-01742: comment not properly terminated" } } },
    { "an open quoted name is an error", "select 1 \"x from dual;",
      { { "select 1 \"x from dual;", 1, "ORA-01740: missing double quote in identifier" } } },
};

TEST(SqlScript, SplitsStatementsAsSqlPlusReadsThem)
{
    for (const ScriptCase &c : Cases) {
        const std::vector<erpdb::ScriptStatement> statements = erpdb::scriptStatements(c.script);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // position. It also ends the run for the rows that follow.
        ASSERT_EQ(statements.size(), c.statements.size()) << c.why;
        for (std::size_t i = 0; i < statements.size(); ++i) {
            EXPECT_EQ(statements[i].text, c.statements[i].text) << c.why;
            EXPECT_EQ(statements[i].line, c.statements[i].line) << c.why;
            // Compared for good statements too, so an error reported where none is expected fails
            // as well.
            EXPECT_EQ(statements[i].error, c.statements[i].error) << c.why;
        }
    }
}

TEST(SqlScript, SplitScriptGivesTheTextsAlone)
{
    EXPECT_EQ(erpdb::splitScript("select 1 from dual;\ncommit;"),
              (std::vector<std::string> { "select 1 from dual", "commit" }));
    // The first statement is complete, yet nothing is returned: one open quote makes the whole
    // call throw. The table's function would return that first statement and put the error on the
    // second.
    EXPECT_THROW(erpdb::splitScript("select 1 from dual;\nselect 'a from dual;"), platform::Error);
}

} // namespace
