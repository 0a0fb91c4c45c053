/*
 * Drives the export dialog TF_RelatorioExportar with key and mouse events and checks the files it
 * leaves, the messages it shows and where the focus goes. The fixture gives the window a
 * one-record query for Excel and a one-label report for PDF, and collects in errors what reaches
 * the application's exception handler. A test fills the controls through typePath and
 * chooseFormat, puts a MessageBoxWatcher in place and then calls save(), which runs the whole
 * export. The last test does without the fixture and lets exportar_relatorio show and release the
 * dialog itself.
 */
#include "framework/export/ExportServices.h"
#include "framework/export/TF_RelatorioExportar.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/report/Label.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "export/XlsxReader.h"
#include "support/QtPrinters.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/ShownWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using framework::TF_RelatorioExportar;

namespace {

// Types into a control, accented letters included.
void type(QWidget *control, const QString &text)
{
    // Characters below 128 go as ordinary key clicks. Others have no plain key code here, so they
    // are sent as the text of an unknown key: ó is 243 and takes the second branch.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class RelatorioExportarTest : public testing::Test
{
protected:
    RelatorioExportarTest()
        : rows({ QStringLiteral("NOME") }, { { QStringLiteral("Título") } })
    {
        // Keeps the messages of errors that reach the application, so a test can require that
        // there were none.
        app.setExceptionHandler(
            [this](const platform::Error &e) { errors << QString::fromStdString(e.message()); });
        query.sql().setText(QStringLiteral("select 'Fornecedor' nome, 10.5 valor from dual"));
        query.open();
        report.setPipeline(&rows);
        report.detail().setHeight(5);
        report.detail().add<platform::report::Label>(QStringLiteral("nome"))->setCaption("Nome");

        window = std::make_unique<TF_RelatorioExportar>();
        // Query and report must be set before a save, as the dialog exports what these two point
        // to.
        window->Q_Registro = &query;
        window->ppRelatorio = &report;
        // A native dialog would not be made of Qt widgets, and the test could not find its file
        // name field.
        window->SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        // Makes a bare name typed in the save dialog land in the temporary folder.
        window->SaveDialog1->setDirectory(dir.path());
        // The tests check keyboard focus, which needs an active window.
        showActive(window.get());
    }

    QString inDir(const QString &name) const { return QDir(dir.path()).filePath(name); }
    void typePath(const QString &path)
    {
        window->caminho->setFocus(Qt::TabFocusReason);
        type(window->caminho, path);
    }
    // Selects the present text first, so the typed format replaces it. Typing goes to the edit
    // part of the combo box, which lets a test enter a text that is not in the list.
    void chooseFormat(const QString &format)
    {
        window->cxComboFormaExportar->setFocus(Qt::TabFocusReason);
        window->cxComboFormaExportar->lineEdit()->selectAll();
        type(window->cxComboFormaExportar->lineEdit(), format);
    }
    // The click is handled before mouseClick returns, message boxes included. A MessageBoxWatcher
    // created after this call would come too late.
    void save() { QTest::mouseClick(window->B_Localiza, Qt::LeftButton); }
    // Takes plain files only, without folders, in name order, so that the result can be compared
    // with a list of names.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files); }

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    QStringList errors;
    QTemporaryDir dir;
    platform::db::Query query;
    // Declared before the report, which points to it, so it is destroyed after the report.
    platform::report::MemoryPipeline rows;
    platform::report::Report report;
    // The last member, so the window is destroyed first, while the query, the report and the
    // application it uses still exist.
    std::unique_ptr<TF_RelatorioExportar> window;
};

TEST_F(RelatorioExportarTest, LayoutOffersExcelOrPdfAndAPath)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Exportar"));
    EXPECT_EQ(window->B_Localiza->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(window->B_Localiza->hint(), QStringLiteral("Salvar"));
    EXPECT_FALSE(window->b_detalhe->isVisible());
    EXPECT_FALSE(window->b_imprime->isVisible());
    EXPECT_TRUE(window->B_Sair->isVisible());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Formato"));
    EXPECT_EQ(window->Label11->text(), QStringLiteral("Caminho"));
    ASSERT_EQ(window->cxComboFormaExportar->count(), 2);
    EXPECT_EQ(window->cxComboFormaExportar->itemText(0), QStringLiteral("Excel"));
    EXPECT_EQ(window->cxComboFormaExportar->itemText(1), QStringLiteral("PDF"));
    EXPECT_EQ(window->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    EXPECT_TRUE(window->caminho->text().isEmpty());
    EXPECT_EQ(window->caminho->geometry(), QRect(75, 104, 331, 21));
    EXPECT_EQ(window->b_arquivo->geometry(), QRect(412, 103, 20, 22));
    // This suffix completes a name entered in the save dialog; it has no effect on a path typed
    // straight into the field.
    EXPECT_EQ(window->SaveDialog1->defaultSuffix(), QStringLiteral("xlsx"));
}

TEST_F(RelatorioExportarTest, AnEmptyPathIsRefusedAndTheFocusGoesBackToIt)
{
    // Puts the focus elsewhere first, so that finding it in the path field afterwards proves that
    // the refusal moved it.
    window->cxComboFormaExportar->setFocus(Qt::TabFocusReason);
    MessageBoxWatcher user;
    save();

    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen()[0].text,
              QStringLiteral("Não foi informado o caminho para salvar o "
                             "arquivo. Por favor, verifique!"));
    EXPECT_EQ(user.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(window->focusWidget(), window->caminho);
    EXPECT_TRUE(filesInDir().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RelatorioExportarTest, TheFileButtonAddsXlsxToANameTypedWithoutExtension)
{
    bool typed = false;
    // The click on b_arquivo does not return until the save dialog closes, so the user's part is
    // queued beforehand. The zero timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, window.get(), [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the save dialog is not showing";
        // The user types a name without extension into the file name field and confirms.
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (fileName) {
            QTest::keyClicks(fileName, QStringLiteral("relatorio"));
            QTest::keyClick(fileName, Qt::Key_Return);
            typed = true;
        }
        // If Return did not close the dialog, reject it; otherwise the click below would never
        // return.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(window->b_arquivo, Qt::LeftButton);
    // An ASSERT in the lambda ends only the lambda, and a field that is not found leaves typed
    // false. This stops the test in both cases.
    ASSERT_TRUE(typed);
    // The name typed was relatorio; the dialog's default suffix made it relatorio.xlsx.
    EXPECT_EQ(window->caminho->text(), inDir(QStringLiteral("relatorio.xlsx")));

    MessageBoxWatcher user(QStringLiteral("&No"));
    save();
    EXPECT_EQ(filesInDir(), QStringList { "relatorio.xlsx" });
    EXPECT_EQ(exporttest::readXlsx(inDir(QStringLiteral("relatorio.xlsx"))).rowTexts(0),
              (QStringList { "NOME", "VALOR" }));
    EXPECT_TRUE(query.eof()) << "the export leaves the query after its last record";
}

TEST_F(RelatorioExportarTest, ExcelWritesToThePathAsTyped)
{
    // This path does not pass through the save dialog, so no suffix is added and the file must be
    // called sem_extensao exactly.
    typePath(inDir(QStringLiteral("sem_extensao")));
    MessageBoxWatcher user(QStringLiteral("&No"));
    save();

    EXPECT_EQ(filesInDir(), QStringList { "sem_extensao" });
    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen()[0].caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_TRUE(window->isVisible()) << "the dialog stays open after a save";
}

TEST_F(RelatorioExportarTest, PdfAppendsPdfToThePath)
{
    // The suffix is added whatever the name ends in: an extension is neither replaced nor
    // recognised, so saida.pdf becomes saida.pdf.pdf.
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        { "saida", "saida.pdf" },
        { "saida.xlsx", "saida.xlsx.pdf" },
        { "saida.pdf", "saida.pdf.pdf" },
    };
    chooseFormat(QStringLiteral("PDF"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The dialog stays open between cases and its path field keeps the last path, so it is
        // emptied before the next one is typed.
        window->caminho->clear();
        typePath(inDir(QString::fromLatin1(c.typed)));
        MessageBoxWatcher user(QStringLiteral("&Yes"));
        save();
        EXPECT_TRUE(QFile::exists(inDir(QString::fromLatin1(c.written))));
        ASSERT_FALSE(user.seen().isEmpty());
        // Looks at the last message, so the check holds even if a question came before it.
        EXPECT_EQ(user.seen().last().text, QStringLiteral("Relatório exportado com sucesso"));
    }
    EXPECT_FALSE(QFile::exists(inDir(QStringLiteral("saida"))));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RelatorioExportarTest, AnyFormatTextButExcelMeansPdf)
{
    // Planilha is not in the list. Only the text Excel selects the sheet; anything else falls to
    // PDF, suffix included.
    chooseFormat(QStringLiteral("Planilha"));
    typePath(inDir(QStringLiteral("saida")));
    MessageBoxWatcher user;
    save();

    EXPECT_EQ(filesInDir(), QStringList { "saida.pdf" });
}

TEST_F(RelatorioExportarTest, NoAtTheOverwriteQuestionLeavesTheFileUntouched)
{
    QFile old(inDir(QStringLiteral("saida.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    // Closes the file so that its content is on disk and the same object can be reopened for
    // reading below.
    old.close();
    chooseFormat(QStringLiteral("PDF"));
    // The path typed is saida while the file there is saida.pdf, so the question appears only if
    // existence is tested after the suffix is added.
    typePath(inDir(QStringLiteral("saida")));
    MessageBoxWatcher user(QStringLiteral("&No"));
    save();

    // One message: after a No, no success message follows.
    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_TRUE(user.seen()[0].text.startsWith(QStringLiteral("O Arquivo informado já existe.")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content"));
}

TEST_F(RelatorioExportarTest, EnterInThePathMovesOnWithoutSaving)
{
    typePath(inDir(QStringLiteral("saida")));
    MessageBoxWatcher user;
    QTest::keyClick(window->caminho, Qt::Key_Return);

    // Return acts as a move to another control. The two checks below show that it did not press
    // the save button as well.
    EXPECT_NE(QApplication::focusWidget(), window->caminho);
    EXPECT_TRUE(user.seen().isEmpty());
    EXPECT_TRUE(filesInDir().isEmpty());
}

TEST_F(RelatorioExportarTest, EachShowStartsAtExcel)
{
    chooseFormat(QStringLiteral("PDF"));
    // Hides and shows the same window, so the return to Excel must happen on showing and not on
    // creation.
    window->hide();
    showActive(window.get());

    EXPECT_EQ(window->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
}

TEST(ExportarRelatorio, ShowsTheDialogModallyWithTheReportAndReleasesIt)
{
    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    platform::db::Query query;
    platform::report::Report report;
    // Set at the first tick that finds the dialog, so later ticks do nothing; at the end it proves
    // that the dialog was really seen.
    bool shown = false;
    // The dialog runs its creation (which lets pending events through) before it shows, so
    // the user waits until it is the modal window.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<TF_RelatorioExportar *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || shown)
            return;
        shown = true;
        EXPECT_EQ(dialog, framework::F_RelatorioExportar.data());
        EXPECT_EQ(dialog->Q_Registro, &query);
        EXPECT_EQ(dialog->ppRelatorio, &report);
        // The value passed as the third argument of exportar_relatorio below.
        EXPECT_EQ(dialog->NumeroTotalColunas, 7);
        QTest::keyClick(dialog->caminho, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Esc closes the dialog";
        // Without this a dialog that ignores Esc would keep exportar_relatorio from returning and
        // the test would hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Started before the call, which blocks until the dialog closes; the ticks are delivered by
    // the dialog's event loop.
    user.start(10);
    framework::exportar_relatorio(query, report, 7);
    EXPECT_TRUE(shown);
    // A deferred deletion waits for an event loop and none runs in this test, so it is carried out
    // here. Only then can the global pointer be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(framework::F_RelatorioExportar.isNull());
}

} // namespace
