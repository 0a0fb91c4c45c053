/*
 * Checks the generated demo data in two ways. A digest over the stored rows shows that equal
 * options give equal content and that another seed changes it. SQL counts then look at one
 * database of 4000 titles: a consistency check counts the rows that break a rule and expects 0,
 * while a coverage check counts the rows that show a case and expects more than 0. The
 * DemoDatabase tests share that database through a static pointer, so they must only read it; a
 * write in one would change what the next one sees.
 */
#include "ErpTestDatabase.h"

#include "erpdb/Tables.h"

#include <QCryptographicHash>
#include <QImage>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

using erpdb::DemoData;
using erpdb_tests::ErpTestDatabase;

// A digest of every row of every table, in storage order, with each value's type.
QByteArray digestOf(sqlite3 *db)
{
    // One running hash takes in all the tables, so the result also depends on the order in which
    // erpTables() lists them.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const erpdb::ErpTable &table : erpdb::erpTables()) {
        // Session-scoped tables and views are left out; the digest covers the remaining tables
        // only.
        if (table.sessionScoped || table.view)
            continue;
        // Without ORDER BY, SQLite promises no row order, and equal data could then give different
        // digests. The storage name contains a dot, as in TALMO_FIN.TITULO_PAGAR, so it has to be
        // quoted to be read as one name.
        const std::string sql = "SELECT * FROM \"" + table.storageName() + "\" ORDER BY rowid";
        sqlite3_stmt *statement = nullptr;
        // A statement that can't be prepared gives an empty result, which the caller must rule out
        // before comparing: two failures would otherwise look like two equal databases.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return {};
        // The name ties the rows to their table, so the same rows under another table change the
        // digest.
        hash.addData(QByteArray::fromStdString(table.storageName()));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // The type has to be read before the blob call, because that call may convert the
                // value and leave the type undefined. Hashing it keeps NULL (type 5) apart from an
                // empty text (type 3), which both add zero bytes.
                const int type = sqlite3_column_type(statement, i);
                hash.addData(QByteArray::number(type));
                // Numbers come back as their text, so an integer 42 adds the bytes "42". The
                // length is asked for after this call, since it must describe the converted form.
                const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, i));
                hash.addData(QByteArray(data, sqlite3_column_bytes(statement, i)));
            }
        }
        sqlite3_finalize(statement);
    }
    return hash.result();
}

TEST(DemoData, TheSameSeedGivesTheSameData)
{
    // The first option is the number of titles and the second the seed. Only the seed differs in
    // the third database, so a changed digest can't come from a different amount of data.
    ErpTestDatabase first(DemoData::Options { 1500, 7 });
    ErpTestDatabase second(DemoData::Options { 1500, 7 });
    ErpTestDatabase other(DemoData::Options { 1500, 8 });
    const QByteArray digest = digestOf(first.session().sqlite());
    // Guards the comparisons below against an empty digest from a failed query.
    ASSERT_FALSE(digest.isEmpty());
    EXPECT_EQ(digest, digestOf(second.session().sqlite()));
    EXPECT_NE(digest, digestOf(other.session().sqlite()));
}

// Holds the database that the tests below share. GoogleTest makes a new fixture object for each
// test, so the pointer is static and filled once for the suite; building 4000 titles again for
// each test would be wasted work.
class DemoDatabase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_db = new ErpTestDatabase(DemoData::Options { 4000, 1 }); }
    static void TearDownTestSuite()
    {
        // The deletion also ends the session and removes the temporary folder. Clearing the
        // pointer lets the suite be set up again, as happens when tests are repeated in one
        // process.
        delete s_db;
        s_db = nullptr;
    }
    static std::int64_t count(const std::string &sqliteSql) { return s_db->count(sqliteSql); }

    static ErpTestDatabase *s_db;
};

// A static member that isn't inline needs this one definition outside the class, or the program
// doesn't link.
ErpTestDatabase *DemoDatabase::s_db = nullptr;

TEST_F(DemoDatabase, HasTheRequestedTitlesAndTheFixedTables)
{
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\""), 4000);
    // Companies without a parent are the head companies. With the 8 companies that the logo test
    // counts, 5 are left as local ones.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM \"TALMO_FIS.EMPRESA\" WHERE CODIGO_EMPRESA_MATRIZ IS NULL"), 3);
    // COUNT(DISTINCT ...) skips NULL, so head companies add nothing here. Three different parents
    // for three head companies means that none is without a local company.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CODIGO_EMPRESA_MATRIZ) FROM \"TALMO_FIS.EMPRESA\""), 3)
        << "every company has local companies";
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_MAT.FORNECEDOR\""), 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_GER.OBJETO_CUSTO\""), 40);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_GER.OBJETO_CUSTO\" WHERE ATIVO = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_GER.EMPENHO\""), 60);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_GER.EMPENHO\" WHERE ATIVO = 0"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_GER.EMPENHO\" WHERE TIPO_EMPENHO_FINANCEIRO = 0"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_GER.EMPENHO\" WHERE TIPO_EMPENHO_FINANCEIRO = 1"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIN.ESPECIE_TITULO\""), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIN.INDICE\""), 5);
    // At least 366 rows are needed, as 365 would fail.
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.MOVIMENTO_INDICE\" WHERE CODIGO_INDICE = 1"),
              365);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TIPO_BAIXA\" WHERE TIPO = 'N'"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TIPO_BAIXA\" WHERE TIPO <> 'N'"), 0);
}

// The query for the sum returns the titles whose shares don't match, so 0 means that all agree.
// Summing doubles directly could miss by a tiny fraction: 0.1 + 0.2 is not exactly 0.3, but as
// rounded cents 10 + 20 equals 30. Shares without a value are filtered out there and get their own
// check.
TEST_F(DemoDatabase, CostSplitsAddUpToTheTitleValue)
{
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" T WHERE NOT EXISTS (SELECT 1 "
                    "FROM \"TALMO_FIN.CUSTO_TITULO_PAGAR\" C "
                    "WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
              0)
        << "some titles have no split";
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.CUSTO_TITULO_PAGAR\" WHERE VALOR IS NULL"),
              0);
    // Valued shares add up to the value to the cent (compared in cents, as integers).
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR "
                    "FROM \"TALMO_FIN.TITULO_PAGAR\" T JOIN \"TALMO_FIN.CUSTO_TITULO_PAGAR\" C "
                    "ON C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                    "WHERE C.VALOR IS NOT NULL GROUP BY T.SEQUENCIAL_TITULO_PAGAR, T.VALOR "
                    "HAVING SUM(ROUND(C.VALOR * 100)) <> ROUND(T.VALOR * 100))"),
              0);
    // A share without a value stands alone: it is the whole title.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_TITULO_PAGAR "
                    "FROM \"TALMO_FIN.CUSTO_TITULO_PAGAR\" GROUP BY SEQUENCIAL_TITULO_PAGAR "
                    "HAVING COUNT(*) > 1 AND COUNT(VALOR) < COUNT(*))"),
              0);
    // Makes sure that three-way splits occur, where the cents may not divide evenly: 100.00 needs
    // shares such as 33.33, 33.33 and 33.34 to add up to 10000 cents.
    EXPECT_GT(count("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_TITULO_PAGAR "
                    "FROM \"TALMO_FIN.CUSTO_TITULO_PAGAR\" GROUP BY SEQUENCIAL_TITULO_PAGAR "
                    "HAVING COUNT(*) = 3)"),
              0);
}

TEST_F(DemoDatabase, UserTalmoIsGrantedEveryCompanyAndKindAndConsultaFewer)
{
    // Counts the kinds for which TALMO has no grant row; 0 therefore means that none is left out,
    // however many kinds there are. The company check below works the same way.
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIN.ESPECIE_TITULO\" E WHERE NOT EXISTS ("
                    "SELECT 1 FROM \"TALMO_FIN.ESPECIE_TITULO_USUARIO\" U WHERE "
                    "U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = 'TALMO')"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIS.EMPRESA\" E WHERE NOT EXISTS ("
                    "SELECT 1 FROM \"TALMO.USUARIO_EMPRESA\" U WHERE "
                    "U.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND U.USUARIO = 'TALMO')"),
              0);
    // CONSULTA must have some grants but not all, so that a filter by user has a visible effect.
    // The upper limit of 10 is the number of kinds in ESPECIE_TITULO, so 1 to 9 rows pass.
    const std::int64_t kinds = count("SELECT COUNT(*) FROM \"TALMO_FIN.ESPECIE_TITULO_USUARIO\" "
                                     "WHERE USUARIO = 'CONSULTA'");
    EXPECT_GT(kinds, 0);
    EXPECT_LT(kinds, 10);
    const std::int64_t companies
        = count("SELECT COUNT(*) FROM \"TALMO.USUARIO_EMPRESA\" WHERE USUARIO = 'CONSULTA'");
    EXPECT_GT(companies, 0);
    EXPECT_LT(companies, count("SELECT COUNT(*) FROM \"TALMO_FIS.EMPRESA\""));
}

// The filter screen takes a typed account as the group of the accounts to leave out.
TEST_F(DemoDatabase, SomeAccountGroupCodesAreAccountCodes)
{
    // The table is joined to itself: G supplies the group codes and A the account that carries the
    // same code.
    EXPECT_GT(count("SELECT COUNT(DISTINCT G.CODIGO_GRUPO_EMPENHO) FROM \"TALMO_GER.EMPENHO\" G "
                    "JOIN \"TALMO_GER.EMPENHO\" A ON A.CODIGO_EMPENHO = G.CODIGO_GRUPO_EMPENHO"),
              0);
    // The opposite case, a group code that no account has. NOT IN is never true once its list
    // holds a NULL, so this check also needs CODIGO_EMPENHO to be filled in every row.
    EXPECT_GT(count("SELECT COUNT(DISTINCT G.CODIGO_GRUPO_EMPENHO) FROM \"TALMO_GER.EMPENHO\" G "
                    "WHERE G.CODIGO_GRUPO_EMPENHO NOT IN (SELECT CODIGO_EMPENHO FROM "
                    "\"TALMO_GER.EMPENHO\")"),
              0);
}

TEST_F(DemoDatabase, TitlesCoverEveryStateTheReportTellsApart)
{
    // Each letter gets its own count, and the message names the one that is absent.
    for (const char *approval : { "A", "R", "N", "E" })
        EXPECT_GT(count(std::string("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" "
                                    "WHERE SITUACAO_APROVACAO = '")
                        + approval + "'"),
                  0)
            << approval;
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.PAGAMENTO_TITULO\""), 0);
    // The join is needed because a bill payment carries only the code of its settlement type; TIPO
    // stands in TIPO_BAIXA.
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.PAGAMENTO_FATURA\" P JOIN "
                    "\"TALMO_FIN.TIPO_BAIXA\" B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA "
                    "WHERE B.TIPO = 'N'"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.ITEM_CONVERSAO_PAGAR\""), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" WHERE DATA_BAIXA IS NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" WHERE CODIGO_INDICE <> 1"), 0);
    // Dates are stored as text with the time at the end, so a creation at midnight ends in
    // 00:00:00. At least one title must have another time.
    EXPECT_GT(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" "
                    "WHERE DATA_CRIACAO NOT LIKE '% 00:00:00'"),
              0)
        << "creation keeps the time of day";
    EXPECT_GT(
        count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" WHERE LENGTH(NUMERO_TITULO) > 25"),
        0)
        << "long title numbers wrap in the report";
}

// Dates compare correctly as text here because the year comes first, then month, day and time. In
// the company check COALESCE makes a head company its own parent: its CODIGO_EMPRESA_MATRIZ is
// NULL, so its own code is compared with the title's company.
TEST_F(DemoDatabase, DatesAndCompaniesAreConsistent)
{
    // A local company belongs to the title's company.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" T JOIN \"TALMO_FIS.EMPRESA\" E "
              "ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL "
              "WHERE COALESCE(E.CODIGO_EMPRESA_MATRIZ, E.CODIGO_EMPRESA) <> T.CODIGO_EMPRESA"),
        0);
    // Both payment tables keep the same rules: no payment before the title's issue, none after the
    // last payment date, and a net value above zero. A payment on either limit passes, since only
    // < and > count as breaches.
    for (const char *payments : { "TALMO_FIN.PAGAMENTO_TITULO", "TALMO_FIN.PAGAMENTO_FATURA" }) {
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM \"") + payments
                        + "\" P JOIN \"TALMO_FIN.TITULO_PAGAR\" T USING (SEQUENCIAL_TITULO_PAGAR) "
                          "WHERE P.DATA < T.DATA_EMISSAO OR P.DATA > '"
                        + DemoData::LastPaymentDate + "' OR P.VALOR_LIQUIDO <= 0"),
                  0)
            << payments;
    }
    // Due date and creation may fall on the issue date itself, but not before it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" "
                    "WHERE DATA_VENCIMENTO < DATA_EMISSAO OR DATA_CRIACAO < DATA_EMISSAO"),
              0);
    // A settled title without a conversion was settled by its last payment.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM \"TALMO_FIN.TITULO_PAGAR\" T WHERE T.DATA_BAIXA IS NOT "
              "NULL AND T.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT SEQUENCIAL_TITULO_ORIGEM "
              "FROM \"TALMO_FIN.ITEM_CONVERSAO_PAGAR\") AND T.DATA_BAIXA <> (SELECT MAX(DATA) "
              "FROM (SELECT DATA, SEQUENCIAL_TITULO_PAGAR FROM \"TALMO_FIN.PAGAMENTO_TITULO\" "
              "UNION ALL SELECT DATA, SEQUENCIAL_TITULO_PAGAR FROM "
              "\"TALMO_FIN.PAGAMENTO_FATURA\") P "
              "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        0);
}

TEST_F(DemoDatabase, EveryCompanyHasABitmapLogo)
{
    // This goes through the session in the Oracle dialect rather than through count(), so it also
    // shows that a blob arrives whole by the path the system uses.
    const auto cursor
        = s_db->session().execute("select codigo_empresa, logotipo from talmo_fis.empresa");
    int companies = 0;
    while (cursor->next()) {
        ++companies;
        const std::vector<std::uint8_t> &bytes = cursor->value(1).bytes;
        // Has to stop the test when it fails, because the next lines index the first two bytes.
        ASSERT_GT(bytes.size(), 2u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        // Naming the format makes Qt decode the bytes as BMP instead of trying other formats.
        const QImage logo = QImage::fromData(
            QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())),
            "BMP");
        EXPECT_FALSE(logo.isNull()) << cursor->value(0).number;
        EXPECT_EQ(logo.size(), QSize(162, 56));
    }
    // Without this count an empty result would pass, as the loop would check nothing.
    EXPECT_EQ(companies, 8);
}

} // namespace
