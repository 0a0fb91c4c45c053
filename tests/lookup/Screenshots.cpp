// talmo_screenshots [FOLDER]: pictures of the four lookup dialogs and of a consultation
// window over the fixture database, grabbed on the offscreen platform (default folder: the
// source tree's docs/screenshots).
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "framework/SampleConsultWindow.h"
#include "support/erp/ErpFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString g_folder;

bool save(QWidget *window, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// Grabs the dialog once its modal run shows it, after the user's steps, then cancels it. The
// picture is named after the dialog unless a name is given.
bool grabWhileOpen(QDialog *dialog, const std::function<void()> &steps,
                   const std::function<void()> &open, const QString &name = {})
{
    bool saved = false;
    QTimer::singleShot(0, dialog, [&] {
        steps();
        saved = save(dialog, name.isEmpty() ? dialog->objectName() : name);
        dialog->reject();
    });
    open();
    return saved;
}

QString reportText(const char *name)
{
    return acceptance::ErpFixture::sourceText(
        QStringLiteral("reports/payables_by_cost_object/sql/%1.sql").arg(name));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                        : QStringLiteral(TALMO_SOURCE_DIR "/docs/screenshots");
    QDir().mkpath(g_folder);

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication module;
    bool ok = true;

    auto *five = module.createForm<lookup::TF_PesquisaGlobal5>();
    five->Word_Search->setText(QStringLiteral("a"));
    ok &= grabWhileOpen(
        five, [] {},
        [&] {
            five->Open(reportText("lookup_suppliers"), 1, 2, 3, lookup::pgWordSearch,
                       QStringLiteral("Razão Social"));
        });

    // Multiple selection over cost objects with their active flag: both states shown (the
    // inactive row in red), the first and last rows ticked, the focus on the second.
    auto *multi = module.createForm<lookup::TF_PesquisaGlobal5Report>();
    ok &= grabWhileOpen(
        multi,
        [multi] {
            multi->chkInativos->click();
            multi->b_SelecionarTodos->click();
            multi->Query->setCurrentRow(1);
            multi->Query->edit();
            multi->Query->fieldByName(QStringLiteral("SEL")).setAsString(QStringLiteral("0"));
            multi->Query->post();
        },
        [multi] {
            multi->parametrosPesquisa.Sql = QStringLiteral(
                "SELECT 0 SEL, codigo_objeto_custo \"Código\", descricao \"Descrição\", ativo "
                "FROM talmo_ger.objeto_custo");
            multi->parametrosPesquisa.utilizaMultiplasSelecao = true;
            multi->Open();
        },
        QStringLiteral("lookup-multi"));

    auto *two = module.createForm<lookup::TF_PesquisaGlobal2>();
    ok &= grabWhileOpen(
        two, [] {},
        [&] { two->Open(reportText("lookup_accounts"), 2, 1, 1, lookup::pgWordSearch); });

    auto *oldest = module.createForm<lookup::TF_PesquisaGlobal>();
    oldest->Query->sql().setText(
        QStringLiteral("select descricao \"Descrição\", codigo_objeto_custo \"Código\"\n"
                       "  from talmo_ger.objeto_custo\n where upper(descricao) like :WordSearch"));
    oldest->ResultField = 2;
    oldest->WordSearch = true;
    ok &= grabWhileOpen(
        oldest, [] {}, [&] { oldest->Open(); });

    SampleConsultWindow consult;
    consult.Q_Consulta->open();
    consult.show();
    ok &= save(&consult, consult.objectName());
    return ok ? 0 : 1;
}
