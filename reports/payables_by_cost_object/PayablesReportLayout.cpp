/*
 * Sets up the page and print settings of ppReport2, then has the build methods fill its bands.
 * Those methods place their components through the small factories here, which add an object to a
 * band under its designer name and set its geometry and look. The raw pointers the factories
 * return are what the members keep, so that the report's start can later change captions and
 * visibility.
 */
#include "reports/payables_by_cost_object/PayablesReportLayout.h"

#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/SubReport.h"

#include <utility>

namespace reports {

using namespace platform::report;

// The part after the semicolon formats negatives, so -1234.5 prints in parentheses instead of with
// a minus sign.
const QString PayablesReportLayout::AmountFormat = QStringLiteral("#,0.00;(#,0.00)");
// Shared with the header's dates, so they read like those in the detail lines.
const QString PayablesReportLayout::DateFormat = QStringLiteral("dd/mm/yyyy");

PayablesReportLayout::PayablesReportLayout(platform::db::Query &relatorio,
                                           platform::db::Query &subRelatorio)
    : ppRelatorio(relatorio)
    , ppBDESubRelatorio(subRelatorio)
{
    ppReport2.setPipeline(&ppRelatorio);
    PageSetup &page = ppReport2.pageSetup();
    page.paperSize = QSizeF(210.0, 297.0);
    // Left, top, right, bottom: 210 - 8.00 - 6.35 leaves 195.65, which PageWidth repeats and must
    // follow if a margin changes.
    page.margins = QMarginsF(8.00, 6.35, 6.35, 6.35);
    PrintSettings &print = ppReport2.printSettings();
    print.deviceType = QStringLiteral("Screen");
    print.printJobName = QStringLiteral("Relatório");
    print.allowPrintToFile = true;
    print.defaultFileName
        = QStringLiteral("($MyDocuments)/titulos-a-pagar-por-objeto-de-custo.pdf");
    print.pdfImageCompressionLevel = 25;

    // The component members are null until these calls have run, and applyHeading uses them
    // unchecked.
    buildPageHeader();
    buildGroups();
    buildDetail();
    buildPageFooter();
    buildSummary();
}

Component *PayablesReportLayout::findComponent(const QString &name) const
{
    // The main report is searched first, so its component wins over one of the same name in the
    // child. as_const makes both list entries pointers to const Report, as the list needs a single
    // type.
    for (const Report *report : { &ppReport2, &std::as_const(*ppSubReport1).report() })
        for (const Band *band : report->bands())
            if (Component *found = band->findComponent(name))
                return found;
    return nullptr;
}

QFont PayablesReportLayout::arial(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

Label *PayablesReportLayout::label(Band &band, const char *name, const QString &caption,
                                   double left, double top, const QFont &font, double width,
                                   Qt::Alignment alignment)
{
    auto *label = band.add<Label>(QString::fromLatin1(name));
    label->setCaption(caption);
    label->setGeometry(left, top, width);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

FieldText *PayablesReportLayout::field(Band &band, const char *name, const char *fieldName,
                                       double left, double top, const QFont &font, double width,
                                       Qt::Alignment alignment, const QString &format)
{
    auto *text = band.add<FieldText>(QString::fromLatin1(name));
    text->setField(QString::fromLatin1(fieldName));
    text->setGeometry(left, top, width);
    text->setFont(font);
    text->setAlignment(alignment);
    text->setDisplayFormat(format);
    return text;
}

RunningTotal *PayablesReportLayout::total(Band &band, const char *name, const char *fieldName,
                                          double left, double right, double top, const QFont &font,
                                          const Group *reset)
{
    auto *sum = band.add<RunningTotal>(QString::fromLatin1(name));
    sum->setField(QString::fromLatin1(fieldName));
    sum->setDisplayFormat(AmountFormat);
    sum->setResetGroup(reset);
    // The width follows from the right edge: a pending total from 123.30 to 146.58 is 23.28 wide.
    sum->setGeometry(left, top, right - left);
    sum->setFont(font);
    sum->setAlignment(Qt::AlignRight);
    return sum;
}

Line *PayablesReportLayout::rule(Band &band, const char *name, double left, double top,
                                 double width)
{
    auto *line = band.add<Line>(QString::fromLatin1(name));
    line->setGeometry(left, top, width);
    line->setWeight(0.75);
    return line;
}

} // namespace reports
