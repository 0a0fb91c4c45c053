// The module loaded by a program that has no Qt application: loading does nothing and every
// export raises a clear error in Portuguese instead of ending the program.
#include "LoadedModule.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ModuleWithoutHost, EveryExportRaisesAClearError)
{
    LoadedModule library;
    const std::vector<std::pair<const char *, std::function<void()>>> exports = {
        { "DBSync", [&] { library.DBSync(0, nullptr, 0); } },
        { "Ex_F_RTituloPagarObjetoCusto", [&] { library.Ex_F_RTituloPagarObjetoCusto(0, 1); } },
        { "LibExit", [&] { library.LibExit(); } },
    };
    for (const auto &[name, call] : exports) {
        try {
            call();
            ADD_FAILURE() << name << " ran without a host application";
        } catch (const platform::Error &error) {
            EXPECT_EQ(error.message(),
                      "O módulo de relatórios foi carregado sem o programa principal.")
                << name;
        }
    }
}

} // namespace
