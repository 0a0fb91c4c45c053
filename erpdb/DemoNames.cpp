#include "erpdb/DemoNames.h"

namespace erpdb {

const std::vector<std::string> &DemoNames::surnames()
{
    static const std::vector<std::string> names = {
        "SILVA",   "SANTOS",     "OLIVEIRA", "SOUZA",     "RODRIGUES", "FERREIRA",  "ALVES",
        "PEREIRA", "LIMA",       "GOMES",    "COSTA",     "RIBEIRO",   "MARTINS",   "CARVALHO",
        "ALMEIDA", "LOPES",      "SOARES",   "FERNANDES", "VIEIRA",    "BARBOSA",   "ROCHA",
        "DIAS",    "NASCIMENTO", "ANDRADE",  "MOREIRA",   "NUNES",     "MARQUES",   "MACHADO",
        "MENDES",  "FREITAS",    "CARDOSO",  "RAMOS",     "GONÇALVES", "SANTANA",   "TEIXEIRA",
        "ARAÚJO",  "CONCEIÇÃO",  "CAMARGO",  "BRANDÃO",   "FALCÃO",    "MAGALHÃES", "GUIMARÃES",
    };
    return names;
}

const std::vector<std::string> &DemoNames::firstNames()
{
    static const std::vector<std::string> names = {
        "JOÃO",  "MARIA",    "JOSÉ",  "ANA",    "ANTÔNIO", "FRANCISCA", "CARLOS",
        "PAULO", "LUCAS",    "LUIZ",  "MÁRCIA", "PEDRO",   "FERNANDA",  "SEBASTIÃO",
        "CÉLIA", "RAIMUNDO", "JÚLIA", "MÁRCIO", "LETÍCIA", "ANDRÉ",     "CLÁUDIA",
    };
    return names;
}

const std::vector<std::string> &DemoNames::businesses()
{
    static const std::vector<std::string> names = {
        "MATERIAIS DE CONSTRUÇÃO",
        "AUTO PEÇAS",
        "EMBALAGENS",
        "SERVIÇOS DE LIMPEZA",
        "TRANSPORTES",
        "INFORMÁTICA",
        "ALIMENTOS",
        "COMBUSTÍVEIS",
        "PAPELARIA",
        "ENGENHARIA",
        "CONSULTORIA",
        "USINAGEM",
        "LOGÍSTICA",
        "TECNOLOGIA",
        "AGROPECUÁRIA",
        "FERRAGENS",
        "MÁQUINAS E EQUIPAMENTOS",
        "SEGURANÇA PATRIMONIAL",
        "TELECOMUNICAÇÕES",
        "GRÁFICA E EDITORA",
        "DISTRIBUIDORA DE BEBIDAS",
        "ANÁLISES LABORATORIAIS",
        "MANUTENÇÃO INDUSTRIAL",
        "INSTALAÇÕES ELÉTRICAS",
        "REFRIGERAÇÃO",
        "INSUMOS AGRÍCOLAS",
        "UNIFORMES E EPIS",
    };
    return names;
}

const std::vector<std::string> &DemoNames::departments()
{
    static const std::vector<std::string> names = {
        "ADMINISTRAÇÃO", "COMERCIAL",  "PRODUÇÃO",         "MANUTENÇÃO",
        "LOGÍSTICA",     "FINANCEIRO", "RECURSOS HUMANOS", "TECNOLOGIA DA INFORMAÇÃO",
        "QUALIDADE",     "COMPRAS",
    };
    return names;
}

const std::vector<std::string> &DemoNames::sites()
{
    static const std::vector<std::string> names
        = { "MATRIZ", "CAMPINAS", "RIBEIRÃO PRETO", "CONTAGEM" };
    return names;
}

const std::vector<DemoNames::AccountGroup> &DemoNames::accountGroups()
{
    static const std::vector<AccountGroup> groups = {
        { 1000,
          "DESPESAS ADMINISTRATIVAS",
          true,
          true,
          { "ALUGUÉIS E CONDOMÍNIOS", "ENERGIA ELÉTRICA", "ÁGUA E ESGOTO", "TELEFONIA E INTERNET",
            "MATERIAL DE ESCRITÓRIO", "SERVIÇOS DE LIMPEZA", "SEGURANÇA E VIGILÂNCIA",
            "CORREIOS E MALOTES", "SEGUROS EMPRESARIAIS", "HONORÁRIOS CONTÁBEIS" } },
        { 2000,
          "DESPESAS COMERCIAIS",
          true,
          true,
          { "FRETES SOBRE VENDAS", "COMISSÕES DE REPRESENTANTES", "PROPAGANDA E PUBLICIDADE",
            "BRINDES E AMOSTRAS", "VIAGENS E ESTADAS", "FEIRAS E EVENTOS", "DESPESAS COM VEÍCULOS",
            "PESQUISA DE MERCADO", "MATERIAL PROMOCIONAL", "SERVIÇOS DE ENTREGA" } },
        { 3000,
          "CUSTOS DE PRODUÇÃO",
          true,
          true,
          { "MATÉRIA-PRIMA", "EMBALAGENS", "MANUTENÇÃO DE MÁQUINAS", "ENERGIA INDUSTRIAL",
            "GÁS E VAPOR", "PEÇAS DE REPOSIÇÃO", "ANÁLISES DE QUALIDADE", "FRETES SOBRE COMPRAS",
            "SERVIÇOS DE TERCEIROS", "EQUIPAMENTOS DE PROTEÇÃO" } },
        { 4000,
          "INVESTIMENTOS",
          true,
          true,
          { "MÁQUINAS E EQUIPAMENTOS", "VEÍCULOS", "MÓVEIS E UTENSÍLIOS", "COMPUTADORES",
            "PROGRAMAS DE COMPUTADOR", "OBRAS E INSTALAÇÕES", "TERRENOS", "FERRAMENTAS",
            "BENFEITORIAS EM IMÓVEIS", "MARCAS E PATENTES" } },
        { 5000,
          "IMPOSTOS E TAXAS",
          false,
          false,
          { "ICMS A RECOLHER", "IPI A RECOLHER", "PIS A RECOLHER", "COFINS A RECOLHER",
            "ISS RETIDO", "IPTU", "IPVA E LICENCIAMENTO", "TAXAS MUNICIPAIS" } },
        { 6000,
          "AJUSTES CONTÁBEIS",
          false,
          false,
          { "PROVISÃO PARA FÉRIAS", "PROVISÃO PARA 13º SALÁRIO", "DEPRECIAÇÃO ACUMULADA",
            "AMORTIZAÇÃO", "VARIAÇÃO CAMBIAL", "PERDAS ESTIMADAS", "AJUSTE A VALOR PRESENTE",
            "RECLASSIFICAÇÕES" } },
    };
    return groups;
}

} // namespace erpdb
