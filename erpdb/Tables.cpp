#include "erpdb/Tables.h"

namespace erpdb {

using platform::db::oracle::Catalog;
using platform::db::oracle::ColumnDef;
using platform::db::oracle::DataType;
using platform::db::oracle::TableDef;
using Role = ErpColumn::Role;

namespace {

constexpr DataType N = DataType::Number;
constexpr DataType V = DataType::Varchar2;
constexpr DataType D = DataType::Date;
constexpr DataType B = DataType::Blob;

constexpr Role Key = Role::Key;
constexpr Role Required = Role::Required;
constexpr Role Plain = Role::Plain;

constexpr bool PerSession = true; // ErpTable::sessionScoped
constexpr bool Shared = false;
constexpr bool View = true; // ErpTable::view

// Amounts, codes, keys and flags are NUMBER; DATA* columns DATE; names, descriptions and
// textual codes VARCHAR2. Only keys and the column that ties a row to its owner are NOT NULL,
// so that an INSERT naming a few columns always works.
// clang-format off
std::vector<ErpTable> buildTables()
{
    return {
        // Session parameters that the host writes for the module to consume.
        {"TALMO", "TALMO_SESSION", {
            {"NAME",                      V, Required},
            {"C_VALUE",                   V},
            {"N_VALUE",                   N},
        }, PerSession},
        // Value lists that later statements of the same session read.
        {"TALMO", "CLAUSULA_IN", {
            {"CHAVE",                     N, Required},
            {"NUMERO",                    N},
            {"DATA",                      D},
            {"CARACTER",                  V},
        }, PerSession},
        {"TALMO", "USUARIO_EMPRESA", {
            {"USUARIO",                   V, Key},
            {"CODIGO_EMPRESA",            N, Key},
        }},
        // The companies granted to the session's user.
        {"TALMO", "EMPRESAS_PERMITIDAS", {
            {"CODIGO_EMPRESA",            N, Required},
        }, Shared, View},
        {"TALMO", "CONFIG_TALMO", {
            {"APROVACAO_PAGAMENTO",       N, Plain, "0"},
        }},
        // The ERP's wording per Oracle error code ('ORA-00001').
        {"TALMO", "MENSAGEM_ERRO", {
            {"CODIGO",                    V, Key},
            {"MENSAGEM",                  V},
        }},
        {"TALMO_FIS", "EMPRESA", {
            {"CODIGO_EMPRESA",            N, Key},
            {"RAZAO_SOCIAL",              V},
            {"LOGOTIPO",                  B},
            // The company a local company (branch) belongs to; NULL for a head office.
            {"CODIGO_EMPRESA_MATRIZ",     N},
        }},
        // The recorded inconsistencies of the session's last failed posting: what its error
        // window lists and its reset clears, never another user's.
        {"TALMO_FIS", "INCONSISTENCIA_CONTABILIZACAO", {
            {"CODIGO_EMPRESA",            N},
            {"DATA",                      D},
            {"CHAVE",                     N},
            {"ESPECIE",                   V},
            {"DOCUMENTO",                 V},
            {"DESCRICAO_ERRO",            V},
        }, PerSession},
        // The inconsistencies of the session's last failed posting, before they are recorded.
        {"TALMO_FIS", "INCONSISTENCIA_PENDENTE", {
            {"CODIGO_EMPRESA",            N},
            {"DATA",                      D},
            {"CHAVE",                     N},
            {"ESPECIE",                   V},
            {"DOCUMENTO",                 V},
            {"DESCRICAO_ERRO",            V},
        }, PerSession},
        {"TALMO_GER", "OBJETO_CUSTO", {
            {"CODIGO_OBJETO_CUSTO",       N, Key},
            {"DESCRICAO",                 V},
            {"ATIVO",                     N, Plain, "1"},
        }},
        {"TALMO_GER", "EMPENHO", {
            {"CODIGO_EMPENHO",            N, Key},
            {"DESCRICAO",                 V},
            {"ATIVO",                     N, Plain, "1"},
            {"TIPO_EMPENHO_FINANCEIRO",   N},
            {"CODIGO_GRUPO_EMPENHO",      N},
        }},
        {"TALMO_MAT", "FORNECEDOR", {
            {"CODIGO_FORNECEDOR",         N, Key},
            // Every supplier has a corporate name; being NOT NULL, it orders through its index.
            {"RAZAO_SOCIAL",              V, Required},
        }},
        {"TALMO_FIN", "ESPECIE_TITULO", {
            {"SEQUENCIAL_ESPECIE_TITULO", N, Key},
            {"CODIGO_ESPECIE",            V},
            {"DESCRICAO",                 V},
        }},
        // The database users allowed to use a title kind.
        {"TALMO_FIN", "ESPECIE_TITULO_USUARIO", {
            {"ID_ESPECIE_TITULO",         N, Key},
            {"USUARIO",                   V, Key},
        }},
        {"TALMO_FIN", "INDICE", {
            {"CODIGO_INDICE",             N, Key},
            {"DESCRICAO",                 V},
        }},
        {"TALMO_FIN", "MOVIMENTO_INDICE", {
            {"CODIGO_INDICE",             N, Key},
            {"DATA",                      D, Key},
            {"VALOR",                     N},
        }},
        {"TALMO_FIN", "TIPO_BAIXA", {
            {"CODIGO_TIPO_BAIXA",         N, Key},
            {"DESCRICAO",                 V},
            {"TIPO",                      V},
        }},
        // The payable title. DATA_CRIACAO keeps the time of day; the other dates are days.
        {"TALMO_FIN", "TITULO_PAGAR", {
            {"SEQUENCIAL_TITULO_PAGAR",   N, Key},
            {"CODIGO_EMPRESA",            N},
            {"CODIGO_EMPRESA_LOCAL",      N},
            {"SEQUENCIAL_ESPECIE_TITULO", N},
            {"NUMERO_TITULO",             V},
            {"CODIGO_FORNECEDOR",         N},
            {"DATA_EMISSAO",              D},
            {"DATA_VENCIMENTO",           D},
            {"DATA_VENCIMENTO_ORIGINAL",  D},
            {"DATA_CRIACAO",              D},
            {"DATA_BAIXA",                D},
            {"VALOR",                     N},
            // 'A' approved, 'R' refused, anything else awaiting approval.
            {"SITUACAO_APROVACAO",        V, Plain, "'N'"},
            {"CODIGO_INDICE",             N},
        }},
        // The split of a title over cost objects and accounts; a NULL VALOR is the whole title.
        {"TALMO_FIN", "CUSTO_TITULO_PAGAR", {
            {"SEQUENCIAL_TITULO_PAGAR",   N, Required},
            {"CODIGO_OBJETO_CUSTO",       N},
            {"CODIGO_EMPENHO",            N},
            {"VALOR",                     N},
        }},
        {"TALMO_FIN", "PAGAMENTO_TITULO", {
            {"SEQUENCIAL_TITULO_PAGAR",   N, Required},
            {"DATA",                      D},
            {"VALOR_LIQUIDO",             N},
        }},
        // Payments made through a bill that groups several titles.
        {"TALMO_FIN", "PAGAMENTO_FATURA", {
            {"SEQUENCIAL_FATURA",         N},
            {"SEQUENCIAL_TITULO_PAGAR",   N, Required},
            {"DATA",                      D},
            {"VALOR_LIQUIDO",             N},
            {"CODIGO_TIPO_BAIXA",         N},
        }},
        {"TALMO_FIN", "CONVERSAO_TITULO_PAGAR", {
            {"SEQUENCIAL_CONVERSAO",      N, Key},
            {"DATA",                      D},
        }},
        {"TALMO_FIN", "ITEM_CONVERSAO_PAGAR", {
            {"SEQUENCIAL_CONVERSAO",      N, Key},
            {"SEQUENCIAL_TITULO_ORIGEM",  N, Key},
        }},
    };
}

std::vector<ErpIndex> buildIndexes()
{
    return {
        {"TALMO_FIN", "TITULO_PAGAR",          {"CODIGO_EMPRESA", "DATA_VENCIMENTO"}},
        {"TALMO_FIN", "TITULO_PAGAR",          {"DATA_VENCIMENTO"}},
        {"TALMO_FIN", "TITULO_PAGAR",          {"DATA_EMISSAO"}},
        {"TALMO_FIN", "CUSTO_TITULO_PAGAR",    {"SEQUENCIAL_TITULO_PAGAR"}},
        // Covering: the open amount of a title reads its payments from the index alone.
        {"TALMO_FIN", "PAGAMENTO_TITULO", {"SEQUENCIAL_TITULO_PAGAR", "DATA", "VALOR_LIQUIDO"}},
        {"TALMO_FIN", "PAGAMENTO_FATURA", {"SEQUENCIAL_TITULO_PAGAR", "DATA", "VALOR_LIQUIDO"}},
        {"TALMO_FIN", "ITEM_CONVERSAO_PAGAR",  {"SEQUENCIAL_TITULO_ORIGEM"}},
        {"TALMO_GER", "EMPENHO",               {"CODIGO_GRUPO_EMPENHO"}},
        // The supplier lookup opens sorted by corporate name.
        {"TALMO_MAT", "FORNECEDOR",            {"RAZAO_SOCIAL"}},
    };
}
// clang-format on

} // namespace

std::vector<std::string> ErpTable::primaryKey() const
{
    std::vector<std::string> key;
    for (const ErpColumn &column : columns)
        if (column.role == Role::Key)
            key.push_back(column.name);
    return key;
}

TableDef ErpTable::definition() const
{
    TableDef table;
    table.schema = schema;
    table.name = name;
    table.sessionScoped = sessionScoped;
    table.view = view;
    for (const ErpColumn &column : columns)
        table.columns.push_back(ColumnDef { column.name, column.type, column.role == Role::Plain });
    return table;
}

const std::vector<ErpTable> &erpTables()
{
    static const std::vector<ErpTable> tables = buildTables();
    return tables;
}

const std::vector<ErpIndex> &erpIndexes()
{
    static const std::vector<ErpIndex> indexes = buildIndexes();
    return indexes;
}

void describeTables(Catalog &catalog)
{
    for (const ErpTable &table : erpTables())
        catalog.addTable(table.definition());
}

} // namespace erpdb
