#include "platform/core/LibraryFolder.h"

#include <dlfcn.h>

namespace platform {

std::string libraryFolder()
{
    // Asked of an address inside this library, the loader names this library's file.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void *>(&libraryFolder), &info) || !info.dli_fname)
        return {};
    const std::string file = info.dli_fname;
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

} // namespace platform
