// talmo_filter_screenshot [FILE]: a picture of the filter screen filled with a request over the
// fixture database, grabbed on the offscreen platform (default: the source tree's
// docs/screenshots/filter-screen.png), and one of the preview that "&Visualiza" opens for it
// (filter-preview.png beside it).
#include "data/TDataModule_Library.h"
#include "framework/NumEdit.h"
#include "framework/preview/TF_Preview.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ModuleApplication.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include "support/erp/ErpFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication qtApp(argc, argv);
    const QString path = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QStringLiteral(TALMO_SOURCE_DIR "/docs/screenshots/filter-screen.png");

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    app.createForm<data::TDataModule_Library>();
    auto *lookup = app.createForm<lookup::TF_PesquisaGlobal5>();
    auto *window = app.createForm<reports::TF_RTituloPagarObjetoCusto>(*lookup);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "the window never became active\n");

    // A request as a user types it: June 2026, cost object 10, kind DP, supplier 1, two
    // accounts left out; every code field left with Tab so its description shows.
    const auto type = [](QWidget *field, const QString &text) {
        field->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    };
    type(window->AdrockDateTimeEdit1, QStringLiteral("01062026"));
    type(window->AdrockDateTimeEdit2, QStringLiteral("30062026"));
    type(window->NumEdit2, QStringLiteral("10"));
    type(window->NumEdit1, QStringLiteral("100"));
    type(window->edEspecie, QStringLiteral("DP"));
    type(window->edIndice, QStringLiteral("2"));
    type(window->nedtFornecedor, QStringLiteral("1"));
    window->memDesconsideraContas->setLines({ QStringLiteral("200"), QStringLiteral("500") });
    window->AdrockDateTimeEdit3->setDate(QDate(2026, 6, 30));
    window->DBLookupComboBox2->setFocus();
    QCoreApplication::processEvents();

    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));

    // The preview at its designed size, once its first page has painted.
    const QString previewPath
        = QFileInfo(path).dir().filePath(QStringLiteral("filter-preview.png"));
    bool previewSaved = false;
    QTimer poll;
    poll.setInterval(100);
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<framework::TF_Preview *>(QApplication::activeModalWidget());
        if (!preview || ++ticks < 5)
            return;
        poll.stop();
        preview->showNormal();
        preview->resize(979, 692);
        QCoreApplication::processEvents();
        previewSaved = preview->grab().save(previewPath);
        preview->close();
    });
    poll.start();
    window->B_Visualiza->click();
    std::printf("%s %s\n", previewSaved ? "wrote" : "FAILED", qPrintable(previewPath));
    return saved && previewSaved ? 0 : 1;
}
