/*
 * Turns the report's command-line words into a filter and one output choice. A single pass looks
 * each word up in two tables, one of bare flags and one of options that take the next word; their
 * entries write straight into the options being built, after the small parsers have checked dates,
 * codes and the period letter. The first bad word ends the pass with a UsageError, so a caller
 * gets a whole request or none.
 */
#include "module/ReportOptions.h"

#include "platform/core/Error.h"

#include <functional>
#include <map>

namespace module {

namespace {

// Being noreturn, it lets the parsers below end on a call to it without returning a value.
[[noreturn]] void usage(const QString &message)
{
    throw UsageError(message.toStdString());
}

// Tries the year-first pattern, then the day-first one: 05/03/2026 is 5 March, while 31/02/2026
// fits neither and is refused.
QDate parseDate(const QString &option, const QString &text)
{
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    usage(QStringLiteral("%1 needs a date as YYYY-MM-DD or DD/MM/YYYY, not '%2'").arg(option, text));
}

// Reads through an integer so that "2,5", "1e3" and an empty word are refused; 0 passes. The
// double holds whole numbers exactly up to 2^53.
double parseCode(const QString &option, const QString &text)
{
    bool ok = false;
    const qlonglong code = text.toLongLong(&ok);
    if (!ok || code < 0)
        usage(QStringLiteral("%1 needs a code (a whole number), not '%2'").arg(option, text));
    return double(code);
}

int periodBasisItem(const QString &text)
{
    // The position in this list is the value stored, so the order matters: "e" is raised to "E"
    // and gives 1.
    static const QStringList letters{"B", "E", "V", "C"};
    const qsizetype item = letters.indexOf(text.toUpper());
    if (item < 0)
        usage(QStringLiteral("--period-basis takes B, E, V or C, not '%1'").arg(text));
    return int(item);
}

} // namespace

ReportOptions parseReportOptions(const QStringList &arguments, const QDate &today)
{
    ReportOptions options;
    reports::ReportFilter &filter = options.filter;
    // Set before any word is read, so that --base-date can replace it.
    filter.dataBase = today;
    bool outputChosen = false;
    // Refuses a second output even when it repeats the first, as in "--rows --rows".
    auto chooseOutput = [&](ReportOptions::Output output, const QString &path) {
        if (outputChosen)
            usage(QStringLiteral("choose one output: --rows, --pdf FILE or --xlsx FILE"));
        outputChosen = true;
        options.output = output;
        options.outputPath = path;
    };

    using Setter = std::function<void(const QString &option, const QString &value)>;
    // The entries capture this call's locals by reference, so the table must not outlive the call
    // or become static. A repeated option overwrites its earlier value, except --exclude-account,
    // which adds to the list, and the outputs, which are refused.
    const std::map<QString, Setter> withValue = {
        {"--company", [&](auto &o, auto &v) { filter.empresa = parseCode(o, v); }},
        {"--local-company", [&](auto &o, auto &v) { filter.empresaLocal = parseCode(o, v); }},
        {"--from", [&](auto &o, auto &v) { filter.dataInicial = parseDate(o, v); }},
        {"--to", [&](auto &o, auto &v) { filter.dataFinal = parseDate(o, v); }},
        {"--base-date", [&](auto &o, auto &v) { filter.dataBase = parseDate(o, v); }},
        {"--period-basis", [&](auto &, auto &v) { filter.periodBasis = periodBasisItem(v); }},
        {"--cost-object", [&](auto &o, auto &v) { filter.objetoCusto = parseCode(o, v); }},
        {"--account", [&](auto &o, auto &v) { filter.empenho = parseCode(o, v); }},
        {"--kind", [&](auto &, auto &v) { filter.especie = v; }},
        {"--index", [&](auto &, auto &v) { filter.indice = v; }},
        {"--supplier", [&](auto &o, auto &v) { filter.codigoFornecedor = parseCode(o, v); }},
        {"--exclude-account", [&](auto &, auto &v) { filter.contasDesconsideradas.append(v); }},
        {"--pdf", [&](auto &, auto &v) { chooseOutput(ReportOptions::Output::Pdf, v); }},
        {"--xlsx", [&](auto &, auto &v) { chooseOutput(ReportOptions::Output::Xlsx, v); }},
    };
    const std::map<QString, std::function<void()>> flags = {
        {"--no-pending", [&] { filter.pendentes = false; }},
        {"--no-settled", [&] { filter.liquidados = false; }},
        {"--no-titles", [&] { filter.exibirTitulos = false; }},
        {"--no-cost-objects", [&] { filter.exibirObjetosCusto = false; }},
        {"--rows", [&] { chooseOutput(ReportOptions::Output::Rows, {}); }},
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (auto flag = flags.find(word); flag != flags.end()) {
            flag->second();
        } else if (auto option = withValue.find(word); option != withValue.end()) {
            // Checked before the index moves, so the read below stays inside the list. With
            // "--company 5 --rows", the increment consumes "5" and the loop goes on at "--rows".
            if (i + 1 >= arguments.size())
                usage(QStringLiteral("%1 needs a value").arg(word));
            option->second(word, arguments[++i]);
        } else {
            usage(QStringLiteral("unknown report option '%1'").arg(word));
        }
    }
    // The output field already starts as Rows, so only this flag tells a chosen output from the
    // default.
    if (!outputChosen)
        usage(QStringLiteral("choose an output: --rows, --pdf FILE or --xlsx FILE"));
    return options;
}

} // namespace module
