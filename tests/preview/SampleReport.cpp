/*
 * Builds a small report of made-up payable titles for a preview to show. The constructor fills an
 * in-memory pipeline with the requested number of rows, hands its address to the report, then lays
 * out page header, detail line and page footer. One column table drives both the heads and the
 * values, so the two share left edge, width and alignment. The report works on the rows held
 * beside it, so both must live as long as the report is printed or shown.
 */
#include "preview/SampleReport.h"

#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/SystemVariable.h"

#include <QDate>
#include <QFont>

namespace previewtest {

using namespace platform::report;

namespace {

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

const QStringList suppliers { QStringLiteral("Aço Forte Indústria Ltda"),
                              QStringLiteral("Transportes São Jorge S/A"),
                              QStringLiteral("Papelaria Central ME"),
                              QStringLiteral("Energia Elétrica do Vale") };

struct Column
{
    const char *field;
    const char *head;
    double left;
    double width;
    Qt::Alignment alignment;
};

// A new column needs only a row here. VALOR ends at 160 + 40 = 200, which is also where the rules
// (10 + 190) and the page number (150 + 50) end.
const Column columns[] = {
    { "NUMERO_TITULO", "Título", 10, 25, Qt::AlignLeft },
    { "FORNECEDOR", "Fornecedor", 37, 85, Qt::AlignLeft },
    { "DATA_VENCIMENTO", "Vencimento", 125, 25, Qt::AlignLeft },
    { "VALOR", "Valor", 160, 40, Qt::AlignRight },
};

} // namespace

SampleReport::SampleReport(int titles)
    : rows({ "NUMERO_TITULO", "FORNECEDOR", "DATA_VENCIMENTO", "VALOR" })
{
    // Rows depend on i alone, so they are the same in each run. For i = 1 the row is 1001/1, the
    // second supplier, 6 January 2026 and 125.5 + 0.37 = 125.87. Suppliers repeat after 4 rows,
    // dates after 60.
    for (int i = 1; i <= titles; ++i)
        rows.appendRow({ QStringLiteral("%1/1").arg(1000 + i), suppliers.at(i % suppliers.size()),
                         QDate(2026, 1, 5).addDays(i % 60), 125.5 * i + (i % 7) * 0.37 });
    report.setPipeline(&rows);

    Band &header = report.pageHeader();
    header.setHeight(22);
    auto *title = header.add<Label>(QStringLiteral("title"));
    title->setCaption(QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    title->setFont(arial(14, true));
    title->setGeometry(10, 5);
    header.add<Line>(QStringLiteral("rule"))->setGeometry(10, 14, 190, 0);
    report.pageFooter().add<Line>(QStringLiteral("footerRule"))->setGeometry(10, 0, 190, 0);

    Band &detail = report.detail();
    detail.setHeight(4.5);
    for (const Column &column : columns) {
        auto *head = header.add<Label>(QStringLiteral("head_%1").arg(column.field));
        head->setCaption(QString::fromUtf8(column.head));
        head->setFont(arial(9, true));
        head->setAlignment(column.alignment);
        head->setGeometry(column.left, 16, column.width, 0);
        // Named after the field in lower case, such as numero_titulo beside the header's
        // head_NUMERO_TITULO.
        auto *value = detail.add<FieldText>(QString::fromLatin1(column.field).toLower());
        value->setField(QString::fromLatin1(column.field));
        value->setFont(arial(9));
        value->setAlignment(column.alignment);
        value->setGeometry(column.left, 0.5, column.width, 0);
        // Alignment doubles as the mark of an amount: VALOR is the one right-aligned column, so it
        // alone gets the number format.
        if (column.alignment == Qt::AlignRight)
            value->setDisplayFormat(QStringLiteral("#,0.00"));
    }

    report.pageFooter().setHeight(8);
    auto *page = report.pageFooter().add<SystemVariable>(QStringLiteral("page"),
                                                         SystemVariable::Kind::PageNofM);
    page->setFont(arial(8));
    page->setAlignment(Qt::AlignRight);
    page->setGeometry(150, 2, 50, 0);
}

} // namespace previewtest
