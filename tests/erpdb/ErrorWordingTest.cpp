/*
 * Checks how database error texts become messages for the user. One table of cases runs twice:
 * first through ErrorWording::userMessage with a lookup in the standard messages, then through the
 * stored function in a database, so both ways must give the same wording. A changed row at the end
 * shows that the stored function follows the database.
 */
#include "ErpTestDatabase.h"

#include "erpdb/ErrorWording.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using erpdb::ErrorWording;
using platform::db::values::DataType;
using platform::db::values::Value;

// Expected texts are taken from the standard messages, so a reworded message needs no change in
// the cases. An unknown code gives a marker text instead of an empty one, and the coverage test
// below searches for its opening words.
std::string messageOf(const std::string &code)
{
    for (const auto &[known, message] : ErrorWording::standardMessages())
        if (known == code)
            return message;
    return "(no message for " + code + ")";
}

struct WordingCase
{
    const char *why;
    std::string text;
    std::string expected;
};

// Ends in a line break, so the first line of the original text follows on a line of its own.
const std::string Unexpected = "Erro inesperado no banco de dados.\n";

// The cases depend on three things: whether a five-digit ORA code is found, whether it lies in the
// range from 20000 to 20999, and whether it has a row. ORA-20999 therefore gives its own text,
// while ORA-21000 gives the fixed text plus the first line.
std::vector<WordingCase> wordingCases()
{
    return {
        { "the system's own message has no code and comes back unchanged",
          "Objeto de Custo inválido !", "Objeto de Custo inválido !" },
        { "a line break in an own message is kept", "Primeira linha\nSegunda linha",
          "Primeira linha\nSegunda linha" },
        { "ORA-20001 gives the text after the code up to the end of its line",
          "ORA-20001: Título já baixado\nORA-06512: at line 3", "Título já baixado" },
        { "ORA-20999 without a blank after the colon", "ORA-20999:Sem espaço", "Sem espaço" },
        { "ORA-20000 with a CR LF line end", "ORA-20000: Bloqueado\r\nORA-06512: at line 1",
          "Bloqueado" },
        { "an ERP error after a first line of another text",
          "Falha na gravação\nORA-20123: Período contábil fechado", "Período contábil fechado" },
        { "a code with a row gives the ERP's wording",
          "ORA-00001: unique constraint (TALMO_FIN.TITULO_PAGAR) violated",
          messageOf("ORA-00001") },
        { "division by zero has a row", "ORA-01476: divisor is equal to zero",
          messageOf("ORA-01476") },
        { "ORA-21000 is past the ERP's range and has no row",
          "ORA-21000: error number argument to raise_application_error is out of range",
          Unexpected
              + "ORA-21000: error number argument to raise_application_error is out of range" },
        { "a code without a row gives the fixed text and the first line",
          "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'X' must be declared",
          Unexpected + "ORA-06550: line 1, column 7:" },
        { "the first line is the text's, also when the code stands further down",
          "Falha geral\nORA-04031: unable to allocate memory", Unexpected + "Falha geral" },
        { "ORA with fewer than five digits is no code", "ORA-1234 não é código",
          "ORA-1234 não é código" },
        { "a lower-case ora- is no code", "ora-00001: texto", "ora-00001: texto" },
    };
}

TEST(ErrorWording, GivesTheErpWordingOfEveryKindOfText)
{
    // Returning nullopt for an unknown code is what leads userMessage to the fixed text; an empty
    // string would be a found message.
    const auto lookup = [](const std::string &code) -> std::optional<std::string> {
        for (const auto &[known, message] : ErrorWording::standardMessages())
            if (known == code)
                return message;
        return std::nullopt;
    };
    for (const WordingCase &c : wordingCases())
        EXPECT_EQ(ErrorWording::userMessage(c.text, lookup), c.expected) << c.why;
}

TEST(ErrorWording, StandardMessagesCoverTheCommonOracleErrors)
{
    for (const char *code : { "ORA-00001", "ORA-01400", "ORA-02291", "ORA-02292", "ORA-01722",
                              "ORA-00942", "ORA-01476", "ORA-12154" })
        EXPECT_EQ(messageOf(code).find("(no message"), std::string::npos) << code;
}

// The stored function reads the wording from TALMO.MENSAGEM_ERRO, as the error window asks.
TEST(ErrorWording, StoredFunctionReadsTheDatabaseRows)
{
    // No demo data is asked for; the message rows are there without it.
    erpdb_tests::ErpTestDatabase db;
    const std::string query = "select talmo.pkg_erro.mensagem_erro(:1) mensagem from dual";
    for (const WordingCase &c : wordingCases()) {
        const Value result = db.scalar(query, { { "1", Value::fromText(c.text) } });
        // Stops at a result of another type, whose text would say nothing about the wording.
        ASSERT_EQ(result.type, DataType::Varchar2) << c.why;
        EXPECT_EQ(result.text, c.expected) << c.why;
    }

    // This comes after the loop because the cases there expect the standard wording of ORA-00001.
    // The new text can only come from the updated row.
    db.execute("update talmo.mensagem_erro set mensagem = 'Chave repetida.' "
               "where codigo = 'ORA-00001'");
    EXPECT_EQ(
        db.scalar(query, { { "1", Value::fromText("ORA-00001: unique constraint (X)") } }).text,
        "Chave repetida.");
    // A NULL text gives NULL back, not the fixed text for unexpected errors.
    EXPECT_TRUE(db.scalar(query, { { "1", Value::null(DataType::Varchar2) } }).isNull);
}

} // namespace
