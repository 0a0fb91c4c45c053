// The report module library: its exported entry points and its main block.
#include "module/Module.h"
#include "module/ModuleExports.h"
#include "module/ReportBatch.h"

namespace {

// Runs the main block when the library is loaded and the finalisation when it is unloaded.
struct LibraryLifetime
{
    LibraryLifetime() { module::Module::load(); }
    ~LibraryLifetime() { module::Module::unload(); }
} g_lifetime;

} // namespace

extern "C" {

void DBSync(std::intptr_t, void *handle, std::intptr_t)
{
    module::Module::instance().DBSync(handle);
}

void Ex_F_RTituloPagarObjetoCusto(std::intptr_t, unsigned char modal)
{
    module::Module::instance().showReport(modal != 0);
}

void LibExit()
{
    module::Module::instance().LibExit();
}

int TalmoRunReport(int argc, const char *const *argv, std::FILE *out, std::FILE *err)
{
    return module::runReportBatch(argc, argv, out, err);
}
}
