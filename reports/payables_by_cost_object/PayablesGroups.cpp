// The three groups of ppReport2 (approval state, cost object, account, outermost first) with
// their totals, and the detail line of one row.
#include "reports/payables_by_cost_object/PayablesReportLayout.h"

#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/Shape.h"

namespace reports {

using namespace platform::report;

void PayablesReportLayout::buildGroups()
{
    const Qt::Alignment right = Qt::AlignRight;

    // Approval state: each on a new page, headed by its description and closed by its totals.
    ppGroup3 = &ppReport2.addGroup(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"));
    ppGroup3->setStartOnNewPage(true);
    ppGroup1 = &ppReport2.addGroup(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    ppGroup2 = &ppReport2.addGroup(QStringLiteral("CODIGO_EMPENHO"));

    Band &approvalHeader = ppGroup3->header();
    approvalHeader.setHeight(6.88);
    field(approvalHeader, "ppDBText9", "DESCRICAO_SITUACAO_APROVACAO", 0.00, 0.27, arial(12, true),
          126.74);
    rule(approvalHeader, "ppLine5", 0, 5.82);

    Band &approvalFooter = ppGroup3->footer();
    approvalFooter.setHeight(9.00);
    const QFont approvalFont = arial(9, true);
    rule(approvalFooter, "ppLine6", 0, 0.27);
    label(approvalFooter, "ppLabel14", QStringLiteral("Total"), 0.00, 0.79, approvalFont);
    field(approvalFooter, "ppDBText10", "DESCRICAO_SITUACAO_APROVACAO", 8.73, 0.79, approvalFont,
          48.42);
    total(approvalFooter, "ppDBCalc3", "VALOR_PENDENTE", 123.30, PendingRight, 0.79, approvalFont,
          ppGroup3);
    total(approvalFooter, "ppDBCalc9", "VALOR_LIQUIDADO", 147.90, SettledRight, 0.79, approvalFont,
          ppGroup3);
    total(approvalFooter, "ppDBCalc10", "VALOR", 170.92, TotalRight, 0.79, approvalFont, ppGroup3);

    // Cost object: a grey strip with its description above, a grey box behind its totals.
    Band &costHeader = ppGroup1->header();
    costHeader.setHeight(6.35);
    auto *strip = costHeader.add<Shape>(QStringLiteral("ppShape1"));
    strip->setGeometry(0, 1.06, PageWidth, 4.76);
    strip->setFillColor(Qt::lightGray); // silver
    strip->setPenWeight(0);
    label(costHeader, "ppLabel17", QStringLiteral("Objeto Custo:"), 0, 1.32, arial(10), 21.17,
          right);
    field(costHeader, "ppDBText5", "DESCRICAO_OBJETO_CUSTO", 22.49, 1.32, arial(10), 95.78);

    Band &costFooter = ppGroup1->footer();
    costFooter.setHeight(4.76);
    ppShape2 = costFooter.add<Shape>(QStringLiteral("ppShape2"));
    ppShape2->setGeometry(120.39, 0, 75.41, 4.76);
    ppShape2->setFillColor(Qt::lightGray);
    ppShape2->setPenWeight(0);
    const QFont costFont = arial(9);
    total(costFooter, "ppDBCalc8", "VALOR_PENDENTE", 123.03, PendingRight, 0.53, costFont,
          ppGroup1);
    total(costFooter, "ppDBCalc7", "VALOR_LIQUIDADO", 147.64, SettledRight, 0.53, costFont,
          ppGroup1);
    total(costFooter, "ppDBCalc2", "VALOR", 170.92, TotalRight, 0.53, costFont, ppGroup1);
    // The compact form names the cost object on its totals line instead of in a header.
    ppDBText15 = field(costFooter, "ppDBText15", "CODIGO_OBJETO_CUSTO", 0.53, 0.26, arial(10), 8.74,
                       right);
    ppDBText16
        = field(costFooter, "ppDBText16", "DESCRICAO_OBJETO_CUSTO", 10.05, 0.26, arial(10), 95.78);
    ppDBText15->setVisible(false);
    ppDBText16->setVisible(false);

    // Account: its description above, short rules over its totals.
    Band &accountHeader = ppGroup2->header();
    accountHeader.setHeight(4.76);
    label(accountHeader, "ppLabel20", QStringLiteral("Conta Contábil:"), 0, 0.79, arial(8), 19.52,
          right);
    field(accountHeader, "ppDBText6", "DESCRICAO_EMPENHO", 20.11, 0.79, arial(8), 101.34);

    Band &accountFooter = ppGroup2->footer();
    accountFooter.setHeight(5.03);
    const QFont accountFont = arial(8);
    rule(accountFooter, "ppLine7", 125.42, 0.26, 21.16);
    rule(accountFooter, "ppLine8", 149.23, 0.26, 21.16);
    rule(accountFooter, "ppLine9", 173.31, 0.26, 21.16);
    total(accountFooter, "ppDBCalc6", "VALOR_PENDENTE", 124.09, PendingRight, 0.79, accountFont,
          ppGroup2);
    total(accountFooter, "ppDBCalc5", "VALOR_LIQUIDADO", 147.64, SettledRight, 0.79, accountFont,
          ppGroup2);
    total(accountFooter, "ppDBCalc1", "VALOR", 171.72, TotalRight, 0.79, accountFont, ppGroup2);
    // Laid out with the footer but never shown.
    field(accountFooter, "ppDBText7", "CODIGO_EMPENHO", 0.53, 0.79, accountFont, 8.74, right)
        ->setVisible(false);
    field(accountFooter, "ppDBText8", "DESCRICAO_EMPENHO", 10.05, 0.79, accountFont, 95.78)
        ->setVisible(false);
}

void PayablesReportLayout::buildDetail()
{
    Band &band = ppReport2.detail();
    band.setHeight(3.44);
    band.setDynamicHeight(true); // a long title number wraps and makes its line taller
    const QFont font = arial(7);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;

    field(band, "ppDBText11", "DATA", 0.27, 0.26, font, 12.96, left, DateFormat);
    field(band, "ppDBText12", "CODIGO_EMPRESA", 13.76, 0.26, font, 5.03, right);
    field(band, "ppDBText13", "SEQUENCIAL_TITULO_PAGAR", 19.58, 0.26, font, 9.00, right);
    field(band, "ppDBText14", "CODIGO_ESPECIE", 29.10, 0.26, font, 5.56);
    field(band, "ppDBMemo1", "NUMERO_TITULO", 35.45, 0.26, arial(6), 19.85)->setWordWrap(true);
    field(band, "ppDBText17", "CODIGO_FORNECEDOR", 56.10, 0.26, font, 7.67, right);
    // 1 mm narrower than drawn, so that a name cut with "…" stays clear of the due date.
    field(band, "ppDBText18", "FAVORECIDO", 64.30, 0.26, font, 49.80);
    field(band, "ppDBText19", "DATA_VENCIMENTO", 115.62, 0.26, font, 12.96, left, DateFormat);
    field(band, "ppDBText21", "VALOR_PENDENTE", 129.38, 0.26, font, 17.20, right, AmountFormat);
    field(band, "ppDBText22", "VALOR_LIQUIDADO", 153.19, 0.26, font, 17.20, right, AmountFormat);
    field(band, "ppDBText23", "VALOR", 177.27, 0.26, font, 17.20, right, AmountFormat);
}

} // namespace reports
