/*
 * Translates the real SQL statements collected in three folders and checks that none is refused,
 * then looks closely at the main report query. The helpers gather the files, read them and
 * complete those that are only fragments, so that the translator receives whole statements. The
 * report test checks binds, result columns, joins and sort order, since the calling code depends
 * on them. Nothing is executed against a database here.
 */
#include "TestCatalog.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace platform::db::oracle;
using talmo::tests::testCatalog;

namespace {

// Bind types as the module binds them: dates as dates, codes and flags as numbers, texts as
// text.
const BindTypes &moduleBindTypes()
{
    // Built once and returned by reference, which lets the corpus test take its address. The types
    // belong to the binds, not to columns of the same name: CODIGO_OBJETO_CUSTO is text here but a
    // number among the report's columns. The entry "1" serves a bind written as :1.
    static const BindTypes types {
        { "EMPRESA", DataType::Number },
        { "EMPRESA_LOCAL", DataType::Number },
        { "OBJETO_CUSTO", DataType::Number },
        { "EMPENHO", DataType::Number },
        { "ESPECIE", DataType::Varchar2 },
        { "INDICE", DataType::Varchar2 },
        { "PENDENTES", DataType::Varchar2 },
        { "LIQUIDADOS", DataType::Varchar2 },
        { "DATA_INICIAL", DataType::Date },
        { "DATA_FINAL", DataType::Date },
        { "DATA_BASE", DataType::Date },
        { "TIPO_DATA", DataType::Varchar2 },
        { "CODIGO_FORNECEDOR", DataType::Number },
        { "USUARIO", DataType::Varchar2 },
        { "CHAVE", DataType::Number },
        { "DADOS", DataType::Varchar2 },
        { "DATA", DataType::Date },
        { "1", DataType::Varchar2 },
        { "CODIGO_OBJETO_CUSTO", DataType::Varchar2 },
        { "CODIGO_EMPENHO", DataType::Number },
        { "WORDSEARCH", DataType::Varchar2 },
    };
    return types;
}

// Binary mode keeps the bytes as they are in the file, line ends included. A file that cannot be
// opened gives an empty string, not an exception.
std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The system's statements live once: the report's beside its code, the routines' in the
// acceptance corpus; this folder adds the lookup dialogs' rewritten forms.
std::vector<std::filesystem::path> corpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const char *folder :
         { TALMO_ORACLE_CORPUS_DIR, TALMO_REPORT_SQL_DIR, TALMO_ACCEPTANCE_CORPUS_DIR })
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".sql")
                files.push_back(entry.path());
    // Directory iteration has no defined order; sorting by path gives the same sequence of traces
    // on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// A statement text; the report's kind lookup and kind condition end where the screen appends
// the user name and the closing "')".
std::string statementText(const std::filesystem::path &file)
{
    std::string text = readFile(file);
    // The text added below has to continue the last line, since that line ends inside an open
    // string literal and a line break would become part of it.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::string name = file.filename().string();
    // The folder is compared too, so a file of the same name in another corpus folder does not get
    // the ending. It supplies a user name, then closes the literal and the parenthesis.
    if (file.parent_path() == std::filesystem::path(TALMO_REPORT_SQL_DIR)
        && (name == "lookup_kinds.sql" || name == "kind_permission_condition.sql"))
        text += "TALMO')";
    // This file holds only a condition, so it is placed after a WHERE over the table whose alias E
    // it uses.
    if (name == "kind_permission_condition.sql")
        text = "SELECT 1 FROM TALMO_FIN.Especie_Titulo E WHERE " + text;
    return text;
}

} // namespace

// Files are translated twice, with the module's bind types and with none, because a statement has
// to translate even when the types of its binds are not known.
TEST(Corpus, EveryStatementOfTheModuleTranslates)
{
    const std::vector<std::filesystem::path> files = corpusFiles();
    // Without a lower bound, empty corpus folders would let the loop below pass with nothing
    // checked.
    ASSERT_GE(files.size(), 30u);
    const Translator translator(testCatalog());
    for (const std::filesystem::path &file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string sql = statementText(file);
        // The cast gives both elements of the list the same pointer type, which the range-based
        // loop needs to deduce it.
        for (const BindTypes *types :
             { &moduleBindTypes(), static_cast<const BindTypes *>(nullptr) }) {
            try {
                const Translation t = translator.translate(sql, types ? *types : BindTypes {});
                // A translated block may leave the SQL text empty; for other kinds an empty text
                // is a failure.
                EXPECT_TRUE(t.kind == Translation::Kind::Block || !t.sql.empty());
            } catch (const OracleError &error) {
                // Records the failure and carries on, so one run lists all statements that are
                // refused.
                ADD_FAILURE() << error.what();
            }
        }
    }
}

TEST(Corpus, ReportQueryKeepsItsColumnsBindsAndJoins)
{
    const std::string sql
        = readFile(std::filesystem::path(TALMO_REPORT_SQL_DIR) / "Q_Relatorio.sql");
    const Translation t = Translator(testCatalog()).translate(sql, moduleBindTypes());

    const std::set<std::string> binds(t.binds.begin(), t.binds.end());
    // The vector is measured as well as the set: with 14 entries and 14 distinct names, a bind
    // used several times in the query must be listed once.
    EXPECT_EQ(t.binds.size(), 14u);
    EXPECT_EQ(
        binds,
        (std::set<std::string> { "EMPRESA", "EMPRESA_LOCAL", "OBJETO_CUSTO", "EMPENHO", "ESPECIE",
                                 "INDICE", "PENDENTES", "LIQUIDADOS", "DATA_INICIAL", "DATA_FINAL",
                                 "DATA_BASE", "TIPO_DATA", "CODIGO_FORNECEDOR", "USUARIO" }));

    // Listed in the order of the select list, which the loop below compares position by position;
    // the sort check at the end refers to the same positions.
    const struct
    {
        const char *name;
        DataType type;
    } columns[] = {
        { "CODIGO_OBJETO_CUSTO", DataType::Number },
        { "DESCRICAO_OBJETO_CUSTO", DataType::Varchar2 },
        { "CODIGO_EMPENHO", DataType::Number },
        { "DESCRICAO_EMPENHO", DataType::Varchar2 },
        { "SEQUENCIAL_TITULO_PAGAR", DataType::Number },
        { "CODIGO_EMPRESA", DataType::Number },
        { "CODIGO_ESPECIE", DataType::Varchar2 },
        { "NUMERO_TITULO", DataType::Varchar2 },
        { "CODIGO_FORNECEDOR", DataType::Number },
        { "FAVORECIDO", DataType::Varchar2 },
        { "DATA", DataType::Date },
        { "DATA_VENCIMENTO", DataType::Date },
        { "TIPO", DataType::Varchar2 },
        { "CODIGO_INDICE", DataType::Number },
        { "DESCRICAO_SITUACAO_APROVACAO", DataType::Varchar2 },
        { "DATA_INICIAL", DataType::Date },
        { "DATA_FINAL", DataType::Date },
        { "DATA_BASE", DataType::Date },
        { "VALOR_PENDENTE", DataType::Number },
        { "VALOR_LIQUIDADO", DataType::Number },
        { "VALOR", DataType::Number },
    };
    // Stops the test on a mismatch, because the loop indexes this array by the translation's
    // column count.
    ASSERT_EQ(t.columns.size(), std::size(columns));
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        SCOPED_TRACE(columns[i].name);
        EXPECT_EQ(t.columns[i].name, columns[i].name);
        EXPECT_EQ(t.columns[i].type, columns[i].type);
    }

    // Three branches join their cost split; the middle level its three descriptions.
    std::size_t leftJoins = 0;
    // The search resumes one character after the last hit, so every occurrence is counted once and
    // the loop ends at npos.
    for (std::size_t at = t.sql.find("LEFT JOIN"); at != std::string::npos;
         at = t.sql.find("LEFT JOIN", at + 1))
        ++leftJoins;
    EXPECT_EQ(leftJoins, 7u);
    // Inner tables stay in the comma list and outer-joined ones follow as LEFT JOIN with their
    // condition in ON. Leaving such a condition in WHERE would drop the rows that have no match.
    EXPECT_NE(t.sql.find("FROM \"TALMO_FIN.PAGAMENTO_FATURA\" P, \"TALMO_FIN.ESPECIE_TITULO\" E "
                         "LEFT JOIN \"TALMO_FIN.TITULO_PAGAR\" T ON T.SEQUENCIAL_TITULO_PAGAR = "
                         "P.SEQUENCIAL_TITULO_PAGAR LEFT JOIN \"TALMO_FIN.CUSTO_TITULO_PAGAR\" C "
                         "ON C.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR WHERE"),
              std::string::npos)
        << t.sql;
    // Oracle sorts NULLs last in ascending order and SQLite sorts them first, so each key has to
    // say it. Position 15 is DESCRICAO_SITUACAO_APROVACAO in the list above.
    EXPECT_NE(t.sql.find("ORDER BY 15 NULLS LAST, 1 NULLS LAST, 3 NULLS LAST, 10 NULLS LAST, "
                         "11 NULLS LAST, 7 NULLS LAST, 8 NULLS LAST"),
              std::string::npos)
        << t.sql;
}
