/*
 * Runs a script of SQL statements in one session and writes each result set as CSV. The whole
 * script is read before the session is opened, then its statements run in order. The first failure
 * ends the run, so the COMMIT at the end is reached only when all have succeeded.
 */
#include "host/SqlCommand.h"

#include "erpdb/SqlScript.h"
#include "host/CommandLine.h"
#include "host/HostSession.h"
#include "host/ValueCsv.h"
#include "platform/core/Error.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace host {

using platform::db::session::Cursor;

namespace {

std::string readScript(const std::vector<std::string> &positional, std::istream &in)
{
    if (positional.empty() || positional.front() == "-")
        return std::string(std::istreambuf_iterator<char>(in), {});
    std::ifstream file(positional.front(), std::ios::binary);
    if (!file)
        throw platform::Error("cannot read " + positional.front() + ": " + std::strerror(errno));
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The column names go out first, even when no row follows. fields has one slot per column and is
// reused for every row.
void writeResult(Cursor &cursor, ValueCsv &csv)
{
    std::vector<std::string> fields;
    for (const auto &column : cursor.columns())
        fields.push_back(column.name);
    csv.writeRow(fields);
    while (cursor.next()) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i] = ValueCsv::text(cursor.value(int(i)));
        csv.writeRow(fields);
    }
}

} // namespace

int SqlCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    const CommandLine line("talmo sql", arguments, { { "db" }, { "user" } }, 1);
    const std::string path = line.required("db", "FILE|URI");
    const std::string user = line.value("user").value_or(HostSession::DefaultUser);
    if (user.empty())
        line.fail("--user needs a name");
    const std::string script = readScript(line.positional(), io.in);

    const auto session = HostSession::open(path, user, Company);
    ValueCsv csv(io.out);
    bool firstResult = true;
    for (const erpdb::ScriptStatement &statement : erpdb::scriptStatements(script)) {
        try {
            // A fault found while splitting the script is raised only at its statement's turn,
            // after the ones before it have run.
            if (!statement.error.empty())
                throw platform::Error(statement.error);
            const std::unique_ptr<Cursor> cursor = session->execute(statement.text);
            // No columns means no result set, so nothing is written.
            if (cursor->columns().empty())
                continue;
            // A blank line separates results; none comes before the first or after the last.
            if (!firstResult)
                io.out << '\n';
            firstResult = false;
            writeResult(*cursor, csv);
        } catch (const platform::Error &error) {
            // Rows already written go out before the error is reported.
            io.out.flush();
            throw platform::Error("line " + std::to_string(statement.line) + ": " + error.what());
        }
    }
    session->execute("COMMIT");
    return 0;
}

} // namespace host
