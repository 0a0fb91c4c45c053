#include "module/Module.h"

#include "data/TDataModule_Library.h"
#include "framework/error/TF_Erro.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "platform/core/Error.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/session/Session.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/Window.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include <QCoreApplication>

namespace module {

namespace {

std::unique_ptr<Module> g_module;
// Why the main block did not complete; the exports raise it instead of running.
QString g_loadFailure;

const char *const releasedText = "O módulo de relatórios já foi liberado pelo sistema.";

// Clears a module-wide reference, then destroys the object it held.
template<class T>
void release(QPointer<T> &reference)
{
    T *object = reference.data();
    reference = nullptr;
    delete object;
}

} // namespace

Module::Module()
    : m_application(std::make_unique<platform::ui::ModuleApplication>())
{
}

Module::~Module() = default;

void Module::load() noexcept
{
    if (g_module || !QCoreApplication::instance())
        return;
    // The main block runs inside the host's dlopen: an exception leaving it would end the
    // host. A failure is kept instead, and every export raises it.
    try {
        std::unique_ptr<Module> module(new Module);
        module->runMainBlock();
        g_module = std::move(module);
    } catch (const std::exception &error) {
        g_loadFailure = QString::fromUtf8(error.what());
    } catch (...) {
        g_loadFailure = QStringLiteral("erro inesperado");
    }
}

void Module::runMainBlock()
{
    platform::ui::ModuleApplication &application = this->application();
    F_PesquisaGlobal = application.createForm<lookup::TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = application.createForm<lookup::TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = application.createForm<lookup::TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = application.createForm<lookup::TF_PesquisaGlobal5Report>();
    F_Erro = application.createForm<framework::TF_Erro>();
    DataModule_Library = application.createForm<data::TDataModule_Library>();
    // The lookups came before the data module: from now on they speak the session's language.
    platform::i18n::LanguageDispatcher &language = DataModule_Library->siLangDispatcher_Main;
    F_PesquisaGlobal5->siLang_Pesquisa->registerWith(&language);
    F_PesquisaGlobal5Report->siLang_Pesquisa->registerWith(&language);
    platform::formatSettings().shortDateFormat = "dd/mm/yyyy";
}

void Module::unload()
{
    // Windows can only be destroyed while the host's application exists; a host that exits
    // without unloading the library leaves them to the end of the process.
    if (QCoreApplication::instance())
        g_module.reset();
    else
        (void)g_module.release();
}

Module &Module::instance()
{
    if (g_module)
        return *g_module;
    if (!g_loadFailure.isEmpty())
        throw platform::Error(
            QStringLiteral("O módulo de relatórios não pôde ser iniciado: %1").arg(g_loadFailure)
                .toStdString());
    throw platform::Error("O módulo de relatórios foi carregado sem o programa principal.");
}

data::TDataModule_Library &Module::dataModule()
{
    if (!DataModule_Library)
        throw platform::Error(releasedText);
    return *DataModule_Library;
}

int languageNumber(const QString &parameter)
{
    bool ok = false;
    const int number = parameter.trimmed().toInt(&ok);
    return ok ? number : 1;
}

void Module::DBSync(void *handle)
{
    application().mainWindow();
    // From now on every error that escapes a handler of a module window is shown by F_Erro.
    application().setExceptionHandler([erro = F_Erro](const platform::Error &error) {
        if (erro)
            erro->Translate(nullptr, error);
        else // released by LibExit
            platform::ui::ModuleApplication::showDefault(QString::fromStdString(error.message()));
    });
    auto *session = static_cast<platform::db::session::Session *>(handle);
    platform::db::Database &database = dataModule().Database1;
    database.closeDataSets();
    database.setHandle(nullptr);
    database.setHandle(session);
    const QString parameters = dataModule().LeParametrosSessao();
    database.setHandle(nullptr);
    database.setParamsText(parameters);
    database.setHandle(session);
    dataModule().siLangDispatcher_Main.setActiveLanguage(platform::i18n::languageFromNumber(
        languageNumber(database.paramValue(QStringLiteral("LANGUAGE")))));
}

void Module::LibExit()
{
    // An open report window reaches the lookups and the database through the objects released
    // below: it closes first, as if its user had closed it. It stays until the unload.
    for (QObject *object : application().ownedObjects())
        if (auto *report = qobject_cast<reports::TF_RTituloPagarObjetoCusto *>(object))
            report->close();
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    release(F_Erro);
    release(DataModule_Library);
    platform::ui::ModuleApplication::flushDeferredDeletes();
}

void Module::showReport(bool modal)
{
    if (!F_PesquisaGlobal5)
        throw platform::Error(releasedText);
    auto *window = application().createForm<reports::TF_RTituloPagarObjetoCusto>(
        *F_PesquisaGlobal5);
    F_RTituloPagarObjetoCusto = window;
    ExibeRelatorio(window, modal, localClock);
}

} // namespace module
