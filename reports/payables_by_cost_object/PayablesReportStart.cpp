// What the report's start writes into ppReport2 from the request, once its owner has repeated
// the field checks: the companies, the period and base date, the marks, the filter
// descriptions, the print options, the logo, the user and the period basis.
#include "reports/payables_by_cost_object/PayablesReportLayout.h"

#include "data/DatabaseRoutines.h"
#include "platform/report/CheckMark.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/FieldText.h"
#include "platform/report/Image.h"
#include "platform/report/Label.h"
#include "platform/report/Shape.h"
#include "reports/payables_by_cost_object/ReportHeading.h"

namespace reports {

namespace {

QString periodBasisText(int item)
{
    switch (item) {
    case 0:
        return QStringLiteral("Relativo a Baixa");
    case 1:
        return QStringLiteral("Relativo a Emissão");
    case 2:
        return QStringLiteral("Relativo a Vencimento");
    case 3:
        return QStringLiteral("Relativo a Criação");
    default: // no such item: the text stays as it was
        return {};
    }
}

QString dateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    return platform::report::DisplayFormat::formatDateTime(date, QTime(0, 0),
                                                           PayablesReportLayout::DateFormat);
}

} // namespace

void PayablesReportLayout::applyHeading(const ReportHeading &heading)
{
    ppLabel24->setCaption(heading.localCompany);
    ppDBText4->setCaption(dateText(heading.periodStart));
    ppDBText20->setCaption(dateText(heading.periodEnd));
    ppDBText2->setCaption(dateText(heading.referenceDate));
    ppLabel25->setCaption(heading.company);
    ppPendentes->setChecked(heading.pending);
    ppLiquidados->setChecked(heading.settled);

    ppLabel26->setCaption(heading.costObject);
    ppLabel27->setCaption(heading.account);
    ppLabel29->setCaption(heading.kind);
    ppLabel28->setCaption(heading.index);
    ppLabel30->setCaption(heading.supplier);

    // The print options: start from the full form, then hide what the request leaves out.
    // Without titles the captions of the title columns and the detail lines go; without cost
    // objects as well, each cost object shows as one totals line with its code and name.
    const bool compact = !heading.showTitles && !heading.showCostObjects;
    for (platform::report::Label *caption : titleCaptions)
        caption->setVisible(heading.showTitles);
    ppReport2.detail().setVisible(heading.showTitles);
    ppGroup1->header().setVisible(!compact);
    ppShape2->setVisible(!compact);
    ppDBText15->setVisible(compact);
    ppDBText16->setVisible(compact);

    // The logo is fetched at the first start only; a company without one keeps it empty.
    if (ppImage2->isVisible() && !logoLoaded) {
        logoLoaded = true;
        if (const std::unique_ptr<QImage> logo = data::LogotipoEmpresa())
            ppImage2->setPicture(*logo);
    }
    ppNomeUsuario->setCaption(QStringLiteral("Usuário: ") + data::UsuarioBanco());
    if (const QString basis = periodBasisText(heading.periodBasis); !basis.isEmpty())
        ppLabel32->setCaption(basis);
}

void PayablesReportLayout::setAccountsLeftOut(const QString &joinedList)
{
    ppDesconsideraConta->setCaption(joinedList);
    ppLblDesconsideraConta->setVisible(!joinedList.isEmpty());
}

} // namespace reports
