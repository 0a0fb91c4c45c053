/*
 * Generates a repeatable set of ERP rows and passes each one to a DemoSink. The master data comes
 * first, because its steps collect the codes that the titles later draw from. Each title is then
 * written together with its cost shares, its payments and, where it applies, its conversion. The
 * steps share one seeded random generator, so adding, removing or reordering a draw changes the
 * data generated after it. Dates are handled as day numbers and become text through a table built
 * in the constructor.
 */
#include "erpdb/DemoData.h"

#include "erpdb/BitmapFile.h"
#include "erpdb/DemoNames.h"
#include "platform/db/values/Calendar.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace erpdb {

using platform::db::values::CivilDateTime;
using platform::db::values::DataType;
using platform::db::values::Value;

// Days count from 2025-01-01 (day 0, a Wednesday). Titles are issued on days 0 to 729
// (2025 and 2026); payments, settlements and conversions happen up to day 729; index
// quotes run to the end of 2027, so that a report dated today finds them.
namespace {

constexpr int IssueDays = 730;
constexpr int LastPaymentDay = 729;
// Three years of 365 days, 2025 to 2027, none of them a leap year.
constexpr int QuoteDays = 1095;
constexpr int FirstDayOffset = 60; // earliest day kept: an original due date before issue
// Covers days -60 to 1294. The latest due date is issue day 729 plus 120 days of term plus at most
// two days of weekend, day 851, well inside the table.
constexpr int DayCount = FirstDayOffset + QuoteDays + 200;
constexpr int SupplierCount = 200;

// The tables the demo data fills, with the columns it writes.
const DemoTable Empresa { "TALMO_FIS",
                          "EMPRESA",
                          { "CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO",
                            "CODIGO_EMPRESA_MATRIZ" } };
// Rows are passed as bare values, so the order of the columns here must match the order of the
// values in the matching write call.
const DemoTable UsuarioEmpresa { "TALMO", "USUARIO_EMPRESA", { "USUARIO", "CODIGO_EMPRESA" } };
const DemoTable Fornecedor { "TALMO_MAT", "FORNECEDOR", { "CODIGO_FORNECEDOR", "RAZAO_SOCIAL" } };
const DemoTable ObjetoCusto { "TALMO_GER",
                              "OBJETO_CUSTO",
                              { "CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO" } };
const DemoTable Empenho { "TALMO_GER",
                          "EMPENHO",
                          { "CODIGO_EMPENHO", "DESCRICAO", "ATIVO", "TIPO_EMPENHO_FINANCEIRO",
                            "CODIGO_GRUPO_EMPENHO" } };
const DemoTable EspecieTitulo { "TALMO_FIN",
                                "ESPECIE_TITULO",
                                { "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO" } };
const DemoTable EspecieTituloUsuario { "TALMO_FIN",
                                       "ESPECIE_TITULO_USUARIO",
                                       { "ID_ESPECIE_TITULO", "USUARIO" } };
const DemoTable Indice { "TALMO_FIN", "INDICE", { "CODIGO_INDICE", "DESCRICAO" } };
const DemoTable MovimentoIndice { "TALMO_FIN",
                                  "MOVIMENTO_INDICE",
                                  { "CODIGO_INDICE", "DATA", "VALOR" } };
const DemoTable TipoBaixa { "TALMO_FIN",
                            "TIPO_BAIXA",
                            { "CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO" } };
const DemoTable TituloPagar { "TALMO_FIN",
                              "TITULO_PAGAR",
                              { "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL",
                                "SEQUENCIAL_ESPECIE_TITULO", "NUMERO_TITULO", "CODIGO_FORNECEDOR",
                                "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL",
                                "DATA_CRIACAO", "DATA_BAIXA", "VALOR", "SITUACAO_APROVACAO",
                                "CODIGO_INDICE" } };
const DemoTable CustoTituloPagar { "TALMO_FIN",
                                   "CUSTO_TITULO_PAGAR",
                                   { "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO",
                                     "CODIGO_EMPENHO", "VALOR" } };
const DemoTable PagamentoTitulo { "TALMO_FIN",
                                  "PAGAMENTO_TITULO",
                                  { "SEQUENCIAL_TITULO_PAGAR", "DATA", "VALOR_LIQUIDO" } };
const DemoTable PagamentoFatura { "TALMO_FIN",
                                  "PAGAMENTO_FATURA",
                                  { "SEQUENCIAL_FATURA", "SEQUENCIAL_TITULO_PAGAR", "DATA",
                                    "VALOR_LIQUIDO", "CODIGO_TIPO_BAIXA" } };
const DemoTable ConversaoTituloPagar { "TALMO_FIN",
                                       "CONVERSAO_TITULO_PAGAR",
                                       { "SEQUENCIAL_CONVERSAO", "DATA" } };
const DemoTable ItemConversaoPagar { "TALMO_FIN",
                                     "ITEM_CONVERSAO_PAGAR",
                                     { "SEQUENCIAL_CONVERSAO", "SEQUENCIAL_TITULO_ORIGEM" } };

struct Company
{
    int code;
    const char *name;
    int head; // 0 for a head office
};

// The order of the head offices matters: title draws them by position with the weights 50, 30 and
// 20, so another head office needs another weight there.
const Company Companies[] = {
    { 1, "TALMO INDÚSTRIA DE ALIMENTOS LTDA", 0 },
    { 11, "TALMO ALIMENTOS - FILIAL CAMPINAS", 1 },
    { 12, "TALMO ALIMENTOS - FILIAL RIBEIRÃO PRETO", 1 },
    { 2, "TALMO DISTRIBUIDORA S.A.", 0 },
    { 21, "TALMO DISTRIBUIDORA - FILIAL CONTAGEM", 2 },
    { 3, "TALMO AGRONEGÓCIOS LTDA", 0 },
    { 31, "TALMO AGRO - FILIAL RIO VERDE", 3 },
    { 32, "TALMO AGRO - FILIAL SORRISO", 3 },
};

struct Kind
{
    const char *code;
    const char *description;
    int weight;
};

// A kind's position plus one is its SEQUENCIAL_ESPECIE_TITULO, in kinds as well as in title.
// Inserting or moving an entry renumbers the kinds and changes which ones the second user gets.
const Kind Kinds[] = {
    { "DP", "DUPLICATA", 30 },
    { "NF", "NOTA FISCAL", 25 },
    { "BOL", "BOLETO BANCÁRIO", 15 },
    { "REC", "RECIBO", 5 },
    { "FAT", "FATURA", 8 },
    { "CT", "CONTRATO", 5 },
    { "ALU", "ALUGUEL", 3 },
    { "IMP", "IMPOSTOS E TRIBUTOS", 5 },
    { "ADT", "ADIANTAMENTO A FORNECEDOR", 2 },
    { "FOL", "FOLHA DE PAGAMENTO", 2 },
};
constexpr int KindsOfSecondUser = 4; // CONSULTA may use DP, NF, BOL and REC

// Quotes in ten-thousandths, as a daily random walk: the change is drawn in hundredths of a
// percent between the two limits; walks that leave [low, high] turn back.
struct Index
{
    int code;
    const char *description;
    // In the unit of the quotes, so 61800 stands for 6.18.
    std::int64_t start, low, high;
    // Limits of -60 and 60 allow a daily change of up to 0.60 percent either way.
    int minChange, maxChange;
    bool businessDaysOnly;
};

// The first entry has equal limits and no change, so its quote stays at 1.
const Index Indexes[] = {
    { 1, "REAL", 10000, 10000, 10000, 0, 0, false },
    { 2, "DÓLAR COMERCIAL", 61800, 45000, 75000, -60, 60, true },
    { 3, "EURO", 64000, 50000, 80000, -60, 60, true },
    { 4, "IGP-M", 11503456, 10000000, 20000000, -2, 6, false },
    { 5, "IPCA", 71001200, 60000000, 90000000, 0, 3, false },
};

struct SettlementKind
{
    int code;
    const char *description;
    const char *type; // 'N': settled without money, which the report leaves out
    int weight;
};

// The weights add up to 100; the three kinds of type 'N' together take 20 of them.
const SettlementKind SettlementKinds[] = {
    { 1, "PAGAMENTO EM DINHEIRO", "F", 5 },       { 2, "PAGAMENTO VIA BANCO", "F", 40 },
    { 3, "PAGAMENTO ELETRÔNICO (PIX)", "F", 35 }, { 4, "COMPENSAÇÃO DE CRÉDITOS", "N", 10 },
    { 5, "DEVOLUÇÃO DE MERCADORIAS", "N", 5 },    { 6, "ABATIMENTO NEGOCIADO", "N", 5 },
};

// Days from issue to due date, before weekends are skipped; 0 means due on the day of issue.
const std::vector<int> PaymentTerms = { 0, 7, 14, 21, 28, 30, 35, 42, 45, 60, 90, 120 };

// Keeps the order of the table, so that an index drawn with these weights is also an index into
// the table.
template<typename T> std::vector<int> weightsOf(const T &items)
{
    std::vector<int> weights;
    for (const auto &item : items)
        weights.push_back(item.weight);
    return weights;
}

const std::vector<int> KindWeights = weightsOf(Kinds);
const std::vector<int> SettlementKindWeights = weightsOf(SettlementKinds);

// Monday is 0; day 0 is a Wednesday.
int weekday(int day)
{
    // Adding 2 makes day 0 a Wednesday. The second modulo corrects negative days: -60 gives -58 %
    // 7 = -2, then 5, a Saturday.
    return ((day + 2) % 7 + 7) % 7;
}

// Saturday moves on two days and Sunday one: day 3 becomes day 5. Public holidays are not
// considered.
int nextBusinessDay(int day)
{
    while (weekday(day) >= 5)
        ++day;
    return day;
}

Value number(double value)
{
    return Value::fromNumber(value);
}

// Amounts stay whole cents until this point, so splitting and adding them is exact; 12345 becomes
// 123.45.
Value amount(std::int64_t cents)
{
    return Value::fromNumber(double(cents) / 100.0);
}

Value text(const std::string &value)
{
    return Value::fromText(value);
}

// The arguments must match the pattern's conversions exactly, which is why callers cast 64-bit
// values to long long for %lld. Text beyond 95 characters would be cut; the longest pattern used
// here, the contract's, yields about 32.
std::string format(const char *pattern, auto... arguments)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, pattern, arguments...);
    return buffer;
}

} // namespace

// What has happened to a title up to the last payment day. Payments without a settledDay mean a
// partial payment or an advance, and the title stays open.
struct DemoData::Settlement
{
    // In date order; empty for an unpaid or converted title.
    std::vector<Payment> payments;
    // Chooses the table: the payments go to PAGAMENTO_FATURA when set, otherwise to
    // PAGAMENTO_TITULO.
    bool throughBill = false;
    int settledDay = -1; // DATA_BAIXA, or -1 while open
    bool converted = false; // settled by a conversion on settledDay
};

DemoData::DemoData(DemoSink &sink, Options options)
    : m_sink(sink)
    , m_options(options)
    , m_random(options.seed)
{
    const CivilDateTime first { 2025, 1, 1 };
    m_dayTexts.reserve(DayCount);
    // Entry i holds day i - 60, so a lookup must add FirstDayOffset to the day number.
    for (int i = 0; i < DayCount; ++i)
        m_dayTexts.push_back(toCanonical(addDays(first, i - FirstDayOffset)));
}

DemoData::~DemoData() = default;

// The day must lie between -60 and 1294, the range of the text table.
Value DemoData::day(int day) const
{
    return Value::fromDate(m_dayTexts[std::size_t(day + FirstDayOffset)]);
}

// The array behind an initializer list lives only until the calling statement ends, so the sink
// must use or copy the values before it returns.
void DemoData::write(const DemoTable &table, std::initializer_list<Value> row)
{
    m_sink.write(table, std::span<const Value>(row.begin(), row.size()));
}

// titles must run last: it draws from the companies, suppliers, cost objects, accounts and kind
// codes that the earlier steps collect. Those steps append to their lists without clearing them,
// so call this once per object.
void DemoData::generate(const Progress &progress)
{
    companies();
    suppliers();
    costObjects();
    accounts();
    kinds();
    indexes();
    settlementKinds();
    titles(progress);
}

void DemoData::companies()
{
    // Indexed by the code of the head office, so those codes must stay below the number of
    // companies, 8; slots that belong to no head office remain empty.
    m_localCompanies.resize(std::size(Companies));
    for (const Company &company : Companies) {
        write(Empresa,
              { number(company.code), text(company.name),
                Value::fromBlob(BitmapFile::companyLogo(company.code)),
                company.head ? number(company.head) : Value::null(DataType::Number) });
        // A head office counts as its own head and so appears among its local companies: slot 1
        // ends up with 1, 11 and 12.
        const int head = company.head ? company.head : company.code;
        if (!company.head)
            m_headCompanies.push_back(company.code);
        m_localCompanies[std::size_t(head)].push_back(company.code);

        write(UsuarioEmpresa, { text("TALMO"), number(company.code) });
        // The second user gets just the first group: companies 1, 11 and 12.
        if (head == 1)
            write(UsuarioEmpresa, { text("CONSULTA"), number(company.code) });
    }
}

void DemoData::suppliers()
{
    const auto &surnames = DemoNames::surnames();
    const auto &firstNames = DemoNames::firstNames();
    const auto &businesses = DemoNames::businesses();
    std::set<std::string> taken;
    // Each draw is its own statement: the order of evaluation inside one expression is not
    // fixed, and the same seed must give the same names everywhere.
    while (int(taken.size()) < SupplierCount) {
        const std::size_t pattern = m_random.weighted({ 30, 20, 15, 10, 10, 15 });
        const std::string &surname = m_random.pick(surnames);
        const std::string &business = m_random.pick(businesses);
        // Drawn for each pattern, even those that don't use it. Pattern 4 needs a first name here,
        // because the person's surnames are drawn separately.
        const std::string &other = m_random.pick(pattern == 4 ? firstNames : surnames);
        std::string name;
        switch (pattern) {
        case 0:
            name = surname + " " + business + " LTDA";
            break;
        case 1:
            name = business + " " + surname + " & FILHOS LTDA";
            break;
        case 2:
            name = surname + " & " + other + " " + business + " S.A.";
            break;
        case 3:
            name = "COMERCIAL " + surname + " DE " + business + " EIRELI";
            break;
        case 4: // a person
            name = other + " " + surname + " " + m_random.pick(surnames);
            break;
        default:
            name = business + " " + surname + " ME";
        }
        // A repeated name is drawn again without using up a number. Codes therefore run from 1 to
        // 200 without gaps, which title relies on when it draws a supplier by number. The name
        // lists must be able to yield 200 different names, or the loop would not end.
        if (!taken.insert(name).second)
            continue;
        ++m_supplierCount;
        write(Fornecedor, { number(m_supplierCount), text(name) });
    }
}

void DemoData::costObjects()
{
    int code = 0;
    for (const std::string &site : DemoNames::sites()) {
        for (const std::string &department : DemoNames::departments()) {
            ++code;
            const bool active = !m_random.percent(15);
            write(ObjetoCusto,
                  { number(code), text(department + " - " + site), number(active ? 1 : 0) });
            // Inactive objects are kept in this list too, so that a few cost shares can refer to
            // them.
            m_costObjects.push_back(code);
            if (active)
                m_activeCostObjects.push_back(code);
        }
    }
}

void DemoData::accounts()
{
    for (const DemoNames::AccountGroup &group : DemoNames::accountGroups()) {
        const Value financial = number(group.financial ? 1 : 0);
        // A summary account whose code is the group's: the filter screen takes a typed account
        // as the group of the accounts to leave out.
        if (group.hasOwnAccount)
            write(Empenho,
                  { number(group.code), text(group.description), number(1), financial,
                    Value::null(DataType::Number) });
        // Accounts are numbered upward from the group's code, so the codes of two groups must lie
        // further apart than the number of accounts in the lower one. The summary account enters
        // neither list, and titles are not charged to it.
        int code = group.code;
        for (const std::string &description : group.accounts) {
            ++code;
            // Unlike cost objects, inactive accounts are not kept apart: they are drawn for titles
            // like the others.
            const bool active = !m_random.percent(8);
            write(Empenho,
                  { number(code), text(description), number(active ? 1 : 0), financial,
                    number(group.code) });
            (group.financial ? m_financialAccounts : m_otherAccounts).push_back(code);
        }
    }
}

void DemoData::kinds()
{
    int sequence = 0;
    for (const Kind &kind : Kinds) {
        ++sequence;
        write(EspecieTitulo, { number(sequence), text(kind.code), text(kind.description) });
        // Position 0 holds the code of sequence 1; title looks it up by position and writes
        // position plus one.
        m_kindCodes.emplace_back(kind.code);
        write(EspecieTituloUsuario, { number(sequence), text("TALMO") });
        if (sequence <= KindsOfSecondUser)
            write(EspecieTituloUsuario, { number(sequence), text("CONSULTA") });
    }
}

void DemoData::indexes()
{
    for (const Index &index : Indexes) {
        write(Indice, { number(index.code), text(index.description) });
        std::int64_t quote = index.start;
        int direction = 1;
        for (int d = 0; d < QuoteDays; ++d) {
            // Weekends get no quote and use up no draw, so Monday's quote is one step away from
            // Friday's.
            if (index.businessDaysOnly && weekday(d) >= 5)
                continue;
            // Written before the step is taken, so day 0 carries the start value.
            write(MovimentoIndice, { number(index.code), day(d), number(double(quote) / 10000.0) });
            const std::int64_t change = m_random.between(index.minChange, index.maxChange);
            // The change is in hundredths of a percent: a quote of 61800 with a change of 50 moves
            // by 309 to 62109. The division drops fractions.
            std::int64_t next = quote + direction * quote * change / 10000;
            // A step that would leave the limits is not taken. The quote stays put for that step
            // and the sign of later changes is reversed, so an index that mostly rises begins to
            // fall.
            if (next < index.low || next > index.high) {
                direction = -direction;
                next = quote;
            }
            quote = next;
        }
    }
}

void DemoData::settlementKinds()
{
    for (const SettlementKind &kind : SettlementKinds)
        write(TipoBaixa, { number(kind.code), text(kind.description), text(kind.type) });
}

void DemoData::titles(const Progress &progress)
{
    const std::int64_t total = m_options.titles;
    // Aims at about 200 progress reports: 1000 titles report after every fifth. The minimum of 1
    // keeps the modulo below from dividing by zero when there are fewer than 200.
    const std::int64_t step = std::max<std::int64_t>(1, total / 200);
    for (std::int64_t sequence = 1; sequence <= total; ++sequence) {
        title(sequence);
        if (progress && (sequence % step == 0 || sequence == total))
            progress(sequence, total);
    }
    // The loop doesn't run without titles, so the caller gets its closing report here.
    if (progress && total == 0)
        progress(0, 0);
}

// Draws one title, decides how it was settled, then writes its row followed by the rows that refer
// to it. The order of the draws is part of the result for a given seed.
void DemoData::title(std::int64_t sequence)
{
    DemoRandom &r = m_random;
    const int company = m_headCompanies[r.weighted({ 50, 30, 20 })];
    const std::vector<int> &locals = m_localCompanies[std::size_t(company)];
    // The list includes the head office itself, so it receives more than half of its group's
    // titles.
    const int local = r.percent(50) ? company : r.pick(locals);
    const std::size_t kind = r.weighted(KindWeights);
    // A few suppliers get most of the titles.
    const int supplier = int(r.percent(50) ? r.between(1, 20) : r.between(1, m_supplierCount));

    const int issue = int(r.between(0, IssueDays - 1));
    const int createdDay = issue + int(r.between(0, 3));
    const int hour = int(r.between(7, 19));
    const int minute = int(r.between(0, 59));
    const int second = int(r.between(0, 59));
    // The term is counted from the issue day and then moved off the weekend, so even a term of 0
    // can fall due up to two days later.
    const int due = nextBusinessDay(issue + r.pick(PaymentTerms));
    // One title in ten was postponed: its original due date lies 5 to 30 days earlier, but not
    // before the issue.
    const int originalDue = r.percent(10) ? std::max(issue, due - int(r.between(5, 30))) : due;

    // Amounts in cents; a third of them in whole reais.
    static const std::int64_t low[] = { 5000, 50000, 500000, 5000000 };
    // Pairs with low by position: 50.00 to 499.99, then 500.00 to 4999.99, and so on up to
    // 250000.00.
    static const std::int64_t high[] = { 49999, 499999, 4999999, 25000000 };
    const std::size_t range = r.weighted({ 25, 40, 27, 8 });
    std::int64_t cents = r.between(low[range], high[range]);
    // Cuts the cents off: 123456 becomes 123400. The lower limits are whole amounts, so the value
    // stays within its range.
    if (r.percent(30))
        cents -= cents % 100;

    // From here on the name number means this string and hides the helper function, so the rows
    // below call Value::fromNumber directly.
    const std::string number = titleNumber(m_kindCodes[kind], issue);
    // The first five positions are the index codes 1 to 5; the sixth, 5 in 1000, leaves the title
    // without an index.
    const std::size_t index = r.weighted({ 850, 60, 30, 30, 25, 5 });
    static const char *const approvals[] = { "A", "N", "E", "R" };
    // Drawn independently of the settlement, so any approval state can occur with any payment
    // state.
    const char *approval = approvals[r.weighted({ 75, 14, 6, 5 })];
    // Decided before the title is written, because the title's row carries the settlement date.
    const Settlement paid = settlement(issue, due, cents);

    // The first 11 characters are the date and its separator; the drawn time of day replaces the
    // rest.
    const std::string created = m_dayTexts[std::size_t(createdDay + FirstDayOffset)].substr(0, 11)
        + format("%02d:%02d:%02d", hour, minute, second);
    write(TituloPagar,
          { Value::fromNumber(double(sequence)), Value::fromNumber(company),
            Value::fromNumber(local), Value::fromNumber(double(kind + 1)), text(number),
            Value::fromNumber(supplier), day(issue), day(due), day(originalDue),
            Value::fromDate(created),
            paid.settledDay >= 0 ? day(paid.settledDay) : Value::null(DataType::Date),
            amount(cents), text(approval),
            index < 5 ? Value::fromNumber(double(index + 1)) : Value::null(DataType::Number) });

    costSplit(sequence, cents);
    if (paid.throughBill) {
        for (const Payment &payment : paid.payments) {
            // Six payments in ten join the current bill, which may have been opened by an earlier
            // title. The check for 0 makes the first payment open bill 1.
            if (!r.percent(60) || m_bill == 0)
                ++m_bill;
            const int settlementKind = SettlementKinds[r.weighted(SettlementKindWeights)].code;
            write(PagamentoFatura,
                  { Value::fromNumber(double(m_bill)), Value::fromNumber(double(sequence)),
                    day(payment.day), amount(payment.cents), Value::fromNumber(settlementKind) });
        }
    } else {
        payments(sequence, paid.payments);
    }
    if (paid.converted) {
        // Titles converted on the same day may share one conversion.
        if (m_conversionDay != paid.settledDay || !r.percent(30)) {
            // Only the latest conversion can be shared, and only if it has the same date;
            // otherwise a new one is written before the item that refers to it.
            ++m_conversion;
            m_conversionDay = paid.settledDay;
            write(ConversaoTituloPagar,
                  { Value::fromNumber(double(m_conversion)), day(paid.settledDay) });
        }
        write(ItemConversaoPagar,
              { Value::fromNumber(double(m_conversion)), Value::fromNumber(double(sequence)) });
    }
}

// One draw from 0 to 99 picks the outcome. For a title due on day 500, 0 to 79 means paid in full,
// 80 to 94 paid in part, and 95 to 99 open, with one in ten of those converted.
DemoData::Settlement DemoData::settlement(int issue, int due, std::int64_t cents)
{
    DemoRandom &r = m_random;
    Settlement result;
    result.throughBill = r.percent(30);
    const int draw = int(r.between(0, 99));
    if (due > LastPaymentDay) {
        // Not yet due: now and then an advance.
        if (draw < 8) {
            // Between 10 and 80 percent of the value, paid at once; the title stays open.
            const std::int64_t advance = cents * r.between(10, 80) / 100;
            result.payments = spread(advance, 1, int(r.between(issue, LastPaymentDay)), issue);
        }
        return result;
    }
    // Titles due in the last 60 days or so are less often paid in full, which leaves more recent
    // ones open.
    const int paidInFull = due < LastPaymentDay - 60 ? 80 : 55;
    if (draw < paidInFull) {
        std::int64_t total = cents;
        const std::size_t adjustment = r.weighted({ 91, 5, 4 });
        // The title's own value is not changed: 100000 cents with a 3 percent discount is settled
        // by payments of 97000.
        if (adjustment == 1) // a discount: the title is settled for less
            total -= cents * r.between(1, 5) / 100;
        else if (adjustment == 2) // interest for paying late
            total += cents * r.between(1, 3) / 100;
        const int count = int(r.weighted({ 75, 18, 7 })) + 1;
        result.payments = spread(total, count, due + int(r.between(-5, 10)), issue);
        // spread returns at least one payment and keeps them in date order, so the last one
        // settles the title.
        result.settledDay = result.payments.back().day;
    } else if (draw < paidInFull + 15) {
        const int count = int(r.between(1, 2));
        const std::int64_t part = cents * r.between(10, 80) / 100;
        // settledDay keeps its -1: a part payment does not close the title.
        result.payments = spread(part, count, due + int(r.between(-10, 5)), issue);
    } else if (due <= LastPaymentDay - 30 && r.percent(10)) {
        // Renegotiated: converted into new titles, which settles this one.
        result.converted = true;
        // No payments are recorded for a converted title; settledDay alone closes it and also
        // dates the conversion.
        result.settledDay = std::min(LastPaymentDay, due + int(r.between(1, 30)));
    }
    return result;
}

// `count` payments summing to `total`, the first on `firstDay`, the others 5 to 25 days
// apart, never before the issue nor after the last payment day.
std::vector<DemoData::Payment> DemoData::spread(std::int64_t total, int count, int firstDay,
                                                int issue)
{
    // Too few cents for the count would produce payments of zero, so a single payment takes the
    // whole sum.
    if (total < count)
        count = 1;
    std::vector<Payment> result;
    // Needs an issue day no later than LastPaymentDay, which holds because issue days end at 729.
    int when = std::clamp(firstDay, issue, LastPaymentDay);
    const std::int64_t part = total / count;
    for (int i = 0; i < count; ++i) {
        // Near the end of the period several payments can fall on day 729; the dates still never
        // go backwards.
        if (i > 0)
            when = std::min(LastPaymentDay, when + int(m_random.between(5, 25)));
        // The last payment takes what the division left over: 10000 in three parts gives 3333,
        // 3333 and 3334.
        result.push_back({ when, i + 1 < count ? part : total - part * (count - 1) });
    }
    return result;
}

// No split (15 %), one split for the whole title (45 %, often without a value), or two or
// three shares that add up to the title's value.
void DemoData::costSplit(std::int64_t sequence, std::int64_t cents)
{
    DemoRandom &r = m_random;
    // The position drawn is the number of shares, 0 to 3.
    const int rows = int(r.weighted({ 15, 45, 25, 15 }));
    if (rows == 0)
        return;
    std::vector<std::int64_t> shares;
    bool withoutValue = false;
    if (rows == 1) {
        // Only a single share may lack a value, since it stands for the whole title; several
        // shares need theirs to show the split.
        withoutValue = r.percent(60);
        shares.push_back(cents);
    } else {
        std::int64_t left = cents;
        int percentLeft = 100;
        for (int i = 0; i + 1 < rows; ++i) {
            // Leaves at least 10 percent for each share still to come. With three shares the first
            // is at most 80; if it is 80, the second can only be 10 and the last gets 10.
            const int share = int(r.between(10, percentLeft - 10 * (rows - i - 1)));
            shares.push_back(cents * share / 100);
            left -= shares.back();
            percentLeft -= share;
        }
        // The last share takes the remainder, so rounding loses nothing: 9999 cents at 33 percent
        // gives 3299 and 6700.
        shares.push_back(left);
    }
    for (const std::int64_t share : shares) {
        Value costObject = Value::null(DataType::Number);
        // A missing cost object and a missing account are drawn separately, so a share may lack
        // either or both. One draw in twenty uses the full list, where inactive objects can turn
        // up.
        if (!r.percent(3))
            costObject = Value::fromNumber(r.percent(95) ? r.pick(m_activeCostObjects)
                                                         : r.pick(m_costObjects));
        Value account = Value::null(DataType::Number);
        if (!r.percent(2))
            account = Value::fromNumber(r.percent(90) ? r.pick(m_financialAccounts)
                                                      : r.pick(m_otherAccounts));
        write(CustoTituloPagar,
              { Value::fromNumber(double(sequence)), costObject, account,
                withoutValue ? Value::null(DataType::Number) : amount(share) });
    }
}

void DemoData::payments(std::int64_t sequence, const std::vector<Payment> &payments)
{
    for (const Payment &payment : payments)
        write(PagamentoTitulo,
              { Value::fromNumber(double(sequence)), day(payment.day), amount(payment.cents) });
}

// Title numbers as each kind of document carries them; contracts have long ones that wrap.
std::string DemoData::titleNumber(const std::string &kind, int issue)
{
    DemoRandom &r = m_random;
    const std::string &date = m_dayTexts[std::size_t(issue + FirstDayOffset)];
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    if (kind == "DP") {
        // Drawn in its own statement because the call below draws again, and the order in which
        // arguments are evaluated is not fixed.
        const auto document = r.between(1, 999999);
        return format("%06lld/%lld", static_cast<long long>(document),
                      static_cast<long long>(r.between(1, 6)));
    }
    if (kind == "NF")
        return format("NF-e %lld", static_cast<long long>(r.between(1000, 999999)));
    if (kind == "BOL")
        return format("%011lld", static_cast<long long>(r.between(10000000000, 99999999999)));
    if (kind == "CT") {
        const auto contract = r.between(1, 400);
        // Drawn before the parcel number, which it limits, giving texts such as CONTRATO 0037/2025
        // PARCELA 03/12.
        const auto parcels = r.between(2, 24);
        return format("CONTRATO %04lld/%d PARCELA %02lld/%02lld", static_cast<long long>(contract),
                      year, static_cast<long long>(r.between(1, parcels)),
                      static_cast<long long>(parcels));
    }
    // Built from the issue month alone, so rent titles issued in the same month share a number, as
    // payroll titles do below.
    if (kind == "ALU")
        return format("ALUGUEL %02d/%04d", month, year);
    if (kind == "IMP") {
        static const std::vector<int> revenueCodes = { 561, 2089, 2372, 5952, 8109 };
        // Padded to four digits, so 561 appears as 0561.
        return format("DARF %04d %02d/%04d", r.pick(revenueCodes), month, year);
    }
    if (kind == "FOL")
        return format("FOLHA %02d/%04d", month, year);
    // The remaining kinds, REC, FAT and ADT, use their code as a prefix, as in REC 000123; a kind
    // added to the table without a case above lands here too.
    return format("%s %06lld", kind.c_str(), static_cast<long long>(r.between(1, 999999)));
}

} // namespace erpdb
