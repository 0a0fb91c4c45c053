/*
 * Opens the module's shared library, looks up its four exports by name and keeps them as typed
 * function pointers. The pointers are valid only while the object lives. The destructor unloads
 * without calling LibExit, so a test calls that itself.
 */
#pragma once

#include "module/ModuleExports.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// The report module library loaded as the host loads it, and unloaded at the end of scope.
class LoadedModule
{
public:
    LoadedModule()
        : m_handle(dlopen(TALMO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle)
            throw std::runtime_error(dlerror());
        DBSync = symbol<DBSyncFunction>("DBSync");
        Ex_F_RTituloPagarObjetoCusto = symbol<ExReportFunction>("Ex_F_RTituloPagarObjetoCusto");
        LibExit = symbol<LibExitFunction>("LibExit");
        TalmoRunReport = symbol<RunReportFunction>("TalmoRunReport");
    }
    ~LoadedModule() { dlclose(m_handle); }
    // A copy would close the same handle a second time.
    LoadedModule(const LoadedModule &) = delete;
    LoadedModule &operator=(const LoadedModule &) = delete;

    DBSyncFunction DBSync;
    ExReportFunction Ex_F_RTituloPagarObjetoCusto;
    LibExitFunction LibExit;
    RunReportFunction TalmoRunReport;

private:
    template<class F>
    F symbol(const char *name)
    {
        void *address = dlsym(m_handle, name);
        if (!address)
            throw std::runtime_error(std::string("missing export ") + name);
        return reinterpret_cast<F>(address);
    }

    void *m_handle;
};
