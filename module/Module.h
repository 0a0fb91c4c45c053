#pragma once

#include "module/ExibeRelatorio.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace platform::ui {
class ModuleApplication;
class Window;
}
namespace data {
class TDataModule_Library;
}
namespace framework {
class TF_Erro;
}
namespace lookup {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
}

namespace module {

// The library's load-time state: the module application object and the module-wide
// references, created by the main block in a fixed order and released by LibExit in the same
// order.
class Module
{
public:
    // Runs the main block once when the library is loaded (a host application must exist).
    // Never throws: a failure is kept, and instance() raises it to the exports' callers.
    static void load() noexcept;
    // The library's finalisation: destroys the application object and what it still owns.
    static void unload();
    static Module &instance(); // throws when the main block did not run or failed

    platform::ui::ModuleApplication &application() { return *m_application; }
    data::TDataModule_Library &dataModule();

    void DBSync(void *handle);
    void LibExit();
    // Creates a report window and shows it (ExibeRelatorio).
    void showReport(bool modal);

    // Module-wide references, in creation (and release) order.
    QPointer<lookup::TF_PesquisaGlobal> F_PesquisaGlobal;
    QPointer<lookup::TF_PesquisaGlobal2> F_PesquisaGlobal2;
    QPointer<lookup::TF_PesquisaGlobal5> F_PesquisaGlobal5;
    QPointer<lookup::TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
    QPointer<framework::TF_Erro> F_Erro;
    QPointer<data::TDataModule_Library> DataModule_Library;
    QPointer<platform::ui::Window> F_RTituloPagarObjetoCusto;

    // The local clock the report's clock check reads (tests set their own).
    LocalClock localClock = systemClock;

private:
    Module();
    ~Module();
    // Creates the module-wide windows and the data module in their order; sets the date format.
    void runMainBlock();

    std::unique_ptr<platform::ui::ModuleApplication> m_application;
    friend struct std::default_delete<Module>;
};

// The language number of a "LANGUAGE" parameter: 1 when missing, empty or not an integer.
int languageNumber(const QString &parameter);

} // namespace module
