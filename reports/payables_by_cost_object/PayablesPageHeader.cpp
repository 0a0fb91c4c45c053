// The page header of ppReport2: logo and title, the request (companies, period, reference date,
// marks, filter descriptions, accounts left out) and the column captions between two rules.
#include "reports/payables_by_cost_object/PayablesReportLayout.h"

#include "platform/report/CheckMark.h"
#include "platform/report/FieldText.h"
#include "platform/report/Image.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"

namespace reports {

using namespace platform::report;

namespace {

// The side of the two check marks.
constexpr double MarkSize = 3.44;
// The boxes of the request's descriptions: the left column's up to the captions of the right
// one, the right column's up to the right margin.
constexpr double LeftValueWidth = 62.18;
constexpr double RightValueWidth = 89.82;

} // namespace

// Cut to its box, so that a long company name stops short of the caption beside it.
Label *PayablesReportLayout::description(Band &band, const char *name, double left, double top,
                                         const QFont &font, double width)
{
    Label *text = label(band, name, {}, left, top, font, width);
    text->setFilledAtRunTime(true);
    return text;
}

void PayablesReportLayout::buildPageHeader()
{
    Band &band = ppReport2.pageHeader();
    band.setHeight(42.60);
    const QFont caption = arial(8, true, true); // the request's captions, right-aligned
    const QFont value = arial(8, false, true);
    const Qt::Alignment right = Qt::AlignRight;

    ppImage2 = band.add<Image>(QStringLiteral("ppImage2"));
    ppImage2->setGeometry(0.53, 0.27, 42.86, 14.82);
    ppImage2->setStretch(true);
    ppImage2->setCenter(true);
    ppImage2->setMaintainAspectRatio(false);
    label(band, "ppLabel1", QStringLiteral("Títulos a Pagar por Objeto de Custo"), 107.42, 9.26,
          arial(14, true), 87.58, right);
    rule(band, "ppLine4", 0, 15.08);

    // Left, top, width: as the layout places each caption and the value beside it.
    label(band, "ppLabel22", QStringLiteral("Empresa Local:"), 1.06, 15.61, caption, 0, right);
    ppLabel24 = description(band, "ppLabel24", 24.08, 15.61, value, LeftValueWidth);
    label(band, "L_DataBase", QStringLiteral("Período:"), 92.08, 15.61, caption, 0, right);
    // The period and the base date come from the request, not from the rows: a report that
    // finds no title still says what it was asked for.
    ppDBText4 = label(band, "ppDBText4", {}, 105.83, 15.61, value);
    label(band, "ppLabel31", QStringLiteral(" a "), 122.77, 15.61, value);
    ppDBText20 = label(band, "ppDBText20", {}, 127.53, 15.61, value);
    ppLabel32 = label(band, "ppLabel32", {}, 146.05, 15.61, value);

    label(band, "L_Empresa", QStringLiteral("Empresa:"), 9.26, 19.84, caption, 0, right);
    ppLabel25 = description(band, "ppLabel25", 24.08, 19.84, value, LeftValueWidth);
    label(band, "ppLabel11", QStringLiteral("Data Base:"), 89.43, 19.84, caption, 0, right);
    ppDBText2 = label(band, "ppDBText2", {}, 105.83, 19.84, value);
    ppPendentes = band.add<CheckMark>(QStringLiteral("ppPendentes"));
    ppPendentes->setGeometry(156.37, 19.05, MarkSize, MarkSize);
    label(band, "ppLabel18", QStringLiteral("Pendentes"), 160.87, 19.32, value);
    ppLiquidados = band.add<CheckMark>(QStringLiteral("ppLiquidados"));
    ppLiquidados->setGeometry(176.21, 19.05, MarkSize, MarkSize);
    label(band, "ppLabel19", QStringLiteral("Liquidados"), 180.45, 19.32, value);

    label(band, "ppLabel16", QStringLiteral("Objeto Custo:"), 3.70, 24.08, caption, 0, right);
    ppLabel26 = description(band, "ppLabel26", 24.08, 24.08, value, LeftValueWidth);
    label(band, "ppLabel21", QStringLiteral("Espécie:"), 92.87, 24.08, caption, 0, right);
    ppLabel29 = description(band, "ppLabel29", 105.83, 24.08, value, RightValueWidth);
    label(band, "ppLabel15", QStringLiteral("Conta Contábil:"), 0.00, 28.05, caption, 0, right);
    ppLabel27 = description(band, "ppLabel27", 24.08, 28.05, value, LeftValueWidth);
    label(band, "pplblFornecedor", QStringLiteral("Fornecedor:"), 87.31, 28.05, caption, 0, right);
    ppLabel30 = description(band, "ppLabel30", 105.83, 28.05, value, RightValueWidth);
    label(band, "ppLabel23", QStringLiteral("Índice:"), 12.44, 32.54, caption, 0, right);
    ppLabel28 = description(band, "ppLabel28", 24.08, 32.54, value, 44.45);
    ppLblDesconsideraConta
        = label(band, "ppLblDesconsideraConta", QStringLiteral("Desconsiderar Contas:"), 72.23,
                32.28, caption, 0, right);
    ppLblDesconsideraConta->setVisible(false);
    ppDesconsideraConta = label(band, "ppDesconsideraConta", {}, 105.83, 32.02, value);

    rule(band, "ppLine1", 0, 37.31);
    const QFont columns = arial(8);
    constexpr double captionTop = 37.84;
    titleCaptions = {
        label(band, "ppLabel2", QStringLiteral("Chave"), 20.37, captionTop, columns),
        label(band, "ppLabel3", QStringLiteral("Título"), 31.22, captionTop, columns),
        label(band, "ppLabel4", QStringLiteral("Favorecido"), 60.60, captionTop, columns),
        label(band, "ppLabel5", QStringLiteral("Vencimento"), 114.30, captionTop, columns),
        // Over its column's right edge, as its codes are, so that it stands clear of "Chave".
        label(band, "ppLabel7", QStringLiteral("Emp."), 13.76, captionTop, columns, 5.03, right),
        label(band, "ppLabel10", QStringLiteral("Data"), 0.27, captionTop, columns),
    };
    label(band, "ppLabel6", QStringLiteral("Pendente"), 135.47, captionTop, columns);
    label(band, "ppLabel8", QStringLiteral("Liquidado"), 159.02, captionTop, columns);
    label(band, "ppLabel9", QStringLiteral("Valor Total"), 180.71, captionTop, columns, 13.76,
          right);
    rule(band, "ppLine2", 0, 41.80);
}

} // namespace reports
