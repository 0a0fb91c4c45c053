#pragma once

#include "module/ModuleExports.h"

#include <string>

namespace host {

// The report module loaded as the ERP loads it (dlopen), with its exports resolved; unloaded
// when the object goes (before the application object, since unloading destroys windows).
class ModuleLibrary
{
public:
    // The module's file, in the folder of the project's own libraries.
    static std::string defaultPath();

    explicit ModuleLibrary(const std::string &path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary &) = delete;
    ModuleLibrary &operator=(const ModuleLibrary &) = delete;

    DBSyncFunction DBSync = nullptr;
    ExReportFunction Ex_F_RTituloPagarObjetoCusto = nullptr;
    LibExitFunction LibExit = nullptr;
    RunReportFunction TalmoRunReport = nullptr;

private:
    void *m_handle = nullptr;
};

} // namespace host
