#include "host/ModuleLibrary.h"

#include "platform/core/Error.h"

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
    // A bare file name: dlopen searches the program's run path, which names the build's lib
    // folder in a build tree and the package's private library folder once installed.
    return "libZ85160_KD17441.so";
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
