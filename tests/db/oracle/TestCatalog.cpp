/*
 * Builds the in-memory catalog against which the translator tests resolve tables, columns and
 * routines. Two small helpers turn compact literal lists into TableDef and RoutineDef values and
 * move them into the catalog, and build() calls them once per object. The finished catalog is
 * created on first use and then shared read-only, so no test can change what another sees.
 * Expected texts in the tests depend on the types, nullability and flags given here, so a change
 * to one entry can alter many of them.
 */
#include "TestCatalog.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace talmo::tests {

using platform::db::oracle::Catalog;
using platform::db::oracle::ColumnDef;
using platform::db::oracle::DataType;
using platform::db::oracle::RoutineDef;
using platform::db::oracle::TableDef;

namespace {

// One-letter names keep the column lists below readable as tables. They are types, while the
// quoted "N", "V" and "D" in schema S are column names.
constexpr DataType N = DataType::Number;
constexpr DataType V = DataType::Varchar2;
constexpr DataType D = DataType::Date;

// A column as written in the lists below, with plain literals; add() copies it into a ColumnDef.
struct Column
{
    const char *name;
    DataType type;
    // Nullable unless a third value says otherwise, so { "K", N, false } is NOT NULL and { "N", N
    // } is not.
    bool nullable = true;
};

// The two flags are positional and both default to false. A view that is not per session therefore
// has to be written false, true; a single true marks a per-session table.
void add(Catalog &catalog, const char *schema, const char *name,
         std::initializer_list<Column> columns, bool sessionScoped = false, bool view = false)
{
    TableDef table;
    table.schema = schema;
    table.name = name;
    // Columns keep the order in which they are listed.
    for (const Column &column : columns)
        table.columns.push_back(ColumnDef { column.name, column.type, column.nullable });
    table.sessionScoped = sessionScoped;
    table.view = view;
    // The definition is handed over by move, so table must not be read after this call.
    catalog.addTable(std::move(table));
}

// An empty package means a routine that stands directly in its schema. Arguments are given by type
// only, in call order.
void addRoutine(Catalog &catalog, const char *schema, const char *package, const char *name,
                std::initializer_list<DataType> arguments, DataType returnType,
                bool procedure = false)
{
    RoutineDef routine;
    routine.schema = schema;
    routine.package = package;
    routine.name = name;
    routine.argumentTypes = arguments;
    // Each listed argument is required, so a routine with optional arguments cannot be described
    // through this helper.
    routine.requiredArguments = static_cast<int>(arguments.size());
    routine.returnType = returnType;
    routine.procedure = procedure;
    catalog.addRoutine(std::move(routine));
}

// Names are written in upper case, the form to which Oracle folds unquoted identifiers, so a
// statement may spell them in any case.
Catalog build()
{
    Catalog c;
    // The trailing true makes the table per session. The translator then prints it under session.,
    // as in session."TALMO.TALMO_SESSION", while an ordinary table is printed as one quoted name.
    add(c, "TALMO", "TALMO_SESSION", { { "NAME", V }, { "C_VALUE", V }, { "N_VALUE", N } }, true);
    add(c, "TALMO", "CLAUSULA_IN",
        { { "CHAVE", N }, { "NUMERO", N }, { "DATA", D }, { "CARACTER", V } }, true);
    // Here the pair is false, true: a view, and not per session. The company list test expects it
    // without the session prefix.
    add(c, "TALMO", "EMPRESAS_PERMITIDAS", { { "CODIGO_EMPRESA", N } }, false, true);
    add(c, "TALMO", "CONFIG_TALMO", { { "APROVACAO_PAGAMENTO", N } });
    add(c, "TALMO", "USUARIO_EMPRESA", { { "USUARIO", V, false }, { "CODIGO_EMPRESA", N, false } });
    add(c, "TALMO", "MENSAGEM_ERRO", { { "CODIGO", V, false }, { "MENSAGEM", V } });
    add(c, "TALMO_FIS", "EMPRESA",
        { { "CODIGO_EMPRESA", N, false }, { "RAZAO_SOCIAL", V }, { "LOGOTIPO", DataType::Blob } });
    add(c, "TALMO_FIS", "INCONSISTENCIA_CONTABILIZACAO",
        { { "CODIGO_EMPRESA", N },
          { "DATA", D },
          { "CHAVE", N },
          { "ESPECIE", V },
          { "DOCUMENTO", V },
          { "DESCRICAO_ERRO", V } });
    add(c, "TALMO_FIN", "ESPECIE_TITULO",
        { { "SEQUENCIAL_ESPECIE_TITULO", N, false }, { "CODIGO_ESPECIE", V }, { "DESCRICAO", V } });
    add(c, "TALMO_FIN", "ESPECIE_TITULO_USUARIO", { { "ID_ESPECIE_TITULO", N }, { "USUARIO", V } });
    add(c, "TALMO_FIN", "INDICE", { { "CODIGO_INDICE", N, false }, { "DESCRICAO", V } });
    add(c, "TALMO_FIN", "MOVIMENTO_INDICE",
        { { "CODIGO_INDICE", N }, { "DATA", D }, { "VALOR", N } });
    add(c, "TALMO_FIN", "TITULO_PAGAR",
        { { "SEQUENCIAL_TITULO_PAGAR", N, false },
          { "CODIGO_EMPRESA", N },
          { "CODIGO_EMPRESA_LOCAL", N },
          { "SEQUENCIAL_ESPECIE_TITULO", N },
          { "NUMERO_TITULO", V },
          { "CODIGO_FORNECEDOR", N },
          { "DATA_EMISSAO", D },
          { "DATA_VENCIMENTO", D },
          { "DATA_VENCIMENTO_ORIGINAL", D },
          { "DATA_CRIACAO", D },
          { "DATA_BAIXA", D },
          { "VALOR", N },
          { "SITUACAO_APROVACAO", V },
          { "CODIGO_INDICE", N } });
    add(c, "TALMO_FIN", "CUSTO_TITULO_PAGAR",
        { { "SEQUENCIAL_TITULO_PAGAR", N },
          { "CODIGO_OBJETO_CUSTO", N },
          { "CODIGO_EMPENHO", N },
          { "VALOR", N } });
    add(c, "TALMO_FIN", "PAGAMENTO_TITULO",
        { { "SEQUENCIAL_TITULO_PAGAR", N }, { "DATA", D }, { "VALOR_LIQUIDO", N } });
    add(c, "TALMO_FIN", "PAGAMENTO_FATURA",
        { { "SEQUENCIAL_TITULO_PAGAR", N },
          { "DATA", D },
          { "VALOR_LIQUIDO", N },
          { "CODIGO_TIPO_BAIXA", N } });
    add(c, "TALMO_FIN", "TIPO_BAIXA", { { "CODIGO_TIPO_BAIXA", N, false }, { "TIPO", V } });
    add(c, "TALMO_FIN", "CONVERSAO_TITULO_PAGAR", { { "SEQUENCIAL_CONVERSAO", N }, { "DATA", D } });
    add(c, "TALMO_FIN", "ITEM_CONVERSAO_PAGAR",
        { { "SEQUENCIAL_CONVERSAO", N }, { "SEQUENCIAL_TITULO_ORIGEM", N } });
    add(c, "TALMO_GER", "OBJETO_CUSTO",
        { { "CODIGO_OBJETO_CUSTO", N, false }, { "DESCRICAO", V }, { "ATIVO", N } });
    add(c, "TALMO_GER", "EMPENHO",
        { { "CODIGO_EMPENHO", N, false },
          { "DESCRICAO", V },
          { "ATIVO", N },
          { "TIPO_EMPENHO_FINANCEIRO", N },
          { "CODIGO_GRUPO_EMPENHO", N } });
    add(c, "TALMO_MAT", "FORNECEDOR", { { "CODIGO_FORNECEDOR", N, false }, { "RAZAO_SOCIAL", V } });

    addRoutine(c, "TALMO", "PKG_TALMO", "GET_EMPRESA", {}, N);
    // Procedures return nothing, hence DataType::Unknown together with the final true. GET_EMPRESA
    // above is a function and gives a real type instead.
    addRoutine(c, "TALMO", "PKG_TALMO", "SET_EMPRESA", { N }, DataType::Unknown, true);
    // With no package the qualified name has two parts, TALMO.SET_NLS_PARAMETERS, which is what
    // the block test checks.
    addRoutine(c, "TALMO", "", "SET_NLS_PARAMETERS", {}, DataType::Unknown, true);
    addRoutine(c, "TALMO", "PKG_ERRO", "MENSAGEM_ERRO", { V }, V);
    addRoutine(c, "TALMO_FIS", "PKG_INCONSISTENCIA_CONTABIL", "GRAVA_INCONSISTENCIA", {},
               DataType::Unknown, true);
    addRoutine(c, "TALMO_FIS", "PKG_INCONSISTENCIA_CONTABIL", "ZERA_INCONSISTENCIA", {},
               DataType::Unknown, true);
    addRoutine(c, "TALMO_FIN", "PKG_TITULO_PAGAR", "VALOR_ABERTO", { N, D }, N);

    // The golden tables rely on K being NOT NULL and on V and N being nullable: order by t.k gains
    // no NULLS clause, while order by t.v gains NULLS LAST. An insert into K also gets a null
    // check in the PostgreSQL text.
    add(c, "S", "T",
        { { "N", N }, { "V", V }, { "D", D }, { "K", N, false }, { "B", DataType::Blob } });
    add(c, "S", "U", { { "N", N }, { "V", V }, { "D", D } });
    add(c, "S", "W", { { "N", N }, { "V", V } });
    add(c, "S", "SESSION_LIST", { { "X", N } }, true);
    add(c, "S", "V_VIEW", { { "N", N } }, false, true);
    // F takes a number and then a date, matching the typed binds N and D of the server dialect
    // tests.
    addRoutine(c, "S", "PKG", "F", { N, D }, N);
    // Without a package or arguments, G can be called as plain s.g, which covers a function call
    // that looks like a column reference.
    addRoutine(c, "S", "", "G", {}, V);
    addRoutine(c, "S", "PKG", "P", { N }, DataType::Unknown, true);
    addRoutine(c, "S", "PKG", "Q", {}, DataType::Unknown, true);
    return c;
}

} // namespace

const Catalog &testCatalog()
{
    // A function-local static is built once, on the first call, even if threads race for it. It
    // lives until the program exits, so callers may keep the reference.
    static const Catalog catalog = build();
    return catalog;
}

} // namespace talmo::tests
