// The statements of the session module, the shared routines and the error and inconsistency
// windows, run unchanged on the fixture database.
#include "support/erp/ErpFixture.h"
#include "support/QtPrinters.h"

#include "platform/db/oracle/OracleError.h"

#include <gtest/gtest.h>

using namespace acceptance;

namespace {

QString corpus(const char *name)
{
    return ErpFixture::sourceText(QStringLiteral("tests/acceptance/corpus/%1.sql").arg(name));
}

class SessionStatementsTest : public ::testing::Test
{
protected:
    // Built anew for each test. Statements run through erp and those of a plain
    // platform::db::Query share one session, so a company set with the first is seen by the
    // second.
    ErpFixture erp;
};

TEST_F(SessionStatementsTest, SessionParametersAreReadInOrderAndConsumed)
{
    // The parameter with n_value 2 is inserted before the one with 1, so the expected order can
    // only come from n_value and not from the order of insertion.
    erp.execute(QStringLiteral("insert into talmo.talmo_session (name, c_value, n_value) "
                               "values ('*BDE*DEFAULT COMPANY', '5', 2)"));
    erp.execute(QStringLiteral("insert into talmo.talmo_session (name, c_value, n_value) "
                               "values ('*BDE*LANGUAGE', '2', 1)"));
    // Lacks the "*BDE*" prefix: it must neither be read with the parameters nor be deleted with
    // them.
    erp.execute(QStringLiteral("insert into talmo.talmo_session (name, c_value, n_value) "
                               "values ('OUTRO', 'x', 0)"));
    QStringList columns;
    const Rows rows = erp.select(corpus("session_params_read"), {}, &columns);
    EXPECT_EQ(columns, (QStringList{"NAME", "C_VALUE", "N_VALUE"}));
    EXPECT_EQ(rows, (Rows{{"*BDE*LANGUAGE", "2", "1"}, {"*BDE*DEFAULT COMPANY", "5", "2"}}));

    // Reading leaves the rows in place; consuming them takes this second statement, which has to
    // run after the read.
    erp.execute(corpus("session_params_delete"));
    EXPECT_EQ(erp.select(QStringLiteral("select name from talmo.talmo_session")),
              (Rows{{"OUTRO"}}));
}

TEST_F(SessionStatementsTest, CompanyOfTheSessionIsSetAndRead)
{
    // A new session starts with company 0, that is, before any company has been set.
    EXPECT_EQ(erp.select(corpus("current_company")), (Rows{{"0"}}));
    erp.execute(corpus("set_company"), {Bind::number("empresa", 2)});
    QStringList columns;
    EXPECT_EQ(erp.select(corpus("current_company"), {}, &columns), (Rows{{"2"}}));
    EXPECT_EQ(columns, (QStringList{"EMPRESA"}));
}

TEST_F(SessionStatementsTest, CompanyNameAndUserName)
{
    EXPECT_EQ(erp.select(corpus("company_name"), {Bind::number("empresa", 1)}),
              (Rows{{"ALFA COMERCIO LTDA"}}));
    // An unknown company gives no row at all, not a row with a null name, so a caller has to test
    // for an empty result.
    EXPECT_TRUE(erp.select(corpus("company_name"), {Bind::number("empresa", 99)}).empty());
    QStringList columns;
    EXPECT_EQ(erp.select(corpus("database_user"), {}, &columns), (Rows{{"TALMO"}}));
    EXPECT_EQ(columns, (QStringList{"USER"})); // the quoted alias, exactly
}

TEST_F(SessionStatementsTest, LogoOfTheCurrentCompany)
{
    platform::db::Query store;
    store.sql().setText(
        QStringLiteral("update talmo_fis.empresa set logotipo = :logo where codigo_empresa = 2"));
    // These four bytes are no real image. The statements only carry bytes, and the comparison
    // below proves that they come back unchanged.
    store.paramByName(QStringLiteral("logo")).setAsBlob(QByteArray("BM\x01\x02", 4));
    store.execSQL();
    // The logo statement takes no parameter and finds its company through the session, so the
    // company has to be set before the query is opened.
    erp.execute(corpus("set_company"), {Bind::number("empresa", 2)});
    platform::db::Query logo;
    logo.sql().setText(corpus("company_logo"));
    logo.open();
    EXPECT_EQ(logo.field(0).dataType(), platform::db::FieldType::Blob);
    EXPECT_EQ(logo.field(0).asBytes(), QByteArray("BM\x01\x02", 4));

    erp.execute(corpus("set_company"), {Bind::number("empresa", 1)});
    // A company without a logo still gives its one row, with a null in it, unlike an unknown
    // company in the name statement.
    EXPECT_EQ(erp.select(corpus("company_logo")), (Rows{{"NULL"}}));
}

TEST_F(SessionStatementsTest, ServerClockIsADateTimeColumnNamedData)
{
    // Moves the server 400 days ahead, so that a clock read from this machine by mistake could not
    // pass.
    erp.session().setClockOffset(std::chrono::hours(24 * 400));
    platform::db::Query clock;
    clock.sql().setText(corpus("server_clock"));
    clock.open();
    EXPECT_EQ(clock.field(0).fieldName(), QStringLiteral("Data"));
    EXPECT_EQ(clock.field(0).dataType(), platform::db::FieldType::DateTime);
    // The server's time is taken at open() and this machine's a moment later. If midnight falls
    // between the two, the difference in calendar days is 399 and not 400, hence the two bounds.
    const qint64 days = QDateTime::currentDateTime().daysTo(clock.field(0).asDateTime());
    EXPECT_GE(days, 399);
    EXPECT_LE(days, 400);
}

TEST_F(SessionStatementsTest, ClauseListStoresNumbersDatesAndTextsUnderTheSessionFormats)
{
    // Needed before the inserts: the values are bound as text, and "12,5" and "31/12/2026" can
    // only be converted under a decimal comma and a day-first date format.
    erp.execute(corpus("set_nls"));
    erp.execute(corpus("clause_list_insert_number"),
                {Bind::number("CHAVE", 2), Bind::text("DADOS", "12,5")});
    erp.execute(corpus("clause_list_insert_date"),
                {Bind::number("CHAVE", 2), Bind::text("DADOS", "31/12/2026")});
    erp.execute(corpus("clause_list_insert_text"),
                {Bind::number("CHAVE", 3), Bind::text("DADOS", "abc")});
    // Each insert fills one of the three value columns and leaves the others null. Oracle sorts
    // nulls last in ascending order, so under key 2 the number comes before the date.
    EXPECT_EQ(erp.select(QStringLiteral("select chave, numero, data, caracter from "
                                        "talmo.clausula_in order by chave, numero")),
              (Rows{{"2", "12.5", "NULL", "NULL"},
                    {"2", "NULL", "2026-12-31", "NULL"},
                    {"3", "NULL", "NULL", "abc"}}));

    // Clears by key: the two rows of key 2 go and the row of key 3 stays.
    erp.execute(corpus("clause_list_clear"), {Bind::number("Chave", 2)});
    EXPECT_EQ(erp.select(QStringLiteral("select chave from talmo.clausula_in")), (Rows{{"3"}}));
}

TEST_F(SessionStatementsTest, ClauseListRefusesTextThatIsNotANumber)
{
    erp.execute(corpus("set_nls"));
    // The server sends a write to the session's own table with the next statement that needs
    // an answer: the error comes by then.
    try {
        erp.execute(corpus("clause_list_insert_number"),
                    {Bind::number("CHAVE", 2), Bind::text("DADOS", "12a")});
        // Reads nothing of interest; it is the statement that needs an answer and so brings out an
        // error still waiting from the insert.
        erp.select(QStringLiteral("select 1 from dual"));
        FAIL() << "a text that is no number was stored";
    } catch (const platform::db::oracle::OracleError &error) {
        // ORA-01722, Oracle's error for a text that cannot be converted to a number.
        EXPECT_EQ(error.code(), 1722);
    }
}

struct DescribeCase
{
    const char *statement;
    const char *code;
    // Empty when nothing may be found. A code that does not exist and one the user may not use
    // look the same to the caller.
    Rows rows;
};

TEST_F(SessionStatementsTest, DescriptionsOfCodesBoundAsText)
{
    // The codes are bound as text even where they are numbers, such as cost object 10, and the
    // statements have to find them all the same.
    const std::vector<DescribeCase> cases = {
        {"describe_kind", "DP", {{"DUPLICATA"}}},
        {"describe_kind", "RC", {}}, // exists, but the user may not use it
        {"describe_cost_object", "10", {{"ADMINISTRATIVO"}}},
        {"describe_cost_object", "99", {}},
        {"describe_supplier", "2", {{"ÁGUA & CIA"}}},
        {"describe_index", "3", {{"IGPM"}}},
    };
    for (const DescribeCase &c : cases)
        EXPECT_EQ(erp.select(corpus(c.statement), {Bind::text("1", c.code)}), c.rows)
            << c.statement << " " << c.code;
}

TEST_F(SessionStatementsTest, ErrorWordingComesFromTheDatabase)
{
    struct Case
    {
        const char *raw;
        const char *shown;
    };
    // An ORA-20001 message loses its code and the ORA-06512 line after it, leaving "Saldo
    // insuficiente". A text that is no Oracle error passes unchanged. An error without a wording
    // of its own gets a general sentence followed by the first line of the raw text only.
    const std::vector<Case> cases = {
        {"ORA-00001: unique constraint (TALMO.X) violated", "Registro já cadastrado."},
        {"Objeto de Custo inválido !", "Objeto de Custo inválido !"},
        {"ORA-20001: Saldo insuficiente\nORA-06512: at line 1", "Saldo insuficiente"},
        {"ORA-09999: algo raro\nsegunda linha", "Erro inesperado no banco de dados.\nORA-09999: algo raro"},
    };
    for (const Case &c : cases) {
        QStringList columns;
        const Rows rows = erp.select(corpus("error_wording"), {Bind::text("1", c.raw)}, &columns);
        EXPECT_EQ(columns, (QStringList{"MENSAGEM"}));
        EXPECT_EQ(rows, (Rows{{QString::fromUtf8(c.shown)}})) << c.raw;
    }
}

TEST_F(SessionStatementsTest, InconsistenciesAreListedByDateAndKindWithAShortDescription)
{
    // Longer than the 250 characters of the short description, so that the cut can be seen.
    const QString longText = QString(300, QLatin1Char('x'));
    // The later date is inserted first; the list has to turn the two rows round to show 1 June
    // before 2 June.
    erp.execute(QStringLiteral("insert into talmo_fis.inconsistencia_contabilizacao (codigo_empresa, "
                               "data, chave, especie, documento, descricao_erro) values (1, "
                               "DATE '2026-06-02', 5, 'NF', 'DOC1', :t)"),
                {Bind::text("t", longText)});
    erp.execute(QStringLiteral("insert into talmo_fis.inconsistencia_contabilizacao (codigo_empresa, "
                               "data, chave, especie, documento, descricao_erro) values (1, "
                               "DATE '2026-06-01', 6, 'DP', 'DOC2', 'curta')"));
    platform::db::Query list;
    list.sql().setText(corpus("inconsistency_list"));
    list.open();
    // After open() the query already stands on the first row, so next() is called only to reach
    // the second.
    EXPECT_EQ(list.fieldByName(QStringLiteral("DOCUMENTO")).asString(), QStringLiteral("DOC2"));
    EXPECT_EQ(list.fieldByName(QStringLiteral("DATA")).dataType(), platform::db::FieldType::DateTime);
    list.next();
    EXPECT_EQ(list.fieldByName(QStringLiteral("DOCUMENTO")).asString(), QStringLiteral("DOC1"));
    // DESCRICAO is cut at 250 characters, while DESCRICAO_ERRO in the same row keeps the whole
    // 300.
    EXPECT_EQ(list.fieldByName(QStringLiteral("DESCRICAO")).asString().size(), 250);
    EXPECT_EQ(list.fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString().size(), 300);

    // The list is looked at again only after both statements have run, in this order, and must
    // then be empty.
    erp.execute(corpus("inconsistency_record"));
    erp.execute(corpus("inconsistency_reset"));
    EXPECT_TRUE(erp.select(corpus("inconsistency_list")).empty());
}

} // namespace
