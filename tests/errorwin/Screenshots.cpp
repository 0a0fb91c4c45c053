// talmo_errorwin_screenshots [FOLDER]: pictures of the error window showing the ERP's wording
// of a database error, and of the accounting inconsistency window over three recorded
// inconsistencies, grabbed on the offscreen platform while each runs modally (default folder:
// the source tree's docs/screenshots).
#include "framework/error/TF_Erro.h"
#include "framework/inconsistency/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Error.h"
#include "platform/ui/ModuleApplication.h"

#include "support/erp/ErpFixture.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <cstdio>

namespace {

// Set in main() before the first window opens, as the timer's callback builds its paths from it.
QString g_folder;
// Paths written successfully. Their number decides the exit code.
QStringList g_saved;

// Grabs each modal window once, under its picture's name, then closes it.
void grabModalWindows(const QMap<QString, QString> &names)
{
    // Owned by the application, so it keeps running across both windows, and the application must
    // exist before this call.
    auto *timer = new QTimer(qApp);
    // The map is captured by copy because the caller passes a temporary, which is gone when the
    // timer fires.
    QObject::connect(timer, &QTimer::timeout, [names] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Windows that are not in the map are left open and untouched.
        if (!window || !names.contains(window->objectName()))
            return;
        const QString path = QDir(g_folder).filePath(names.value(window->objectName()));
        const bool saved = window->grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        if (saved)
            g_saved << path;
        // Closes the window even when saving failed, so that the Translate() call waiting on it
        // returns.
        window->reject();
    });
    // Fires inside the modal window's own event loop, so it has to be started before the call that
    // blocks.
    timer->start(50);
}

// Stages one inconsistency for company 1 with the database's current date. The window lists it
// only after an accounting error has been handled.
void pend(acceptance::ErpFixture &erp, int chave, const char *especie, const char *documento,
          const QString &descricao)
{
    erp.execute(QStringLiteral("insert into talmo_fis.inconsistencia_pendente (codigo_empresa, "
                               "data, chave, especie, documento, descricao_erro) values "
                               "(1, sysdate, :c, :esp, :doc, :descr)"),
                { acceptance::Bind::number(QStringLiteral("c"), chave),
                  acceptance::Bind::text(QStringLiteral("esp"), QString::fromUtf8(especie)),
                  acceptance::Bind::text(QStringLiteral("doc"), QString::fromUtf8(documento)),
                  acceptance::Bind::text(QStringLiteral("descr"), descricao) });
}

} // namespace

int main(int argc, char **argv)
{
    // An already chosen platform is respected. The variable is read when QApplication is built, so
    // it must be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before any widget exists, so that they all start with Brazilian formats.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                        : QStringLiteral(TALMO_SOURCE_DIR "/docs/screenshots");
    // Creates missing parent folders too, since saving a picture does not create any.
    QDir().mkpath(g_folder);

    acceptance::ErpFixture erp;
    erp.execute(QStringLiteral("BEGIN TALMO.PKG_TALMO.SET_EMPRESA(1); END;"));
    platform::ui::ModuleApplication module;
    auto *erro = module.createForm<framework::TF_Erro>();
    // Must precede both Translate() calls, because each blocks until this timer closes its window.
    grabModalWindows({ { QStringLiteral("F_Erro"), QStringLiteral("error-window.png") },
                       { QStringLiteral("F_ProcessarContabilizacaoInconsistencia"),
                         QStringLiteral("inconsistency-window.png") } });

    // Called directly instead of through an exception handler.
    erro->Translate(nullptr,
                    platform::Error("ORA-04031: unable to allocate 4096 bytes of "
                                    "shared memory"));
    // Three rows of different kinds, staged just before the accounting error that will list them.
    pend(erp, 101, "NF", "000123", QStringLiteral("Conta contábil do fornecedor não informada"));
    pend(erp, 102, "DUP", "000124", QStringLiteral("Centro de custo inativo"));
    pend(erp, 103, "CH", "004511", QStringLiteral("Histórico padrão inexistente"));
    erro->Translate(nullptr,
                    platform::Error("ORA-20500: CTB_ONLINE - lançamento não "
                                    "contabilizado"));
    // Succeeds only if both pictures were written, so a failed save or a window that never
    // appeared ends with 1.
    return g_saved.size() == 2 ? 0 : 1;
}
