#include "host/ModuleLibrary.h"

#include "platform/core/Error.h"
#include "platform/core/LibraryFolder.h"

#include <dlfcn.h>

namespace host {

namespace {
template<class F>
F resolve(void *handle, const char *name)
{
    void *address = dlsym(handle, name);
    if (!address)
        throw platform::Error(std::string("the report module lacks the export ") + name);
    return reinterpret_cast<F>(address);
}
} // namespace

std::string ModuleLibrary::defaultPath()
{
    // The module sits beside the project's own libraries, in a build tree and once installed.
    // A full path, not a search through the program's run path: a loader interposed on dlopen
    // (AddressSanitizer's) searches its own run path instead of the program's.
    const std::string file = "libZ85160_KD17441.so";
    const std::string folder = platform::libraryFolder();
    return folder.empty() ? file : folder + "/" + file;
}

ModuleLibrary::ModuleLibrary(const std::string &path)
    : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        throw platform::Error("cannot load the report module: " + std::string(dlerror()));
    DBSync = resolve<DBSyncFunction>(m_handle, "DBSync");
    Ex_F_RTituloPagarObjetoCusto = resolve<ExReportFunction>(m_handle, "Ex_F_RTituloPagarObjetoCusto");
    LibExit = resolve<LibExitFunction>(m_handle, "LibExit");
    TalmoRunReport = resolve<RunReportFunction>(m_handle, "TalmoRunReport");
}

ModuleLibrary::~ModuleLibrary()
{
    dlclose(m_handle);
}

} // namespace host
