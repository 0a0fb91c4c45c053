// talmo_preview_screenshot [FILE]: a picture of the preview window showing the first page of
// a small list of titles, at the window's designed size, grabbed on the offscreen platform
// (default file: the source tree's docs/screenshots/preview.png).
#include "framework/preview/TF_Preview.h"
#include "platform/ui/ModuleApplication.h"

#include "preview/SampleReport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    const QString file = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QStringLiteral(TALMO_SOURCE_DIR "/docs/screenshots/preview.png");
    QDir().mkpath(QFileInfo(file).absolutePath());

    platform::ui::ModuleApplication module;
    previewtest::SampleReport sample(260);
    auto *preview = module.createForm<framework::TF_Preview>();
    bool saved = false;
    QTimer::singleShot(0, preview, [&] {
        QTest::qWaitForWindowActive(preview);
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(979, 692);
        QApplication::processEvents();
        saved = preview->grab().save(file);
        preview->close();
    });
    preview->Execute(sample.report);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved ? 0 : 1;
}
