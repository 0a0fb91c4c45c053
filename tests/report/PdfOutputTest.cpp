/*
 * Prints a two-page report into PDF files and reads them back with the poppler command line tools,
 * to check text, fonts, page count, paper size and title. Output goes either through the report's
 * own settings or through a printer device redirected to a file. Other tests cover the paths that
 * print nothing, scaling to another paper, and how the documents folder in a file name is
 * resolved. The kept printer setup and the environment variables are shared by the whole process,
 * so the tests that change them put them back.
 */
#include "platform/core/Error.h"
#include "platform/report/FieldText.h"
#include "platform/report/KeptPrinterSetup.h"
#include "platform/report/Label.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/PrinterDevice.h"
#include "platform/report/Report.h"
#include "platform/report/SystemVariable.h"
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::report;
using reporttest::arial;

namespace {

// Returns only standard output. A tool that cannot be started yields an empty string, which then
// fails the caller's check on the text.
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A list of accounting inconsistencies over two pages, as the inconsistency window prints it.
class PdfOutput : public testing::Test
{
protected:
    PdfOutput()
        : rows({ "CODIGO_EMPRESA", "DESCRICAO_ERRO" })
    {
        // Header, footer and margins leave about 228 mm of the 296.863, room for 61 rows of 3.704
        // mm. Seventy rows therefore fill one page and run on to a second, as the tests expect.
        for (int i = 1; i <= 70; ++i)
            rows.appendRow({ i, QStringLiteral("Descrição nº %1 com acentuação").arg(i) });
        report.setPipeline(&rows);
        report.pageSetup().paperSize = QSizeF(210.079, 296.863);
        report.pageSetup().margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
        report.printSettings().printJobName = QStringLiteral("Relatório");

        report.pageHeader().setHeight(38.1);
        auto *title = report.pageHeader().add<Label>(QStringLiteral("title"));
        title->setCaption(QStringLiteral("Relação Inconsistências Contabilização"));
        title->setGeometry(99.748, 11.377, 97.102, 5.821);
        title->setFont(arial(14, true));
        title->setAlignment(Qt::AlignRight);

        report.detail().setHeight(3.704);
        report.detail().setDynamicHeight(true);
        auto *company = report.detail().add<FieldText>(QStringLiteral("company"));
        company->setField(QStringLiteral("CODIGO_EMPRESA"));
        company->setGeometry(0.529, 0, 11.113);
        company->setFont(arial(8));
        company->setAlignment(Qt::AlignRight);
        auto *description = report.detail().add<FieldText>(QStringLiteral("description"));
        description->setField(QStringLiteral("DESCRICAO_ERRO"));
        description->setGeometry(107.95, 0, 85.461);
        description->setFont(arial(8));
        description->setWordWrap(true);

        report.pageFooter().setHeight(5.027);
        report.pageFooter().add<SystemVariable>(QStringLiteral("pages"),
                                                SystemVariable::Kind::PageNofM);
    }

    // The kept setup outlives the report and the device, so without this the paper chosen by one
    // test would be used by the next.
    void TearDown() override { KeptPrinterSetup::forget(); }

    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/pdftotext")))
            GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // Goes through the report's own settings and print(), so the choice of device by its type name
    // is exercised as well.
    QString printPdf()
    {
        const QString file = dir.filePath(QStringLiteral("inconsistencias.pdf"));
        report.printSettings().deviceType = QStringLiteral("PDFFile");
        report.printSettings().textFileName = file;
        report.printSettings().showPrintDialog = false;
        EXPECT_TRUE(report.print());
        return file;
    }

    MemoryPipeline rows;
    Report report;
    QTemporaryDir dir;
};

TEST_F(PdfOutput, PdfFileHoldsExtractableTextWithAccents)
{
    const QString file = printPdf();
    const QString text = runTool(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    EXPECT_TRUE(text.contains(QStringLiteral("Relação Inconsistências Contabilização")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Descrição nº 70 com acentuação")));
    // Stands only in the page footer, so it proves both that the footer printed and that the total
    // was known.
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de 2")));
    const QString info = runTool(QStringLiteral("pdfinfo"), { file });
    // The line break in the pattern keeps a count such as 20 from passing for 2.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    // The report's paper is 210.079 by 296.863 mm, slightly off A4, and pdfinfo must still
    // recognise the page as A4.
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Relatório")))
        << info.toStdString(); // the job name is the title
    EXPECT_FALSE(rows.isOpen());
}

TEST_F(PdfOutput, PdfFileEmbedsItsFonts)
{
    const QString fonts = runTool(QStringLiteral("pdffonts"), { printPdf() });
    // Reads a row of the pdffonts table: the font name, then the yes/no columns for embedded,
    // subset and Unicode map, then the two numbers of the object ID. The heading lines do not
    // match. The multiline option lets ^ and $ work on each line.
    const QRegularExpression fontLine(
        QStringLiteral("^(\\S+).*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"),
        QRegularExpression::MultilineOption);
    int count = 0;
    for (auto match = fontLine.globalMatch(fonts); match.hasNext(); ++count) {
        const QRegularExpressionMatch font = match.next();
        EXPECT_EQ(font.captured(2), QStringLiteral("yes")) << font.captured(0).toStdString();
        // An embedded subset has a prefix before its font name, so the name is searched for rather
        // than compared whole.
        EXPECT_TRUE(font.captured(1).contains(QStringLiteral("LiberationSans")))
            << font.captured(0).toStdString();
    }
    // Without this check the loop would pass on a listing in which no line matched.
    EXPECT_GE(count, 2) << fonts.toStdString(); // regular and bold
}

TEST_F(PdfOutput, PrinterPrintsOnlyThePageRange)
{
    report.printSettings().showPrintDialog = false;
    PrinterDevice printer(report.printSettings());
    const QString file = dir.filePath(QStringLiteral("printer.pdf"));
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(file);
    // The range is set on the device's printer before printTo, as a user would have chosen it in
    // the dialog.
    printer.printer().setPrintRange(QPrinter::PageRange);
    printer.printer().setFromTo(2, 2);
    int detailRows = 0;
    report.detail().afterPrint = [&] { ++detailRows; };
    ASSERT_TRUE(report.printTo(printer));
    const QString text = runTool(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de 2")));
    // Page 1 is left out of the file, yet the remaining page still calls itself 2 of 2: the range
    // does not change numbering or total.
    EXPECT_FALSE(text.contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), { file })
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_EQ(detailRows, rows.rowCount()); // once, the pages left out too
}

TEST_F(PdfOutput, CancellingThePrintDialogPrintsNothing)
{
    report.printSettings().deviceType = QStringLiteral("Printer");
    report.printSettings().showPrintDialog = true;
    report.printSettings().allowPrintToFile = true;
    int started = 0;
    report.beforePrint = [&] { ++started; };
    // print() does not return while the dialog is open, so the cancel has to come from a timer
    // running in the dialog's own event loop. It repeats every 10 ms, because the dialog may not
    // be up at the first tick; until then the cast gives null and nothing happens.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start();
    EXPECT_FALSE(report.print());
    // The dialog comes before the report starts, so cancelling it leaves the start handler
    // uncalled and the pipeline unopened.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(rows.openCount(), 0);
}

TEST_F(PdfOutput, AnUnwritableFileFailsAndClosesThePipeline)
{
    report.printSettings().deviceType = QStringLiteral("PDFFile");
    // The folders in this path do not exist and printing is expected not to create them.
    report.printSettings().textFileName = dir.filePath(QStringLiteral("missing/folder/x.pdf"));
    EXPECT_THROW(report.print(), platform::Error);
    EXPECT_FALSE(rows.isOpen());
}

// The paper last chosen, smaller or larger than the report's A4: every word of every page
// stands on the paper, the right-aligned title and the page footer included.
struct PaperCase
{
    const char *name;
    // With the orientation this forms the kept setup; the report itself stays on its A4 page.
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
};

class PdfOutputOnPaper : public PdfOutput, public testing::WithParamInterface<PaperCase>
{
};

TEST_P(PdfOutputOnPaper, ThePagePrintsWholeScaledToThePaper)
{
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    PrinterSetup setup;
    setup.outputFormat = QPrinter::PdfFormat;
    setup.outputFileName = file;
    setup.pageSize = QPageSize(GetParam().paper);
    setup.orientation = GetParam().orientation;
    // Must come before the PrinterDevice is built and used: the paper, the PDF format and the file
    // name reach the printer only through this kept setup.
    KeptPrinterSetup::keep(setup);
    report.printSettings().showPrintDialog = false;
    PrinterDevice printer(report.printSettings());
    ASSERT_TRUE(report.printTo(printer));

    // With -bbox pdftotext writes each page and word as a tag with its coordinates in points,
    // measured from the top left corner.
    const QString boxes = runTool(QStringLiteral("pdftotext"),
                                  { QStringLiteral("-bbox"), file, QStringLiteral("-") });
    const QRegularExpression pageTag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    const QRegularExpressionMatch page = pageTag.match(boxes);
    ASSERT_TRUE(page.hasMatch()) << boxes.toStdString();
    // QPageSize gives the upright size, so for landscape the height is the expected width: about
    // 842 points for A4 instead of 595.
    const QSizeF paper = QPageSize(GetParam().paper).size(QPageSize::Point);
    const bool landscape = GetParam().orientation == QPageLayout::Landscape;
    EXPECT_NEAR(page.captured(1).toDouble(), landscape ? paper.height() : paper.width(), 1);
    QStringList words;
    for (auto match = wordTag.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch word = match.next();
        words << word.captured(5);
        // A word outside the paper would still be in the file, so finding its text is not enough;
        // its left, right and lower edges are compared with the page.
        EXPECT_GE(word.captured(1).toDouble(), 0) << word.captured(5).toStdString();
        EXPECT_LE(word.captured(3).toDouble(), page.captured(1).toDouble())
            << word.captured(5).toStdString();
        EXPECT_LE(word.captured(4).toDouble(), page.captured(2).toDouble())
            << word.captured(5).toStdString();
    }
    // These words come from the right-aligned title and the page footer. They also make sure that
    // the loop above had words to check.
    EXPECT_TRUE(words.contains(QStringLiteral("Contabilização"))) << words.join(' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Página")));
}

// A5 is smaller than the report's page and A3 larger. Letter is wider but shorter, and landscape
// A4 likewise, so there the height limits the scale.
const PaperCase papers[] = {
    { "A5", QPageSize::A5, QPageLayout::Portrait },
    { "Letter", QPageSize::Letter, QPageLayout::Portrait },
    { "A4Landscape", QPageSize::A4, QPageLayout::Landscape },
    { "A3", QPageSize::A3, QPageLayout::Portrait },
};

INSTANTIATE_TEST_SUITE_P(Papers, PdfOutputOnPaper, testing::ValuesIn(papers),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(PrinterDevice, ADefaultFileInAFolderThatDoesNotExistGoesToTheHomeFolder)
{
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    // Restores the variables on every way out, including the early return of a failed assertion,
    // so later tests see the real home.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        qputenv("XDG_CONFIG_HOME", configBefore);
    });
    qputenv("HOME", home.path().toLocal8Bit());
    // Qt looks in this folder for the user's own choice of documents folder. Pointing it at an
    // empty place makes the result depend on the temporary home alone.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString path = PrinterDevice::expandFileName(
        QStringLiteral("($MyDocuments)/titulos-a-pagar-por-objeto-de-custo.pdf"));
    // The new home has no Documents folder yet, so the file is placed directly in the home folder.
    EXPECT_EQ(
        path,
        QDir(home.path()).filePath(QStringLiteral("titulos-a-pagar-por-objeto-de-custo.pdf")));
    // Once the folder exists the same placeholder leads into it, so its existence is looked up at
    // each call.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(PrinterDevice::expandFileName(QStringLiteral("($MyDocuments)/r.pdf")),
              QDir(home.path()).filePath(QStringLiteral("Documents/r.pdf")));
}

// Uses the real environment, where the documents folder may be anywhere, so only the end of the
// path is checked. The backslash after the placeholder must come out as a forward slash.
TEST(PrinterDevice, DefaultFileNamesNameTheDocumentsFolder)
{
    const QString path
        = PrinterDevice::expandFileName(QStringLiteral("($MyDocuments)\\Report.pdf"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Report.pdf"))) << path.toStdString();
    EXPECT_FALSE(path.contains(QStringLiteral("$MyDocuments")));
}

} // namespace
