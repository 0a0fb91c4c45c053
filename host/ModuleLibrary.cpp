#include "host/ModuleLibrary.h"

#include "platform/core/Error.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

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
    char executable[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    std::string folder = length > 0 ? std::string(executable, std::size_t(length)) : ".";
    folder = folder.substr(0, folder.find_last_of('/'));
    return folder + "/../lib/libZ85160_KD17441.so";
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
