/*
 * Feeds broken or unsupported Oracle statements to the full Translator and checks the error that
 * comes back. Two helpers do the work: one turns a translation into its error text, the other
 * reads the numeric code out of that text. The long table checks codes alone, a second test pins
 * exact wording and positions, and a third checks that deep nesting ends in an ordinary Oracle
 * error. The statements rely on the tables, views and routines of the shared test catalog, so a
 * change there can shift which error a row raises.
 */
#include "TestCatalog.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::db::oracle;
using talmo::tests::testCatalog;

namespace {

// Only OracleError is turned into text. An exception of another type passes through and fails the
// calling test, so an internal failure cannot be mistaken for a refused statement.
std::string errorOf(const std::string &sql)
{
    try {
        // A new Translator is built for each statement, and the empty second argument leaves binds
        // without declared types.
        Translator(testCatalog()).translate(sql, {});
    } catch (const OracleError &error) {
        return error.what();
    }
    // A statement that translates yields this text instead of an empty string, so a failure
    // message shows plainly that nothing was raised. The nesting test also compares against it to
    // prove success, so the two spellings must stay the same.
    return "no error";
}

// The code is read back from the message text, unlike errorCode in GoldenCheck.h, which asks the
// exception itself. A row therefore also depends on the message carrying its ORA number in
// readable form. For a block error such as "ORA-06550: ... PLS-00201: ..." the expected result is
// 6550, the outer code.
int codeOf(const std::string &sql)
{
    return OracleError::codeOf(errorOf(sql));
}

} // namespace

// Each row holds one mistake chosen for the code it should raise. Where a statement could be
// refused for several reasons, the row also fixes which check wins.
TEST(TranslatorErrors, RaiseOracleCodesForBadStatements)
{
    // Rows are grouped by the kind of rule broken, from the text itself to whole blocks. For
    // example, "select n from s.t, s.u" expects 918 because both tables offer N, while "select x.n
    // from s.t t" expects 904 because no source is called x. Mistakes inside BEGIN ... END expect
    // 6550, but block constructs that are recognised and not supported, such as IF or DECLARE,
    // expect 3001.
    const struct
    {
        const char *sql;
        // The number without its leading zeros: 942 stands for ORA-00942. A leading zero here
        // would make it an octal literal in C++.
        int code;
    } cases[] = {
        // Text.
        { "select 'abc from dual", 1756 },
        { "select 1 from dual where 1 = 1;", 911 },
        { "select @ from dual", 911 },
        { "select \"\" from dual", 1741 },
        // Grammar.
        { "", 900 },
        { "   -- nothing\n", 900 },
        { "foo bar", 900 },
        { "select from s.t", 936 },
        { "select 1 from dual where", 936 },
        { "select 1 +", 936 },
        { "select t.n t.v from s.t t", 923 },
        { "select 1 = 1 from dual", 923 },
        { "select (1 from dual", 907 },
        { "select (1 = 1) from dual", 907 },
        { "select 1 from dual x y", 933 },
        { "select 1 from dual where 1", 920 },
        { "select 1 from dual where 1 not 1", 920 },
        { "select 1 from", 903 },
        { "select 1 from dual group t.n", 924 },
        { "select case when 1 = 1 then 1 from dual", 905 },
        { "select 1 from dual where 1 between 0 or 2", 905 },
        { "select 1 from dual where 1 in 1", 906 },
        { "insert s.t values (1)", 925 },
        { "select 1 from dual union 1", 928 },
        { "insert into s.t (n) (1)", 926 },
        { "update s.t n = 1", 971 },
        { "update s.t set n 1", 927 },
        { "select 1 from dual where 1 is 1", 908 },
        { "select 1 from dual order by 1 nulls", 905 },
        // Names.
        { "select * from s.missing", 942 },
        { "select * from missing", 942 },
        { "select t.missing from s.t t", 904 },
        { "select x.n from s.t t", 904 },
        { "select n from s.t, s.u", 918 },
        { "select t.n from s.t t, s.u t", 918 },
        { "select nope(1) from dual", 904 },
        { "select s.pkg.nope(1) from dual", 904 },
        { "select s.pkg.p(1) from dual", 904 },
        { "select s.nope from dual", 904 },
        { "select t.rowid from (select 1 x from dual) t", 1445 },
        { "select rowid from s.t, s.u", 918 },
        { "select 1 from s.v_view v where v.rowid = '1'", 1445 },
        // Arguments and groups.
        { "select upper(1, 2) from dual", 909 },
        { "select decode(1, 2) from dual", 909 },
        { "select s.pkg.f(1) from dual", 909 },
        { "select sum(*) from dual", 936 },
        { "select upper(distinct 'a') from dual", 30482 },
        { "select t.n from s.t t group by t.v", 979 },
        { "select t.n, count(*) from s.t t", 937 },
        { "select 1 from dual where count(*) > 1", 934 },
        { "select 1 from dual group by max(1)", 934 },
        { "select max(count(*)) from dual", 3001 },
        { "select distinct t.n from s.t t order by t.v", 1791 },
        // Set operations and ORDER BY.
        { "select 1 from dual union select 1, 2 from dual", 1789 },
        { "select 1 from dual union select 'a' from dual", 1790 },
        { "select 1 from dual order by 2", 1785 },
        { "select 1 a from dual union select 2 from dual order by b", 904 },
        { "select 1 a from dual union select 2 from dual order by a + 1", 1785 },
        { "select 1 a, 2 a from dual order by a", 960 },
        { "select (select 1 from dual order by 1) from dual", 907 },
        { "select (select 1, 2 from dual) from dual", 913 },
        { "select 1 from dual where 1 in (select 1, 2 from dual)", 913 },
        // Types.
        { "select t.d + t.d from s.t t", 975 },
        { "select t.d * 2 from s.t t", 932 },
        { "select extract(hour from t.d) from s.t t", 30076 },
        { "select t.n from s.t t where t.n = t.d", 932 },
        { "select case when 1 = 1 then 1 else 'a' end from dual", 932 },
        { "select coalesce(t.n, t.v) from s.t t", 932 },
        { "select coalesce(null, t.d, 1) from s.t t", 932 },
        { "select t.n from s.t t order by t.b", 932 },
        { "select t.b from s.t t order by 1", 932 },
        { "select count(*) from s.t t group by t.b", 932 },
        { "select distinct t.b from s.t t", 932 },
        { "select t.b from s.t t minus select t.b from s.t t", 932 },
        { "select 1 from s.t t where t.v like 'a%' escape 'ab'", 1425 },
        { "select date '2024-02-30' from dual", 1847 },
        { "select date '2024-13-01' from dual", 1843 },
        { "select date '24/01/2024' from dual", 1861 },
        // DML.
        { "insert into s.t (n) values (1, 2)", 913 },
        { "insert into s.t (n, v) values (1)", 947 },
        { "insert into s.t (n, n) values (1, 1)", 957 },
        { "insert into s.t (nope) values (1)", 904 },
        { "insert into s.t (n) values (n)", 984 },
        { "insert into s.v_view (n) values (1)", 1732 },
        { "update s.t set nope = 1", 904 },
        { "update s.t x set y.n = 1", 904 },
        { "update s.t set n = 1, n = 2", 957 },
        { "delete from s.missing", 942 },
        // Blocks.
        { "begin s.nope; end;", 6550 },
        { "begin s.g; end;", 6550 },
        { "begin s.pkg.p; end;", 6550 },
        { "begin s.pkg.p(nope); end;", 6550 },
        { "begin null end;", 6550 },
        { "begin end;", 6550 },
        { "begin null;", 6550 },
        { "begin null; end; x", 6550 },
        // Unsupported constructs are named, never dropped.
        { "select 1 from dual connect by 1 = 1", 3001 },
        { "select 1 from dual order by rownum", 3001 },
        { "select level from dual", 3001 },
        { "select soundex('a') from dual", 3001 },
        { "select cast(1 as char(10)) from dual", 3001 },
        { "select cast(1 as binary_double) from dual", 3001 },
        { "select count(distinct dummy) over () from dual", 3001 },
        { "select sum(1) over (order by 1 range 1 preceding) from dual", 3001 },
        { "select t.* from s.t t join s.u u using (n)", 3001 },
        { "select * from s.t t natural join s.u u, s.t x natural join s.u y", 3001 },
        { "with x as (select 1 from x) select * from x", 3001 },
        { "select 1 from dual for update", 3001 },
        { "select 1 from dual where 1 = any (select 1 from dual)", 3001 },
        { "select timestamp '2024-01-01 00:00:00' from dual", 3001 },
        { "select current_date from dual", 3001 },
        { "merge into s.t using dual on (1 = 1)", 3001 },
        { "create table x (a number)", 3001 },
        { "drop table s.t", 3001 },
        { "declare x number; begin null; end;", 3001 },
        { "begin if 1 = 1 then null; end if; end;", 3001 },
        { "select 1 from dual where (1, 2) in (select 1, 2 from dual)", 3001 },
        { "select t.n into :x from s.t t", 3001 },
    };
    for (const auto &c : cases) {
        // Puts the statement into the failure output, since all rows share the one assertion
        // below.
        SCOPED_TRACE(c.sql);
        // The streamed errorOf runs only when the comparison fails, so a passing row is translated
        // once and a failing one twice.
        EXPECT_EQ(codeOf(c.sql), c.code) << errorOf(c.sql);
    }
}

// Codes alone would not notice a wrong name, type or position, so these compare the whole message.
TEST(TranslatorErrors, UseOraclesWording)
{
    EXPECT_EQ(errorOf("select * from s.missing"), "ORA-00942: table or view does not exist");
    // A qualified name is reported in upper case with every part quoted separately, while the
    // unqualified column in the next check appears alone, without the table it was looked up in.
    EXPECT_EQ(errorOf("select t.missing from s.t t"),
              "ORA-00904: \"T\".\"MISSING\": invalid identifier");
    EXPECT_EQ(errorOf("select missing from s.t t"), "ORA-00904: \"MISSING\": invalid identifier");
    EXPECT_EQ(errorOf("select n from s.t, s.u"), "ORA-00918: column ambiguously defined");
    EXPECT_EQ(errorOf("select 1 from dual;"), "ORA-00911: invalid character");
    EXPECT_EQ(errorOf("select 'x from dual"), "ORA-01756: quoted string not properly terminated");
    EXPECT_EQ(errorOf("select upper(1, 2) from dual"), "ORA-00909: invalid number of arguments");
    // The first argument sets the expected type and the later one is what was got, so swapping t.d
    // and t.n would swap DATE and NUMBER.
    EXPECT_EQ(errorOf("select coalesce(t.d, t.n) from s.t t"),
              "ORA-00932: inconsistent datatypes: expected DATE got NUMBER");
    // DISTINCT refuses a BLOB without wanting one particular type, hence the dash in place of an
    // expected type.
    EXPECT_EQ(errorOf("select distinct t.b from s.t t"),
              "ORA-00932: inconsistent datatypes: expected - got BLOB");
    EXPECT_EQ(errorOf("select 1 from s.t t where t.v like 'a' escape 'ab'"),
              "ORA-01425: escape character must be character string of length 1");
    EXPECT_EQ(errorOf("select t.n(+) from s.t t"),
              "ORA-30563: outer join operator (+) is not allowed here");
    EXPECT_EQ(errorOf("select 1 from dual connect by 1 = 1"),
              "ORA-03001: unimplemented feature: CONNECT BY");
    EXPECT_EQ(errorOf("BEGIN\n  TALMO.NOPE;\nEND;"),
              "ORA-06550: line 2, column 3: PLS-00201: identifier 'TALMO.NOPE' must be declared");
    // "begin " fills six columns, so the call starts at column 7. S.G exists but is a function,
    // which gives PLS-00221 rather than PLS-00201, and the message names only its last part.
    EXPECT_EQ(errorOf("begin s.g; end;"),
              "ORA-06550: line 1, column 7: PLS-00221: 'G' is not a procedure or is undefined");
    // The position is that of the token found where a semicolon was due: "begin null " is eleven
    // characters long, so "end" is at column 12. The symbol is quoted in the case it was written
    // in.
    EXPECT_EQ(errorOf("begin null end;"),
              "ORA-06550: line 1, column 12: PLS-00103: Encountered the symbol \"end\"");
}

// Generated SQL can nest far deeper than hand-written SQL. Excessive depth must come back as
// ORA-03001, which a caller can catch, rather than exhaust the call stack. The tests show that
// 5000 levels are too many but do not fix the exact limit.
TEST(TranslatorErrors, BoundTheNestingOfExpressions)
{
    const std::string deepParentheses
        = "select " + std::string(5000, '(') + "1" + std::string(5000, ')') + " from dual";
    EXPECT_EQ(codeOf(deepParentheses), 3001);
    // There are no parentheses here, yet addition groups to the left: 1 + 1 + 1 is (1 + 1) + 1, so
    // each further term adds a level to the expression.
    std::string longChain = "select 1";
    for (int i = 0; i < 5000; ++i)
        longChain += " + 1";
    EXPECT_EQ(codeOf(longChain + " from dual"), 3001);
    // This builds 5001 conditions, about as many terms as the refused chain of additions, to show
    // that the limit concerns depth and not the length of a statement.
    std::string manyConditions = "select 1 from dual where 1 = 1";
    for (int i = 0; i < 5000; ++i)
        manyConditions += " and 1 = 1";
    EXPECT_EQ(errorOf(manyConditions), "no error"); // a flat AND list has no depth
}
