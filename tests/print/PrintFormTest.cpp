// The print window base driven as its user drives it: the guarded report buttons, Enter
// between fields, the translated frame, the preview service and the printer set-up.
#include "data/TDataModule_Library.h"
#include "framework/preview/TF_Preview.h"
#include "framework/print/TF_Print_Form5.h"
#include "platform/core/Error.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/MessageDialogTexts.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/report/KeptPrinterSetup.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include "support/QtPrinters.h"
#include "ui/ShownWindow.h"
#include "ui/ToolbarGlyphCheck.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using framework::TF_Print_Form5;
using platform::i18n::Language;
using platform::i18n::MessageDialogTexts;

namespace {

// A report window with two edits and a memo in tab order. Leaving edFirst runs its exit
// check, which fails while failExit is set; the report handlers record their runs.
class ReportWindow : public TF_Print_Form5
{
public:
    ReportWindow()
        : edFirst(new QLineEdit(this))
        , edSecond(new QLineEdit(this))
        , Memo1(new platform::ui::Memo(this))
    {
        edFirst->setGeometry(8, 45, 120, 22);
        edSecond->setGeometry(136, 45, 120, 22);
        Memo1->setGeometry(8, 75, 250, 60);
        // The guard catches what edFirstExit throws and passes it to the application's exception
        // handler, so a failed check ends up in the fixture's messages instead of escaping through
        // a Qt signal.
        connect(platform::ui::ControlEvents::of(edFirst), &platform::ui::ControlEvents::exited,
                this, platform::ui::guard([this] { edFirstExit(); }));
    }

    // The run is logged before anything can go wrong, so a failed run still leaves its entry. With
    // pressAgain set, the button is clicked from inside its own handler, which is how a second
    // press during a run is produced without threads or timers.
    void B_VisualizaClick(QObject *Sender) override
    {
        log << QStringLiteral("visualiza");
        senders << Sender;
        if (pressAgain)
            B_Visualiza->click();
        if (failRun)
            throw platform::Error("run failed");
    }
    void B_ImprimeClick(QObject *Sender) override
    {
        log << QStringLiteral("imprime");
        senders << Sender;
    }

    void edFirstExit()
    {
        // Logged before the throw, so a test can tell a check that failed from one that did not
        // run.
        log << QStringLiteral("exit");
        if (failExit)
            throw platform::Error("invalid code");
    }

    QLineEdit *edFirst;
    QLineEdit *edSecond;
    platform::ui::Memo *Memo1;
    QStringList log;
    QList<QObject *> senders;
    // These switches start off; a test sets the one it needs after the window has been shown and
    // focused, so that moving the focus there does not trigger it.
    bool failExit = false;
    bool failRun = false;
    bool pressAgain = false;
};

// Gives each test a fresh application, library data module and report window. Errors that reach
// the application are collected in messages instead of being shown, so a test can check both that
// an error was reported and that nothing else was. The data module holds the language dispatcher
// that the translation tests switch.
class PrintFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.setExceptionHandler(
            [this](const platform::Error &e) { messages << QString::fromStdString(e.message()); });
        dataModule = app.createForm<data::TDataModule_Library>();
        window = app.createForm<ReportWindow>();
    }

    // The kept printer set-up is reached through a static call and outlives the window. Without
    // this, a paper or output file chosen in one test would be offered in the next.
    void TearDown() override { platform::report::KeptPrinterSetup::forget(); }

    // Shows the window and brings the focus to the control by Tab, as a user would. Starting from
    // edFirst makes a button press run the exit check; starting from edSecond keeps "exit" out of
    // the log.
    void showWithFocusIn(QWidget *control)
    {
        showActive(window);
        focusByTab(control);
        ASSERT_TRUE(control->hasFocus());
        window->log.clear(); // getting there may have left edFirst
    }

    platform::ui::ModuleApplication app;
    data::TDataModule_Library *dataModule = nullptr;
    ReportWindow *window = nullptr;
    QStringList messages;
};

// The order in the log is the point: the field being edited is checked first, then the report
// runs. BotaoClicado must be false again afterwards, or the next press would be taken for one made
// during a run.
TEST_F(PrintFormTest, TheFocusedFieldIsCheckedBeforeTheReportRuns)
{
    showWithFocusIn(window->edFirst);
    window->B_Visualiza->click();
    EXPECT_EQ(window->log, QStringList({ "exit", "visualiza" }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(window->BotaoClicado);
}

// A failed exit check is reported but does not stop the report: the message arrives and "imprime"
// still follows "exit" in the log.
TEST_F(PrintFormTest, AFailedExitCheckIsShownAndTheRunGoesOn)
{
    showWithFocusIn(window->edFirst);
    window->failExit = true;
    window->B_Imprime->click();
    EXPECT_EQ(window->log, QStringList({ "exit", "imprime" }));
    EXPECT_EQ(messages, QStringList({ "invalid code" }));
}

// The second click comes while the first handler is still running. Had it been let through, the
// log would hold more than one "visualiza"; the empty messages show that dropping it raises no
// error either.
TEST_F(PrintFormTest, ASecondPressDuringARunIsDroppedSilently)
{
    showWithFocusIn(window->edSecond);
    window->pressAgain = true;
    window->B_Visualiza->click();
    EXPECT_EQ(window->log, QStringList({ "visualiza" }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(window->BotaoClicado);
}

// The flag that blocks a second press has to be cleared when the handler throws as well, otherwise
// one failed report would leave both buttons dead. The first "visualiza" in the final log is the
// failed run, the other two entries are the presses after it.
TEST_F(PrintFormTest, AFailedRunIsReportedAndTheButtonsWorkAgain)
{
    showWithFocusIn(window->edSecond);
    window->failRun = true;
    window->B_Visualiza->click();
    EXPECT_EQ(messages, QStringList({ "run failed" }));
    EXPECT_FALSE(window->BotaoClicado);

    window->failRun = false;
    window->B_Visualiza->click();
    window->B_Imprime->click();
    EXPECT_EQ(window->log, QStringList({ "visualiza", "visualiza", "imprime" }));
}

// With EventoImprimeFilho set, pressing B_Imprime runs that function in place of B_ImprimeClick,
// so the log reads "visualiza" twice. The shared handler can then tell the buttons apart only by
// Sender, which is why the senders are compared too.
TEST_F(PrintFormTest, EachButtonPassesItselfAsSenderAndOneHandlerMayServeBoth)
{
    showWithFocusIn(window->edSecond);
    window->EventoImprimeFilho = [this](QObject *Sender) { window->B_VisualizaClick(Sender); };
    window->B_Visualiza->click();
    window->B_Imprime->click();
    EXPECT_EQ(window->log, QStringList({ "visualiza", "visualiza" }));
    EXPECT_EQ(window->senders, QList<QObject *>({ window->B_Visualiza, window->B_Imprime }));
}

// The letter comes from the "&V" in the caption. The key is sent to the field, not to the button,
// and the exit check still comes before the report, just as with a click.
TEST_F(PrintFormTest, AltWithTheAcceleratorRunsTheGuardedButton)
{
    showWithFocusIn(window->edFirst);
    QTest::keyClick(window->edFirst, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(window->log, QStringList({ "exit", "visualiza" }));
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad; each moves on from an
// edit. The text "12" must survive the move. In the memo the same key has to stay a line break, so
// the focus remains there and the text splits into two lines.
TEST_F(PrintFormTest, EnterMovesToTheNextFieldAndBreaksTheLineInAMemo)
{
    showWithFocusIn(window->edFirst);
    window->edFirst->setText(QStringLiteral("12"));
    QTest::keyClick(window->edFirst, Qt::Key_Return);
    EXPECT_TRUE(window->edSecond->hasFocus());
    EXPECT_EQ(window->edFirst->text(), "12");

    QTest::keyClick(window->edSecond, Qt::Key_Enter);
    ASSERT_TRUE(window->Memo1->hasFocus());
    QTest::keyClicks(window->Memo1, QStringLiteral("100"));
    QTest::keyClick(window->Memo1, Qt::Key_Return);
    QTest::keyClicks(window->Memo1, QStringLiteral("200"));
    EXPECT_TRUE(window->Memo1->hasFocus());
    EXPECT_EQ(window->Memo1->lines(), QStringList({ "100", "200" }));
}

TEST_F(PrintFormTest, EscDoesNothing)
{
    showWithFocusIn(window->edFirst);
    QTest::keyClick(window->edFirst, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

// Closing hides the window without destroying it, so the same object can be shown again for the
// second way out.
TEST_F(PrintFormTest, SairAndToolButton6CloseTheWindow)
{
    showActive(window);
    window->B_Sair->click();
    EXPECT_FALSE(window->isVisible());
    showActive(window);
    window->ToolButton6Click(window);
    EXPECT_FALSE(window->isVisible());
}

// B_Exportar and B_Envia exist on the window but stay hidden, so code may refer to them although
// the user does not see them. The x positions check the order from left to right.
TEST_F(PrintFormTest, TheToolbarShowsViewPrintAndExitOnly)
{
    showActive(window);
    EXPECT_EQ(window->windowTitle(), "Relatorio");
    EXPECT_TRUE(window->B_Visualiza->isVisible());
    EXPECT_TRUE(window->B_Imprime->isVisible());
    EXPECT_FALSE(window->B_Exportar->isVisible());
    EXPECT_FALSE(window->B_Envia->isVisible());
    EXPECT_TRUE(window->B_Sair->isVisible());
    EXPECT_LT(window->B_Visualiza->x(), window->B_Imprime->x());
    EXPECT_LT(window->B_Imprime->x(), window->B_Sair->x());
    EXPECT_EQ(window->B_Visualiza->toolTip(), QString::fromUtf8("Exibir o relatório em vídeo"));
}

// The two hidden buttons are checked as well, so that a window which shows them gets a complete
// toolbar.
TEST_F(PrintFormTest, EveryToolbarButtonShowsAGlyphAboveItsCaption)
{
    showActive(window);
    for (platform::ui::SpeedButton *button : { window->B_Visualiza, window->B_Imprime,
                                               window->B_Exportar, window->B_Envia,
                                               window->B_Sair })
        expectGlyphAboveCaption(button);
}

// How a toolbar caption looks: its Alt letter underlined (the caption drawn differs from the
// same caption without its "&"), and a disabled button's caption grey rather than navy.
bool hasNavyPixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Navy (0, 0, 128) passes; grey (128, 128, 128) fails on red and green, and black
            // fails on blue. The limits leave some room for the shades that text smoothing gives
            // at the edge of a letter.
            if (colour.blue() > 80 && colour.red() < 60 && colour.green() < 60)
                return true;
        }
    return false;
}

TEST_F(PrintFormTest, ToolbarCaptionsUnderlineTheirAltLetterAndGreyOutWhenDisabled)
{
    showActive(window);
    for (platform::ui::SpeedButton *button :
         { window->B_Visualiza, window->B_Imprime, window->B_Sair }) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QString caption = button->text();
        // The button is drawn with its caption, then with the "&" removed. The letters are the
        // same in both, so a difference between the images can come from the underline. The
        // caption is put back before the disabled state is drawn.
        const QImage withAccelerator = button->grab().toImage();
        button->setText(QString(caption).remove(QLatin1Char('&')));
        const QImage plain = button->grab().toImage();
        button->setText(caption);
        EXPECT_NE(withAccelerator, plain) << "the Alt letter is underlined";
        EXPECT_TRUE(hasNavyPixels(withAccelerator));
        button->setEnabled(false);
        EXPECT_FALSE(hasNavyPixels(button->grab().toImage())) << "a disabled caption is grey";
        button->setEnabled(true);
    }
}

// One language with the texts expected in it. The strings are UTF-8, hence the fromUtf8 at each
// comparison.
struct LanguageCase
{
    Language language;
    const char *title;
    const char *visualiza;
    const char *imprime;
    const char *sair;
    const char *visualizaHint;
    const char *sairHint;
    const char *warningCaption;
    const char *cancel;
};

class PrintFormLanguageTest : public PrintFormTest, public testing::WithParamInterface<LanguageCase>
{
};

// The window already exists when the language changes, so this covers translating live controls,
// not just new ones. The message dialog texts are checked too, because they are installed apart
// from the window.
TEST_P(PrintFormLanguageTest, TheFrameAndTheMessageDialogsFollowTheSelectedLanguage)
{
    const LanguageCase &c = GetParam();
    dataModule->siLangDispatcher_Main.setActiveLanguage(c.language);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(window->B_Visualiza->text(), QString::fromUtf8(c.visualiza));
    EXPECT_EQ(window->B_Imprime->text(), QString::fromUtf8(c.imprime));
    EXPECT_EQ(window->B_Sair->text(), QString::fromUtf8(c.sair));
    EXPECT_EQ(window->B_Visualiza->toolTip(), QString::fromUtf8(c.visualizaHint));
    EXPECT_EQ(window->B_Sair->hint(), QString::fromUtf8(c.sairHint));
    EXPECT_EQ(MessageDialogTexts::installed().warning, QString::fromUtf8(c.warningCaption));
    EXPECT_EQ(MessageDialogTexts::installed().cancel, QString::fromUtf8(c.cancel));
    // Back to Portuguese, since the installed dialog texts are reached through a static call and
    // could carry over into another test. The checks above are EXPECT, not ASSERT, so this line is
    // reached even when one of them fails.
    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
}

// The Portuguese row expects "Warning" and "Cancel" in English: in that language these dialog
// texts are not translated. The last argument names each case after its language, and GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Languages, PrintFormLanguageTest,
    testing::Values(
        LanguageCase { Language::Spanish, "Reporte", "&Ver", "&Imprime", "&Salir",
                       "Vea el informe en video", "Cierre la ventana", "Advertencia", "Cancelar" },
        LanguageCase { Language::English, "Report", "&View", "&Print", "E&xit",
                       "View the report on video", "Close the window", "Warning", "Cancel" },
        LanguageCase { Language::Portuguese, "Relatorio", "&Visualiza", "&Imprime", "&Sair",
                       "Exibir o relatório em vídeo", "Fechar a janela", "Warning", "Cancel" }),
    [](const auto &row) { return platform::i18n::languageName(row.param.language).toStdString(); });

// Checks both moments: a new window takes the language already active, and it also follows the
// next switch, as one created before it would.
TEST_F(PrintFormTest, AWindowCreatedAfterTheSwitchStartsInTheActiveLanguage)
{
    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::English);
    auto *later = app.createForm<ReportWindow>();
    EXPECT_EQ(later->B_Visualiza->text(), "&View");
    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
    EXPECT_EQ(later->B_Visualiza->text(), "&Visualiza");
}

// The preview is modal, so Preview() returns only once it is closed. F_Preview follows the
// window's life: it is set while the preview is open, still set right after the call because the
// release is deferred, and null once the deferred deletes have been carried out.
TEST_F(PrintFormTest, ThePreviewWindowIsReleasedOnceClosed)
{
    platform::report::MemoryPipeline rows({ QStringLiteral("CODIGO") }, { { 1 }, { 2 } });
    platform::report::Report report;
    report.setPipeline(&rows);
    bool shown = false;
    // Queued before the call because Preview() blocks; the lambda runs inside the preview's own
    // event loop and closes it from there. If no preview is active, shown stays false and the test
    // fails.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<framework::TF_Preview *>(QApplication::activeModalWidget());
        shown = preview && preview == framework::F_Preview;
        if (preview)
            preview->reject();
    });
    window->Preview(window, report);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // Deleting is put off until control is back in the event loop, so that code still running in
    // the preview does not lose its object. Until the flush, the application goes on owning it.
    ASSERT_FALSE(framework::F_Preview.isNull()) << "released at once, not deferred";
    EXPECT_TRUE(app.ownedObjects().contains(framework::F_Preview.data()));
    platform::ui::ModuleApplication::flushDeferredDeletes();
    EXPECT_TRUE(framework::F_Preview.isNull());
}

TEST_F(PrintFormTest, AReportThatFailsToStartIsReportedAndItsPreviewReleased)
{
    platform::report::MemoryPipeline rows({ QStringLiteral("CODIGO") }, { { 1 } });
    platform::report::Report report;
    report.setPipeline(&rows);
    // Thrown when the report starts, inside the preview. The error has to reach the application's
    // handler, and the preview must still be released after it is closed.
    report.beforePrint = [] { throw platform::Error("no such cost object"); };
    QTimer::singleShot(0, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        // The wait keeps processing events until the preview is active, and only then is it
        // closed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
        preview->close();
    });
    window->Preview(window, report);
    platform::ui::ModuleApplication::flushDeferredDeletes();
    EXPECT_TRUE(messages.contains("no such cost object")) << messages.join("|").toStdString();
    EXPECT_TRUE(framework::F_Preview.isNull());
}

TEST_F(PrintFormTest, PrinterSetUpOffersAPageRangeAndKeepsTheChoice)
{
    QAbstractPrintDialog::PrintDialogOptions offered;
    // PrintDialog1 stands in for the real dialog: it gets the window's printer and the options
    // offered, and its result says whether the user accepted. Here it accepts pages 2 to 3, which
    // must then be found in window->printer().
    window->PrintDialog1 = [&](QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions o) {
        offered = o;
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    };
    window->B_ConfiguraClick(window);
    EXPECT_TRUE(offered.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(window->printer().printRange(), QPrinter::PageRange);
    EXPECT_EQ(window->printer().fromPage(), 2);
    EXPECT_EQ(window->printer().toPage(), 3);
}

TEST_F(PrintFormTest, ExportingToPdfWritesTheReportIntoTheFile)
{
    platform::report::MemoryPipeline rows({ QStringLiteral("CODIGO") }, { { 1 } });
    platform::report::Report report;
    report.setPipeline(&rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    QString told;
    // The export ends with a message box that waits for an answer. This queued lambda notes its
    // text and accepts it; told stays empty if no box came up.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    window->exportar_pdf(report, path);
    EXPECT_FALSE(told.isEmpty()) << "the user is told the export is done";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so this tells a real document from an empty or
    // foreign file.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

// The printer chosen in the set-up is where the report prints: here a file, as the set-up
// dialog of a machine without printers offers.
class PrinterSetUpTest : public PrintFormTest
{
protected:
    // The base set-up comes first because it creates the window. The set-up dialog is then
    // answered with a PDF file as the printer, and the report's own print dialog is switched off,
    // so that printing goes straight to the chosen file. Nothing has been printed yet when a test
    // starts, so chosen.pdf can come only from the test's own printing.
    void SetUp() override
    {
        PrintFormTest::SetUp();
        chosenFile = dir.filePath(QStringLiteral("chosen.pdf"));
        window->PrintDialog1 = [this](QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(chosenFile);
            return true;
        };
        window->B_ConfiguraClick(window);
        report.setPipeline(&rows);
        report.printSettings().showPrintDialog = false;
    }

    bool chosenFileIsAPdf() const
    {
        QFile file(chosenFile);
        return file.open(QIODevice::ReadOnly) && file.read(5).startsWith("%PDF-");
    }

    QTemporaryDir dir;
    QString chosenFile;
    platform::report::MemoryPipeline rows { { QStringLiteral("CODIGO") }, { { 1 }, { 2 } } };
    platform::report::Report report;
};

TEST_F(PrinterSetUpTest, PrintingTheReportUsesThePrinterChosenInTheSetUp)
{
    window->Print(report);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(chosenFileIsAPdf());
}

TEST_F(PrinterSetUpTest, ThePreviewsPrintButtonUsesThePrinterChosenInTheSetUp)
{
    // Presses the preview's own print button while the preview is open. It must use the printer
    // chosen in the report window, not a default one, and the file is checked after the preview
    // has closed.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<framework::TF_Preview *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        QTest::mouseClick(preview->B_Imprime, Qt::LeftButton);
        preview->close();
    });
    window->Preview(window, report);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(chosenFileIsAPdf());
}

// The paper chosen once, in the set-up or in the print dialog's properties, is what every later
// dialog of the session offers, from this window or another.
struct KeptPaperCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    bool chosenInTheSetUp; // otherwise in the print dialog
    bool askedInTheSameWindow;
    bool askedInTheSetUp; // otherwise in the print dialog
};

class PrinterSetUpKeptTest : public PrinterSetUpTest,
                             public testing::WithParamInterface<KeptPaperCase>
{
protected:
    // Prints the report through the print dialog, which `inDialog` acts on before it is
    // accepted as it stands (or cancelled, when it returns false).
    void printThroughTheDialog(TF_Print_Form5 &from,
                               const std::function<bool(QPrinter &)> &inDialog)
    {
        // Undoes the fixture's setting, since here the dialog itself is under test. The lambda is
        // queued before Print() because that call blocks while the dialog is open; it works on the
        // dialog's printer and then closes the dialog with the result inDialog gives.
        report.printSettings().showPrintDialog = true;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // done(), not accept(): the dialog's widgets would set the printer again.
            dialog->done(inDialog(*dialog->printer()) ? QDialog::Accepted : QDialog::Rejected);
        });
        from.Print(report);
    }
};

// Runs in two halves: A5 is chosen in one dialog, then another dialog is opened and the paper it
// offers is read. The second dialog is cancelled, so it changes nothing and prints nothing.
TEST_P(PrinterSetUpKeptTest, ThePaperChosenIsOfferedByTheNextDialog)
{
    const KeptPaperCase &c = GetParam();
    const QString dialogFile = dir.filePath(QStringLiteral("dialog.pdf"));
    if (c.chosenInTheSetUp) {
        window->PrintDialog1 = [](QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions) {
            printer.setPageSize(QPageSize(QPageSize::A5));
            return true;
        };
        window->B_ConfiguraClick(window);
    } else {
        // The output goes to a file of its own, so the print needs no real printer and the check
        // below can show that it went through.
        printThroughTheDialog(*window, [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dialogFile);
            printer.setPageSize(QPageSize(QPageSize::A5));
            return true;
        });
        EXPECT_TRUE(QFile::exists(dialogFile));
    }
    // A second window has its own printer, so A5 can reach it only through the set-up kept for the
    // session.
    TF_Print_Form5 *asked = c.askedInTheSameWindow ? window : app.createForm<ReportWindow>();
    // Starts as an empty page size, which is not A5, so the test also fails if the second dialog
    // was not asked.
    QPageSize offered;
    if (c.askedInTheSetUp) {
        asked->PrintDialog1 = [&](QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions) {
            offered = printer.pageLayout().pageSize();
            return false;
        };
        asked->B_ConfiguraClick(asked);
    } else {
        printThroughTheDialog(*asked, [&](QPrinter &printer) {
            offered = printer.pageLayout().pageSize();
            return false;
        });
    }
    EXPECT_EQ(offered.id(), QPageSize::A5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// The flags are chosen in the set-up, asked in the same window, asked in the set-up. The first row
// therefore picks the paper in the set-up and reads it in the print dialog of the same window.
const KeptPaperCase keptPapers[] = {
    { "SetUpThenPrintDialogSameWindow", true, true, false },
    { "SetUpThenSetUpOfAnotherWindow", true, false, true },
    { "SetUpThenPrintDialogOfAnotherWindow", true, false, false },
    { "PrintDialogThenPrintDialogSameWindow", false, true, false },
    { "PrintDialogThenSetUpOfAnotherWindow", false, false, true },
};

INSTANTIATE_TEST_SUITE_P(Papers, PrinterSetUpKeptTest, testing::ValuesIn(keptPapers),
                         [](const auto &row) { return std::string(row.param.name); });

// The dialog changes the printer's output file and is then cancelled. If that change were kept,
// the report would go to a path that does not exist and chosen.pdf would not be written.
TEST_F(PrinterSetUpTest, ACancelledSetUpKeepsTheChoiceBefore)
{
    window->PrintDialog1 = [](QPrinter &printer, QAbstractPrintDialog::PrintDialogOptions) {
        printer.setOutputFileName(QStringLiteral("/nonexistent/cancelled.pdf"));
        return false;
    };
    window->B_ConfiguraClick(window);
    window->Print(report);
    EXPECT_TRUE(chosenFileIsAPdf());
}

} // namespace
