#include "host/ReportCommand.h"

#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "host/HostedModule.h"
#include "host/SessionRows.h"
#include "host/UsageError.h"

#include <cstdio>
#include <map>

namespace host {

namespace {

// Where the module writes one of the command's streams: the process's own file when the
// stream is it, else a buffer copied into the stream afterwards.
class CapturedStream
{
public:
    explicit CapturedStream(std::FILE *direct)
        : m_direct(direct)
        , m_file(direct ? direct : open_memstream(&m_buffer, &m_size))
    {
    }
    ~CapturedStream()
    {
        if (!m_direct && m_file)
            std::fclose(m_file);
        std::free(m_buffer);
    }
    std::FILE *file() const { return m_file; }
    void copyTo(std::ostream &stream)
    {
        std::fflush(m_file);
        if (!m_direct)
            stream.write(m_buffer, std::streamsize(m_size));
    }

private:
    std::FILE *m_direct;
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
            // The company is the report's filter too, and the session's company as the
            // screen's company list starts on it.
            if (word == "--company") {
                reportWords.push_back(word);
                reportWords.push_back(host[word]);
            }
        } else {
            reportWords.push_back(word);
        }
    }
    if (!host.count("--db"))
        throw UsageError("talmo report: --db FILE|URI is required");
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
    HostApplication application(HostApplication::Display::Offscreen);
    HostedModule hosted({host["--db"], host["--user"], language, company, host["--module"]});
    std::vector<const char *> words;
    for (std::size_t i = 1; i < reportWords.size(); ++i)
        words.push_back(reportWords[i].c_str());
    io.out.flush();
    io.err.flush();
    CapturedStream out(io.outFile), err(io.errFile);
    const int status = hosted.library().TalmoRunReport(int(words.size()), words.data(),
                                                       out.file(), err.file());
    out.copyTo(io.out);
    err.copyTo(io.err);
    return status;
}

} // namespace host
