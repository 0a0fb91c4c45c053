// The runtime library on the server gives the embedded engine's answers: each case runs an
// Oracle expression on an embedded ERP database and the matching talmo_ora call on a server
// one, under the same NLS settings, and compares the values (or the ORA codes raised).
#include "erpdb/ErpTestDatabase.h"
#include "erpdb/postgres/CreateServerDatabase.h"
#include "platform/core/Error.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/Decimal.h"
#include "support/server/ServerTestDatabase.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using erpdb_tests::ErpTestDatabase;
using platform::db::postgres::PgConnection;
using platform::db::session::Session;
using platform::db::values::Decimal;
using platform::db::values::Value;
using server_test::ServerTestDatabase;

// American stands for a fresh session in which no routine has run, so both engines must start with
// those formats. Brazilian means the ERP's NLS routine runs first: TO_CHAR(2.5) then gives '2,5',
// and TO_DATE('31/12/2025') is read without a mask.
enum class Nls { American, Brazilian };
// Decides how an answer is written for comparison. Number goes through Decimal on both sides; Text
// and Date share one path and are compared as quoted text.
enum class Kind { Number, Text, Date };

// A row holds no expected value: the embedded engine's answer is the expectation. A name such as
// LettersRaise01722 tells the reader which outcome is meant, while the test itself compares only
// the two answers. A new row therefore needs two expressions with the same meaning in both
// dialects.
struct Case
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    Nls nls;
    Kind kind;
    // Placed between SELECT and FROM DUAL, so it must be a single expression without a closing
    // semicolon.
    const char *oracle; // an expression in the Oracle dialect
    // Placed after SELECT alone. PostgreSQL keeps the scale of a numeric literal, so 5.00 checks
    // that the zeros are dropped to match TO_CHAR(5). Dates are passed as timestamps, because an
    // Oracle DATE also holds a time of day, and a bare NULL is cast where its type matters, as in
    // NULL::numeric.
    const char *server; // the talmo_ora call the printer writes for it
};

// clang-format off
const Case Cases[] = {
    // TO_CHAR(number)
    {"WholeNumberWithoutDecimals",     Nls::American,  Kind::Text, "TO_CHAR(5)", "talmo_ora.ora_number_to_char(5.00)"},
    {"TrailingZerosDropped",           Nls::American,  Kind::Text, "TO_CHAR(5.50)", "talmo_ora.ora_number_to_char(5.50)"},
    {"DecimalCommaUnderBrazilianNls",  Nls::Brazilian, Kind::Text, "TO_CHAR(2.5)", "talmo_ora.ora_number_to_char(2.5)"},
    {"FractionWithoutLeadingZero",     Nls::Brazilian, Kind::Text, "TO_CHAR(0.5)", "talmo_ora.ora_number_to_char(0.5)"},
    {"NegativeFraction",               Nls::American,  Kind::Text, "TO_CHAR(-0.5)", "talmo_ora.ora_number_to_char(-0.5)"},
    {"HugeNumberInExponentForm",       Nls::American,  Kind::Text, "TO_CHAR(1E45)", "talmo_ora.ora_number_to_char(1E45)"},
    {"ZeroMaskKeepsTheSignBlank",      Nls::American,  Kind::Text, "TO_CHAR(5, '09')", "talmo_ora.ora_number_to_char(5, '09')"},
    {"OverflowShowsHashes",            Nls::American,  Kind::Text, "TO_CHAR(123, '99')", "talmo_ora.ora_number_to_char(123, '99')"},
    {"NlsGroupAndDecimal",             Nls::Brazilian, Kind::Text, "TO_CHAR(1234.5, '9G990D00')", "talmo_ora.ora_number_to_char(1234.5, '9G990D00')"},
    {"LiteralSeparatorsIgnoreNls",     Nls::Brazilian, Kind::Text, "TO_CHAR(1234.5, '9,990.00')", "talmo_ora.ora_number_to_char(1234.5, '9,990.00')"},
    {"FillModeTrimsBlanksAndZeros",    Nls::Brazilian, Kind::Text, "TO_CHAR(1234.5, 'FM9G990D99')", "talmo_ora.ora_number_to_char(1234.5, 'FM9G990D99')"},
    {"NegativeInGroupedMask",          Nls::American,  Kind::Text, "TO_CHAR(-1234567.891, '9,999,990.00')", "talmo_ora.ora_number_to_char(-1234567.891, '9,999,990.00')"},
    {"LeadingSignPlus",                Nls::American,  Kind::Text, "TO_CHAR(12, 'S99')", "talmo_ora.ora_number_to_char(12, 'S99')"},
    {"TrailingSignMinus",              Nls::American,  Kind::Text, "TO_CHAR(-12, '99S')", "talmo_ora.ora_number_to_char(-12, '99S')"},
    {"TrailingMi",                     Nls::American,  Kind::Text, "TO_CHAR(-12, '99MI')", "talmo_ora.ora_number_to_char(-12, '99MI')"},
    {"SmallNegativeKeepsItsSign",      Nls::American,  Kind::Text, "TO_CHAR(-0.001, '90.00')", "talmo_ora.ora_number_to_char(-0.001, '90.00')"},
    {"ZeroInNineMaskShowsZero",        Nls::American,  Kind::Text, "TO_CHAR(0, '999')", "talmo_ora.ora_number_to_char(0, '999')"},
    {"UnknownMaskElementRaises01481",  Nls::American,  Kind::Text, "TO_CHAR(5, '9X')", "talmo_ora.ora_number_to_char(5, '9X')"},
    // TO_NUMBER
    {"PlainNumberText",                Nls::American,  Kind::Number, "TO_NUMBER('12.5')", "talmo_ora.ora_to_number('12.5')"},
    {"DecimalCommaText",               Nls::Brazilian, Kind::Number, "TO_NUMBER('12,5')", "talmo_ora.ora_to_number('12,5')"},
    {"BlanksAndSign",                  Nls::American,  Kind::Number, "TO_NUMBER(' -3 ')", "talmo_ora.ora_to_number(' -3 ')"},
    {"ExponentText",                   Nls::American,  Kind::Number, "TO_NUMBER('1.5E3')", "talmo_ora.ora_to_number('1.5E3')"},
    {"GroupSeparatorWithoutMaskRaises", Nls::American, Kind::Number, "TO_NUMBER('1,234')", "talmo_ora.ora_to_number('1,234')"},
    {"LettersRaise01722",              Nls::American,  Kind::Number, "TO_NUMBER('abc')", "talmo_ora.ora_to_number('abc')"},
    {"MaskWithNlsCharacters",          Nls::Brazilian, Kind::Number, "TO_NUMBER('1.234,50', '9G999D99')", "talmo_ora.ora_to_number('1.234,50', '9G999D99')"},
    {"MaskWithTrailingMinus",          Nls::American,  Kind::Number, "TO_NUMBER('12-', '99MI')", "talmo_ora.ora_to_number('12-', '99MI')"},
    {"MoreDigitsThanTheMaskRaise",     Nls::American,  Kind::Number, "TO_NUMBER('123', '99')", "talmo_ora.ora_to_number('123', '99')"},
    {"ExponentPastTheRangeRaises01426", Nls::American, Kind::Number, "TO_NUMBER('1e99999')", "talmo_ora.ora_to_number('1e99999')"},
    {"ExponentBelowTheRangeIsZero",    Nls::Brazilian, Kind::Number, "TO_NUMBER('2,5e-131')", "talmo_ora.ora_to_number('2,5e-131')"},
    {"ExponentExactly",                Nls::Brazilian, Kind::Number, "TO_NUMBER('1,5e30')", "talmo_ora.ora_to_number('1,5e30')"},
    {"LiteralPastTheRangeRaises01426", Nls::American,  Kind::Number, "1e126", "talmo_ora.ora_number('1e126')"},
    {"LiteralOfManyDigitsRounded",     Nls::American,  Kind::Number, "0.12345678901234567890123456789012345678901234", "talmo_ora.ora_number('0.12345678901234567890123456789012345678901234')"},
    // ROUND and TRUNC
    {"RoundHalfAwayFromZero",          Nls::American,  Kind::Number, "ROUND(2.675, 2)", "talmo_ora.ora_round(2.675, 2)"},
    {"RoundNegativeHalf",              Nls::American,  Kind::Number, "ROUND(-2.5)", "talmo_ora.ora_round(-2.5)"},
    {"RoundLeftOfThePoint",            Nls::American,  Kind::Number, "ROUND(1250, -2)", "talmo_ora.ora_round(1250, -2)"},
    {"TruncTowardZero",                Nls::American,  Kind::Number, "TRUNC(-2.78, 1)", "talmo_ora.ora_trunc(-2.78, 1)"},
    {"TruncToInteger",                 Nls::American,  Kind::Number, "TRUNC(7.9)", "talmo_ora.ora_trunc(7.9)"},
    // Dates to text
    {"AmericanDefaultDateFormat",      Nls::American,  Kind::Text, "TO_CHAR(DATE '2025-03-07')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07')"},
    {"BrazilianDateFormat",            Nls::Brazilian, Kind::Text, "TO_CHAR(DATE '2025-03-07')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07')"},
    {"TimeOfDay",                      Nls::American,  Kind::Text, "TO_CHAR(TO_DATE('07/03/2025 14:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07 14:05:09', 'DD/MM/YYYY HH24:MI:SS')"},
    {"FillModeAndNamesInMaskCase",     Nls::American,  Kind::Text, "TO_CHAR(TO_DATE('07/03/2025 14:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'FMDD Month YYYY HH:MI:SS am')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07 14:05:09', 'FMDD Month YYYY HH:MI:SS am')"},
    {"MonthNamePaddedToNine",          Nls::American,  Kind::Text, "TO_CHAR(DATE '2025-05-07', 'MONTH\"|\"')", "talmo_ora.ora_date_to_char(timestamp '2025-05-07', 'MONTH\"|\"')"},
    {"LowerCaseAbbreviation",          Nls::American,  Kind::Text, "TO_CHAR(DATE '2025-03-07', 'dd-mon-yy')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07', 'dd-mon-yy')"},
    {"MidnightIsTwelveAm",             Nls::American,  Kind::Text, "TO_CHAR(DATE '2025-03-07', 'HH12 A.M.')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07', 'HH12 A.M.')"},
    {"UnknownDateElementRaises01821",  Nls::American,  Kind::Text, "TO_CHAR(DATE '2025-03-07', 'DD/QQ')", "talmo_ora.ora_date_to_char(timestamp '2025-03-07', 'DD/QQ')"},
    // Text to dates
    {"AmericanDefaultDateText",        Nls::American,  Kind::Date, "TO_DATE('07-MAR-25')", "talmo_ora.ora_to_date('07-MAR-25')"},
    {"BrazilianDateText",              Nls::Brazilian, Kind::Date, "TO_DATE('31/12/2025')", "talmo_ora.ora_to_date('31/12/2025')"},
    {"CanonicalTextPassesUnchanged",   Nls::Brazilian, Kind::Date, "TO_DATE('2025-01-05 10:20:30')", "talmo_ora.ora_to_date('2025-01-05 10:20:30')"},
    {"RrPicksTheNearestCentury",       Nls::American,  Kind::Date, "TO_DATE('5/1/24 14:30', 'DD/MM/RR HH24:MI')", "talmo_ora.ora_to_date('5/1/24 14:30', 'DD/MM/RR HH24:MI')"},
    {"MonthNameInEitherSpelling",      Nls::American,  Kind::Date, "TO_DATE('7 march 2025', 'DD MON YYYY')", "talmo_ora.ora_to_date('7 march 2025', 'DD MON YYYY')"},
    {"TwelveHourClockAfternoon",       Nls::American,  Kind::Date, "TO_DATE('07/03/2025 02:30 PM', 'DD/MM/YYYY HH:MI AM')", "talmo_ora.ora_to_date('07/03/2025 02:30 PM', 'DD/MM/YYYY HH:MI AM')"},
    {"MissingPartsTakeDefaults",       Nls::American,  Kind::Date, "TO_DATE('2024', 'YYYY')", "talmo_ora.ora_to_date('2024', 'YYYY')"},
    {"DayBeyondItsMonthRaises01839",   Nls::American,  Kind::Date, "TO_DATE('31/02/2025', 'DD/MM/YYYY')", "talmo_ora.ora_to_date('31/02/2025', 'DD/MM/YYYY')"},
    {"LetterForADigitRaises01858",     Nls::American,  Kind::Date, "TO_DATE('3/x/2025', 'DD/MM/YYYY')", "talmo_ora.ora_to_date('3/x/2025', 'DD/MM/YYYY')"},
    {"MonthThirteenRaises01843",       Nls::American,  Kind::Date, "TO_DATE('01/13/2025', 'DD/MM/YYYY')", "talmo_ora.ora_to_date('01/13/2025', 'DD/MM/YYYY')"},
    {"TextLeftOverRaises01830",        Nls::American,  Kind::Date, "TO_DATE('01/01/2025 x', 'DD/MM/YYYY')", "talmo_ora.ora_to_date('01/01/2025 x', 'DD/MM/YYYY')"},
    {"LiteralMismatchRaises01861",     Nls::American,  Kind::Date, "TO_DATE('01x2025', 'DD\"y\"YYYY')", "talmo_ora.ora_to_date('01x2025', 'DD\"y\"YYYY')"},
    {"ExactPunctuationRaises01861",    Nls::American,  Kind::Date, "TO_DATE('07-03-2025', 'FXDD/MM/YYYY')", "talmo_ora.ora_to_date('07-03-2025', 'FXDD/MM/YYYY')"},
    {"ExactWidthRaises01862",          Nls::American,  Kind::Date, "TO_DATE('7/03/2025', 'FXDD/MM/YYYY')", "talmo_ora.ora_to_date('7/03/2025', 'FXDD/MM/YYYY')"},
    {"ExactWidthUnderFillMode",        Nls::American,  Kind::Date, "TO_DATE('7/3/2025', 'FXFMDD/MM/YYYY')", "talmo_ora.ora_to_date('7/3/2025', 'FXFMDD/MM/YYYY')"},
    {"ExactTextEndingEarlyRaises01840", Nls::American, Kind::Date, "TO_DATE('07/03', 'FXDD/MM/YYYY')", "talmo_ora.ora_to_date('07/03', 'FXDD/MM/YYYY')"},
    // TRUNC and ROUND of dates
    {"TruncDateIsItsDay",              Nls::American,  Kind::Date, "TRUNC(TO_DATE('07/03/2025 14:05:09', 'DD/MM/YYYY HH24:MI:SS'))", "talmo_ora.ora_trunc_date(timestamp '2025-03-07 14:05:09')"},
    {"RoundDateBeforeNoon",            Nls::American,  Kind::Date, "ROUND(TO_DATE('07/03/2025 11:59:59', 'DD/MM/YYYY HH24:MI:SS'))", "talmo_ora.ora_round_date(timestamp '2025-03-07 11:59:59')"},
    {"RoundDateAtNoonGoesUp",          Nls::American,  Kind::Date, "ROUND(TO_DATE('31/12/2025 12:00:00', 'DD/MM/YYYY HH24:MI:SS'))", "talmo_ora.ora_round_date(timestamp '2025-12-31 12:00:00')"},
    // Text
    {"UpperOfAccentedLetters",         Nls::American,  Kind::Text, "UPPER('ação ÿ ſ ő')", "talmo_ora.ora_upper('ação ÿ ſ ő')"},
    {"LowerOfAccentedLetters",         Nls::American,  Kind::Text, "LOWER('AÇÃO Ÿ İ Ő')", "talmo_ora.ora_lower('AÇÃO Ÿ İ Ő')"},
    {"GreekKeepsItsCase",              Nls::American,  Kind::Text, "UPPER('αβ')", "talmo_ora.ora_upper('αβ')"},
    {"SubstrFromTheEnd",               Nls::American,  Kind::Text, "SUBSTR('abcdef', -2)", "talmo_ora.ora_substr('abcdef', -2)"},
    {"SubstrStartZeroIsOne",           Nls::American,  Kind::Text, "SUBSTR('abcdef', 0, 2)", "talmo_ora.ora_substr('abcdef', 0, 2)"},
    {"SubstrCutsFractions",            Nls::American,  Kind::Text, "SUBSTR('abcdef', 2.7, 2.9)", "talmo_ora.ora_substr('abcdef', 2.7, 2.9)"},
    {"SubstrOfAccentedText",           Nls::American,  Kind::Text, "SUBSTR('ação', 2, 2)", "talmo_ora.ora_substr('ação', 2, 2)"},
    {"SubstrPastTheEndIsNull",         Nls::American,  Kind::Text, "SUBSTR('abc', 5)", "talmo_ora.ora_substr('abc', 5)"},
    {"SubstrBeforeTheStartIsNull",     Nls::American,  Kind::Text, "SUBSTR('abc', -5)", "talmo_ora.ora_substr('abc', -5)"},
    {"SubstrOfLengthZeroIsNull",       Nls::American,  Kind::Text, "SUBSTR('abc', 1, 0)", "talmo_ora.ora_substr('abc', 1, 0)"},
    {"LengthCountsCharacters",         Nls::American,  Kind::Number, "LENGTH('ação')", "talmo_ora.ora_length('ação')"},
    {"LengthOfEmptyTextIsNull",        Nls::American,  Kind::Number, "LENGTH('')", "talmo_ora.ora_length('')"},
    // NULL in, NULL out
    {"NullNumberToText",               Nls::American,  Kind::Text, "TO_CHAR(TO_NUMBER(NULL), '99')", "talmo_ora.ora_number_to_char(NULL::numeric, '99')"},
    {"NullTextToNumber",               Nls::American,  Kind::Number, "TO_NUMBER(NULL)", "talmo_ora.ora_to_number(NULL::text)"},
    {"NullTextToDate",                 Nls::American,  Kind::Date, "TO_DATE(NULL, 'DD/MM/YYYY')", "talmo_ora.ora_to_date(NULL::text, 'DD/MM/YYYY')"},
    {"NullRounded",                    Nls::American,  Kind::Number, "ROUND(TO_NUMBER(NULL), 2)", "talmo_ora.ora_round(NULL::numeric, 2)"},
    {"NullUpperCase",                  Nls::American,  Kind::Text, "UPPER(NULL)", "talmo_ora.ora_upper(NULL)"},
    {"NullSubstr",                     Nls::American,  Kind::Text, "SUBSTR(NULL, 1, 2)", "talmo_ora.ora_substr(NULL, 1, 2)"},
};
// clang-format on

// A value or the ORA code raised, as text both engines agree on: numbers as their decimal
// value, dates 'YYYY-MM-DD HH:MM:SS', texts quoted so that blanks show.
std::string embeddedAnswer(Session &session, const Case &c)
{
    // Covers running, fetching and reading, so an ORA error counts as the answer whichever of
    // these steps raises it. Other exceptions pass through and fail the test.
    try {
        const auto cursor = session.execute(std::string("SELECT ") + c.oracle + " FROM DUAL");
        // Keeps value(0) from being read without a row. The text matches no form that serverAnswer
        // returns, so the case fails with a readable message.
        if (!cursor->next())
            return "no row";
        const Value value = cursor->value(0);
        // Comes before the kind is looked at, because a null has neither digits nor text to
        // compare. SUBSTR('abc', 5) and LENGTH('') both end here, the second because Oracle treats
        // an empty text as NULL.
        if (value.isNull)
            return "NULL";
        // The point is fixed, whatever the session's NLS: TO_NUMBER('12,5') under Brazilian
        // settings is written 12.5. The decimal value is used because a binary double holds only
        // about 17 significant digits, too few to compare how the literal of 44 digits is rounded.
        if (c.kind == Kind::Number)
            return value.decimal().toText('.');
        // The quotes make outer blanks visible: TO_CHAR(5, '09') gives ' 05', with a blank where a
        // minus would stand. They also keep a text apart from the bare word used for a null.
        return "'" + value.text + "'";
    } catch (const platform::db::oracle::OracleError &e) {
        // The numeric code has no leading zeros, so ORA-01722 becomes ORA-1722. serverAnswer
        // strips the zeros to arrive at the same text.
        return "ORA-" + std::to_string(e.code());
    }
}

// Follows the same order as embeddedAnswer: null, number, quoted text, then error code. The two
// must be changed together, since the test compares their results as plain strings.
std::string serverAnswer(PgConnection &db, const Case &c)
{
    try {
        const std::string text = server_test::scalar(db, std::string("SELECT ") + c.server);
        // A null arrives from scalar as this word, so it is returned without quotes, as the
        // embedded side does. For the same reason no row should produce the word NULL as an
        // ordinary text.
        if (text == "NULL")
            return text;
        // PostgreSQL writes a numeric with its scale, so equal values can differ as text, such as
        // 1500 and 1500.0. Reading the text into a Decimal and writing it with the embedded side's
        // toText compares the value. ROUND(2.675, 2) is 2.68 here, since neither side passes
        // through a double.
        if (c.kind == Kind::Number)
            return Decimal::parse(text, '.').value_or(Decimal()).toText('.');
        // Dates take this path too and need no conversion, because a timestamp is expected as
        // 2025-12-31 00:00:00, the form the embedded engine gives. A number too wide for its mask
        // is also an ordinary text: TO_CHAR(123, '99') gives '###', not an error.
        return "'" + text + "'";
    } catch (const platform::Error &e) {
        std::smatch code;
        // Kept in a named string because the match holds iterators into it, and the code is read
        // from them after the search.
        const std::string message = e.what();
        // The server side has the Oracle code only inside the message text. From 'ORA-01722: ...'
        // the pattern skips the zero and captures 1722; the colon ties the match to a code that
        // heads its message.
        if (std::regex_search(message, code, std::regex("ORA-0*([0-9]+):")))
            return "ORA-" + code[1].str();
        // An error without an ORA code, such as a syntax error or a lost connection, is no answer
        // to compare. Passing it on makes the test fail with the original message.
        throw;
    }
}

// All cases share one embedded and one server database, built once for the suite. This works
// because a case only selects and changes nothing but the settings of its own sessions.
class RuntimeFunctions : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        // Without a test cluster nothing is built and both pointers stay null. The test body has
        // to skip before it uses them.
        if (!server_test::adminUri())
            return;
        s_embedded = new ErpTestDatabase();
        s_server = new ServerTestDatabase();
        erpdb::DatabaseSetup setup;
        setup.rolePassword = ErpTestDatabase::RolePassword;
        // Must finish before the first case connects, because the cases call talmo_ora functions
        // and talmo.set_nls_parameters on this database.
        erpdb::postgres::createServerDatabase(s_server->uri(), setup);
    }
    static void TearDownTestSuite()
    {
        // Also runs when the setup returned early; deleting a null pointer does nothing.
        delete s_embedded;
        delete s_server;
        // Cleared so that a repeated run of the suite in the same process does not start with
        // pointers to deleted databases.
        s_embedded = nullptr;
        s_server = nullptr;
    }

    // Pointers rather than objects, so that no database is created during static initialization,
    // before GoogleTest has started. SetUpTestSuite and TearDownTestSuite own what they point to.
    static ErpTestDatabase *s_embedded;
    static ServerTestDatabase *s_server;
};

ErpTestDatabase *RuntimeFunctions::s_embedded = nullptr;
ServerTestDatabase *RuntimeFunctions::s_server = nullptr;

// Runs once for each row: opens a new session on both sides, brings both to the row's NLS
// settings, then compares the two answers.
TEST_P(RuntimeFunctions, GiveTheEmbeddedEnginesAnswer)
{
    // Has to come before either database pointer is used, because both are null when there is no
    // cluster.
    SKIP_WITHOUT_TEST_CLUSTER();
    const Case &c = GetParam();
    // A session each, so that NLS settings never carry over from another case.
    const std::unique_ptr<Session> embedded = s_embedded->openSession();
    const auto server = s_server->connect();
    // Each engine is switched by its own form of the ERP's routine, on the same session that then
    // evaluates the expression. An American row runs nothing and relies on the defaults of a new
    // session.
    if (c.nls == Nls::Brazilian) {
        embedded->execute("BEGIN TALMO.SET_NLS_PARAMETERS; END;");
        server->execute("SELECT talmo.set_nls_parameters()");
    }
    // Both sides are already reduced to one string, so values, nulls and errors are compared
    // alike. For RoundDateAtNoonGoesUp, noon on 31/12/2025 must give '2026-01-01 00:00:00' twice;
    // for UnknownMaskElementRaises01481 both must give ORA-1481. The message adds both
    // expressions, so a failing row can be run by hand.
    EXPECT_EQ(serverAnswer(*server, c), embeddedAnswer(*embedded, c))
        << c.oracle << " / " << c.server;
}

// Makes a separate test of each table row, so one mismatch does not stop the others. The rows are
// copied, but they hold only enum values and pointers to string literals, which last for the whole
// program.
INSTANTIATE_TEST_SUITE_P(Cases, RuntimeFunctions, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &row) {
                             // Without this the tests would be numbered by position, and inserting
                             // a row would rename those after it. With it, a single case can be
                             // picked by name in a test filter.
                             return std::string(row.param.name);
                         });

} // namespace
