#include "host/ReportCommand.h"

#include "host/HostSession.h"
#include "host/ModuleLibrary.h"
#include "host/SessionRows.h"
#include "host/UsageError.h"

#include <QApplication>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <map>

namespace host {

namespace {

// Reads a FILE* written by the module into a stream of the command.
class CapturedStream
{
public:
    CapturedStream()
        : m_file(open_memstream(&m_buffer, &m_size))
    {
    }
    ~CapturedStream()
    {
        if (m_file)
            std::fclose(m_file);
        std::free(m_buffer);
    }
    std::FILE *file() const { return m_file; }
    void copyTo(std::ostream &stream)
    {
        std::fflush(m_file);
        stream.write(m_buffer, std::streamsize(m_size));
    }

private:
    char *m_buffer = nullptr;
    std::size_t m_size = 0;
    std::FILE *m_file;
};

} // namespace

int ReportCommand::run(const std::vector<std::string> &arguments, CommandIo &io)
{
    std::map<std::string, std::string> host = {{"--user", HostSession::DefaultUser},
                                               {"--lang", "pt"},
                                               {"--company", "1"},
                                               {"--module", ModuleLibrary::defaultPath()}};
    std::vector<std::string> reportWords{"talmo"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        if (word == "--db" || host.count(word)) {
            if (i + 1 >= arguments.size())
                throw UsageError("talmo report: " + word + " needs a value");
            host[word] = arguments[++i];
        } else {
            reportWords.push_back(word);
        }
    }
    if (!host.count("--db"))
        throw UsageError("talmo report: --db FILE is required");
    const int language = languageNumber(host["--lang"]);
    if (language == 0)
        throw UsageError("talmo report: --lang takes pt, es or en");
    int company = 0;
    try {
        company = std::stoi(host["--company"]);
    } catch (const std::exception &) {
        throw UsageError("talmo report: --company needs a company code");
    }

    // A batch run needs no display: Qt's offscreen platform serves the module's objects.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/talmo-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
    int argc = 1;
    char name[] = "talmo";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);

    auto session = HostSession::open(host["--db"], host["--user"], company);
    writeSessionRows(*session, language, company);
    ModuleLibrary library(host["--module"]);
    library.DBSync(0, session.get(), 0);
    std::vector<const char *> words;
    for (std::size_t i = 1; i < reportWords.size(); ++i)
        words.push_back(reportWords[i].c_str());
    CapturedStream out, err;
    const int status = library.TalmoRunReport(int(words.size()), words.data(), out.file(),
                                              err.file());
    library.LibExit();
    out.copyTo(io.out);
    err.copyTo(io.err);
    return status;
}

} // namespace host
