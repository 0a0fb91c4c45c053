#include "host/MainJobCommand.h"

#include "erpdb/CreateDatabase.h"
#include "host/CommandLine.h"
#include "host/HostSession.h"
#include "host/SessionRows.h"
#include "host/TerminalProgress.h"
#include "platform/db/engine/Session.h"

#include <cstdlib>
#include <filesystem>

namespace host {

namespace {

// What the database holds, one line a subject.
void describe(platform::db::engine::Session &session, std::ostream &out)
{
    struct Subject
    {
        const char *label;
        const char *sql;
    };
    const Subject subjects[] = {
        {"companies", "select count(*) from talmo_fis.empresa"},
        {"suppliers", "select count(*) from talmo_mat.fornecedor"},
        {"cost objects", "select count(*) from talmo_ger.objeto_custo"},
        {"accounts", "select count(*) from talmo_ger.empenho"},
        {"title kinds", "select count(*) from talmo_fin.especie_titulo"},
        {"indexes", "select count(*) from talmo_fin.indice"},
        {"payable titles", "select count(*) from talmo_fin.titulo_pagar"},
        {"payments on titles", "select count(*) from talmo_fin.pagamento_titulo"},
        {"payments through bills", "select count(*) from talmo_fin.pagamento_fatura"},
    };
    for (const Subject &subject : subjects) {
        auto cursor = session.execute(subject.sql);
        cursor->next();
        out << "  " << subject.label << ": " << std::int64_t(cursor->value(0).number) << '\n';
    }
    auto span = session.execute("select to_char(min(data_emissao), 'DD/MM/YYYY'), "
                                "to_char(max(data_emissao), 'DD/MM/YYYY') "
                                "from talmo_fin.titulo_pagar");
    if (span->next() && !span->isNull(0))
        out << "  titles issued from " << span->value(0).text << " to " << span->value(1).text
            << '\n';
}

} // namespace

std::string MainJobCommand::defaultDatabasePath()
{
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    const std::string base = dataHome && *dataHome ? dataHome
                                                   : std::string(home ? home : ".") + "/.local/share";
    return base + "/talmo/demo.db";
}

int MainJobCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    const CommandLine line("talmo", arguments,
                           {{"db"}, {"user"}, {"lang"}, {"company"}}, 0);
    const std::string path = line.value("db").value_or(defaultDatabasePath());
    const std::string user = line.value("user").value_or(HostSession::DefaultUser);
    const int language = languageNumber(line.value("lang").value_or("pt"));
    if (language == 0)
        line.fail("--lang takes pt, es or en");
    const int company = int(line.integer("company", 1, 0, 999999));

    if (!line.has("db") && !std::filesystem::exists(path)) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        io.err << "talmo: creating the demo database " << path << '\n';
        TerminalProgress progress(io.err, io.errIsTerminal, "talmo: demo titles");
        erpdb::DatabaseSetup setup;
        setup.demo = erpdb::DemoData::Options{};
        setup.progress = [&](std::int64_t done, std::int64_t total) { progress.update(done, total); };
        erpdb::createDatabase(path, setup);
        progress.finish();
    }
    auto session = HostSession::open(path, user, company);
    writeSessionRows(*session, language, company);
    io.out << "Database " << path << ", session of " << session->user() << ", company "
           << company << ":\n";
    describe(*session, io.out);
    io.out << "Run the report with: talmo report --db " << path
           << " --from DD/MM/YYYY --to DD/MM/YYYY --rows\n";
    return 0;
}

} // namespace host
