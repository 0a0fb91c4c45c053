/*
 * Checks the free routines over the database: company name and logo, user, company and clock of
 * the session, descriptions by code, and the clause list. The routines are given no connection;
 * they use the "Data_Base" alias, which the fixture ties to its own session. A test therefore
 * prepares data or session state through erp, calls the routine, and compares its result or reads
 * back the table it wrote.
 */
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"

#include "data/DatabaseRoutines.h"
#include "platform/core/Error.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace data;
using platform::db::Variant;
using acceptance::Bind;
using acceptance::Rows;

namespace {

class DatabaseRoutinesTest : public ::testing::Test
{
protected:
    // No data module takes part here to set the formats at login, so the fixture does it before
    // each test; the clause list converts its values under them.
    void SetUp() override { erp.execute(QStringLiteral("BEGIN TALMO.SET_NLS_PARAMETERS; END;")); }

    // Replaces the logo of the company given by number, whatever company the session is set to.
    void storeLogo(int company, const QByteArray &bytes)
    {
        platform::db::Query store;
        store.sql().setText(QStringLiteral(
            "update talmo_fis.empresa set logotipo = :logo where codigo_empresa = :empresa"));
        store.paramByName(QStringLiteral("logo")).setAsBlob(bytes);
        store.paramByName(QStringLiteral("empresa")).setAsFloat(company);
        store.execSQL();
    }

    acceptance::ErpFixture erp;
};

TEST_F(DatabaseRoutinesTest, CompanyNameRaisesOnlyAsciiLetters)
{
    erp.execute(QStringLiteral("update talmo_fis.empresa set razao_social = 'Ação Comércio' "
                               "where codigo_empresa = 2"));
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("ALFA COMERCIO LTDA"));
    // Only a to z are raised: "Ação Comércio" keeps its ç, ã and é in lower case, where
    // QString::toUpper would have changed them as well.
    EXPECT_EQ(NomeEmpresa(2), QStringLiteral("AçãO COMéRCIO"));
    // Zero and negative numbers mean all companies and give a fixed text. An unknown positive
    // number such as 77 gives an empty name, not an error.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(77), QString());
}

TEST_F(DatabaseRoutinesTest, LogoIsNoneWhenNullOrCorruptAndAnImageWhenValid)
{
    // LogotipoEmpresa takes no argument and works for the company of the session, so that has to
    // be set first.
    erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(1); END;"));
    EXPECT_EQ(LogotipoEmpresa(), nullptr); // no logo stored

    // Begins with the "BM" signature of a bitmap but cannot be decoded, so a check of the first
    // two bytes alone would let it through.
    storeLogo(1, QByteArray("BM this is no bitmap"));
    EXPECT_EQ(LogotipoEmpresa(), nullptr);

    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    // QImage::save needs a device open for writing; the buffer puts the encoded picture into bmp.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    storeLogo(1, bmp);
    // The caller owns the image, and a null pointer means that there is no logo to show, so it has
    // to be tested before use.
    const std::unique_ptr<QImage> logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(8, 4));
}

TEST_F(DatabaseRoutinesTest, LogoIsNoneWhenTheDatabaseFails)
{
    platform::db::DatabaseRegistry::get(QStringLiteral("Data_Base")).setHandle(nullptr);
    EXPECT_EQ(LogotipoEmpresa(), nullptr); // no server to log in to: no logo, no error
}

TEST_F(DatabaseRoutinesTest, UserCompanyAndClock)
{
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("TALMO"));
    // Zero is the company of a session in which none has been set yet.
    EXPECT_EQ(EmpresaAtual(), Variant::fromInteger(0));
    erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(150); END;"));
    EXPECT_EQ(EmpresaAtual(), Variant::fromInteger(150));
    // Two days back, so that a date taken from this machine instead of the server would not match.
    erp.session().setClockOffset(std::chrono::hours(-48));
    EXPECT_EQ(DataHoraServidor().date(), QDate::currentDate().addDays(-2));
}

TEST_F(DatabaseRoutinesTest, DescriptionStatementHasASecondLineOnlyWithACondition)
{
    EXPECT_EQ(buscaDescricaoStatement("TALMO_FIN.Indice", "Descricao", "codigo_indice", ""),
              (QStringList{"SELECT Descricao FROM TALMO_FIN.Indice WHERE codigo_indice = :1"}));
    // The parentheses keep the condition together: without them a condition such as A OR B would
    // let rows through whose code does not match.
    EXPECT_EQ(buscaDescricaoStatement("T", "D", "C", "X = 1"),
              (QStringList{"SELECT D FROM T WHERE C = :1", "AND (X = 1)"}));
}

TEST_F(DatabaseRoutinesTest, DescriptionOfANumericKeyBindsItsText)
{
    // The number 10 has to be bound as a text that matches code 10. A code that is not there gives
    // a null Variant, as 12 does below.
    EXPECT_EQ(BuscaDescricao("TALMO_GER.Objeto_Custo", "Descricao", "codigo_objeto_custo", "",
                             Variant::fromDouble(10)),
              Variant::fromUString("ADMINISTRATIVO"));
    EXPECT_TRUE(BuscaDescricao("TALMO_GER.Objeto_Custo", "Descricao", "codigo_objeto_custo", "",
                               Variant::fromDouble(12))
                    .isNull());
    // The condition refers to the table by the alias E, so the calls have to pass "Especie_Titulo
    // E" as the table and qualify their columns with it.
    const QString permission = "EXISTS(SELECT 1 FROM TALMO_FIN.ESPECIE_TITULO_USUARIO EU WHERE "
                               "EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND "
                               "EU.USUARIO = 'TALMO')";
    EXPECT_EQ(BuscaDescricao("TALMO_FIN.Especie_Titulo E", "E.Descricao", "E.codigo_especie",
                             permission, Variant::fromUString("NF")),
              Variant::fromUString("NOTA FISCAL"));
    // RC exists, but the user has no permission for it; the result is null, just as for an unknown
    // code.
    EXPECT_TRUE(BuscaDescricao("TALMO_FIN.Especie_Titulo E", "E.Descricao", "E.codigo_especie",
                               permission, Variant::fromUString("RC"))
                    .isNull());
}

struct ClauseCase
{
    const char *kind;
    Variant value;
    // Names the one column in which the value has to arrive; for a refused kind stored is null as
    // well and is not read.
    const char *column; // nullptr: refused
    const char *stored;
};

TEST_F(DatabaseRoutinesTest, ClauseListTakesEachKindOfValueInItsColumn)
{
    const QDateTime newYear(QDate(2026, 12, 31), QTime(0, 0));
    // The type of the Variant decides, not its value: 7 as a 16-bit integer is stored, while 1 as
    // a 64-bit or unsigned integer is refused. A new type in the routine needs a line here.
    const std::vector<ClauseCase> cases = {
        {"16-bit integer", Variant::fromSmallInt(7), "numero", "7"},
        {"32-bit integer", Variant::fromInteger(-8), "numero", "-8"},
        {"single", Variant::fromSingle(1.5f), "numero", "1.5"},
        {"double", Variant::fromDouble(12.25), "numero", "12.25"},
        {"currency", Variant::fromCurrency(3.5), "numero", "3.5"},
        {"byte", Variant::fromByte(200), "numero", "200"},
        {"date", Variant::fromDate(newYear), "data", "2026-12-31"},
        {"string", Variant::fromString("abc"), "caracter", "abc"},
        {"wide string", Variant::fromUString("ação"), "caracter", "ação"},
        {"null", Variant::null(), nullptr, nullptr},
        {"empty", Variant(), nullptr, nullptr},
        {"boolean", Variant::fromBoolean(true), nullptr, nullptr},
        {"8-bit signed", Variant::fromShortInt(1), nullptr, nullptr},
        {"16-bit unsigned", Variant::fromWord(1), nullptr, nullptr},
        {"32-bit unsigned", Variant::fromLongWord(1), nullptr, nullptr},
        {"64-bit integer", Variant::fromInt64(1), nullptr, nullptr},
        {"OLE string", Variant::fromOleStr("x"), nullptr, nullptr},
        {"object", Variant::ofType(Variant::Type::Dispatch), nullptr, nullptr},
        {"array", Variant::ofType(Variant::Type::Array), nullptr, nullptr},
    };
    for (const ClauseCase &c : cases) {
        // Key 5 is emptied before each case, so the select that follows sees only what this case
        // stored.
        LimpaClausulaIn(5);
        if (!c.column) {
            try {
                InsereClausulaIn(5, c.value);
                ADD_FAILURE() << c.kind << " was stored";
            } catch (const platform::Error &error) {
                EXPECT_EQ(error.message(), "Tipo de dado inválido!") << c.kind;
            }
            // The refusal has to come before anything is written: an exception with a row left
            // behind would still be wrong.
            EXPECT_TRUE(erp.select("select chave from talmo.clausula_in where chave = 5").empty())
                << c.kind;
            continue;
        }
        InsereClausulaIn(5, c.value);
        // Expects exactly one row, so a value stored twice would fail too. The column name is put
        // into the text because a column cannot be a bound parameter.
        EXPECT_EQ(erp.select(QStringLiteral("select %1 from talmo.clausula_in where chave = 5")
                                 .arg(QLatin1String(c.column))),
                  (Rows{{QString::fromUtf8(c.stored)}}))
            << c.kind;
    }
}

TEST_F(DatabaseRoutinesTest, ClearingOneKeyKeepsTheOthers)
{
    InsereClausulaIn(1, Variant::fromDouble(2));
    InsereClausulaIn(2, Variant::fromDouble(300));
    LimpaClausulaIn(1);
    // The key of the remaining row is compared along with its number, which shows that it is the
    // row of list 2 that survived.
    EXPECT_EQ(erp.select("select chave, numero from talmo.clausula_in"), (Rows{{"2", "300"}}));
}

} // namespace
