// The page footer of ppReport2, its summary with the grand totals (and a line saying that no
// title matched, when none did), and the index-quote table (the child report ppSubReport1 over
// Q_SubRelatorio) at the end of the summary.
#include "reports/payables_by_cost_object/PayablesReportLayout.h"

#include "platform/i18n/InterfaceLanguage.h"
#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/SubReport.h"
#include "platform/report/SystemVariable.h"

#include <array>

namespace reports {

using namespace platform::report;

void PayablesReportLayout::buildPageFooter()
{
    Band &band = ppReport2.pageFooter();
    band.setHeight(5.29);
    const QFont font = arial(8);
    rule(band, "ppLine3", 0, 0);
    label(band, "ppLabel12", QStringLiteral("TALMO - Sistemas Corporativos"), 1.32, 1.06, font);
    ppNomeUsuario = label(band, "ppNomeUsuario", {}, 48.68, 1.06, font);
    // "Página N de M" ends at the right margin, with room for "Página 99999 de 99999"; the
    // print date stands 20.18 mm further left than drawn to make that room, and its caption
    // 1 mm further still, clear of the date.
    constexpr double pagesWidth = 36.00;
    constexpr double pagesLeft = PageWidth - pagesWidth;
    label(band, "ppLabel13", QStringLiteral("Emissão"), pagesLeft - 39.81, 1.06, font);
    auto *printed = band.add<SystemVariable>(QStringLiteral("ppSystemVariable1"),
                                             SystemVariable::Kind::PrintDateTime);
    printed->setGeometry(pagesLeft - 27.69, 1.06, 26.19);
    printed->setFont(font);
    auto *pages = band.add<SystemVariable>(QStringLiteral("ppSystemVariable2"),
                                           SystemVariable::Kind::PageNofM);
    pages->setGeometry(pagesLeft, 1.06, pagesWidth);
    pages->setAlignment(Qt::AlignRight);
    pages->setFont(font);
}

void PayablesReportLayout::buildSummary()
{
    Band &band = ppReport2.summary();
    band.setHeight(7.41);
    band.setDynamicHeight(true);
    const QFont font = arial(9, true);
    rule(band, "ppLine10", 0, 1.32);
    label(band, "ppLabel33", QStringLiteral("TOTAL GERAL"), 0.00, 2.12, arial(10, true));
    total(band, "ppDBCalc12", "VALOR_PENDENTE", 122.50, PendingRight, 2.38, font, nullptr);
    total(band, "ppDBCalc11", "VALOR_LIQUIDADO", 147.64, SettledRight, 2.38, font, nullptr);
    total(band, "ppDBCalc4", "VALOR", 170.92, TotalRight, 2.38, font, nullptr);
    ppLblNenhumTitulo = label(band, "ppLblNenhumTitulo", {}, 28.00, 2.38, font);
    ppLblNenhumTitulo->setVisible(false);

    ppSubReport1 = band.add<SubReport>(QStringLiteral("ppSubReport1"));
    ppSubReport1->setGeometry(0, 7.41, PageWidth);
    Report &child = ppSubReport1->report();
    child.setPipeline(&ppBDESubRelatorio);
    buildIndexQuotes(child);
}

// In the user's language, as the messages of the request's screen.
void PayablesReportLayout::showNoTitleMatched(bool shown)
{
    static const std::array<QString, 3> texts {
        QStringLiteral("Nenhum título atende aos filtros informados."),
        QStringLiteral("Ningún título cumple los filtros informados."),
        QStringLiteral("No title matches the filters given."),
    };
    const auto language = platform::i18n::interfaceLanguage();
    ppLblNenhumTitulo->setCaption(texts[std::size_t(platform::i18n::languageIndex(language))]);
    ppLblNenhumTitulo->setVisible(shown);
}

void PayablesReportLayout::buildIndexQuotes(Report &child)
{
    Band &title = child.title();
    title.setHeight(7.41);
    const QFont heading = arial(7, true, true);
    label(title, "ppLabel34", QStringLiteral("Cotação Índices -"), 0.27, 0, heading);
    // 1 mm further right than drawn: the bold caption before it ends at 20.7 mm.
    field(title, "ppDBText24", "DATA", 22.17, 0, arial(7, false, true), 0, Qt::AlignLeft,
          DateFormat);
    // The index column is 12.96 mm wider than drawn, for names such as "DÓLAR COMERCIAL"; the
    // value column, its caption and the rule move right by as much.
    constexpr double widened = 12.96;
    label(title, "ppLabel35", QStringLiteral("Índice"), 0.27, 3.70, heading);
    label(title, "ppLabel36", QStringLiteral("Valor"), 30.96 + widened, 3.70, heading);
    rule(title, "ppLine11", 0, 6.88, 37.57 + widened);

    Band &detail = child.detail();
    detail.setHeight(3.18);
    const QFont font = arial(7);
    field(detail, "ppDBText25", "INDICE", 0.27, 0, font, 17.20 + widened);
    field(detail, "ppDBText26", "VALOR", 20.11 + widened, 0, font, 17.20, Qt::AlignRight,
          QStringLiteral("#,0.00;-#,0.00"));
}

} // namespace reports
