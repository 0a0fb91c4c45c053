#pragma once

#include "platform/report/QueryPipeline.h"
#include "platform/report/Report.h"

#include <QFont>
#include <QString>

#include <array>

namespace platform::report {
class CheckMark;
class Component;
class FieldText;
class Image;
class Label;
class Line;
class RunningTotal;
class Shape;
class SubReport;
} // namespace platform::report

namespace reports {

struct ReportHeading;

// The objects of ppReport2 as the report's layout places them, in millimetres from each band's
// top left, with the designer's names; the members are the ones the report's start and its
// band handlers reach. The bands are built by part: page header, groups and detail, page
// footer and summary (one source file each).
class PayablesReportLayout
{
public:
    PayablesReportLayout(platform::db::Query &relatorio, platform::db::Query &subRelatorio);
    PayablesReportLayout(const PayablesReportLayout &) = delete;
    PayablesReportLayout &operator=(const PayablesReportLayout &) = delete;

    // The component of that name in any band of the report or of its child report, or null.
    platform::report::Component *findComponent(const QString &name) const;

    // Steps of the report start that copy a request into the page header: companies, marks,
    // descriptions, the print options, the logo (once), the user and the period basis.
    void applyHeading(const ReportHeading &heading);
    // The joined accounts left out; empty hides their label.
    void setAccountsLeftOut(const QString &joinedList);
    // Shows or hides the summary's line saying that no title matched.
    void showNoTitleMatched(bool shown);

    // Declared before the report, which closes them when it is destroyed mid-run.
    platform::report::QueryPipeline ppRelatorio;
    platform::report::QueryPipeline ppBDESubRelatorio;
    platform::report::Report ppReport2;

    platform::report::Group *ppGroup3 = nullptr; // approval state
    platform::report::Group *ppGroup1 = nullptr; // cost object
    platform::report::Group *ppGroup2 = nullptr; // account

    platform::report::Image *ppImage2 = nullptr;
    bool logoLoaded = false; // the image's tag: the logo is fetched once
    platform::report::Label *ppLabel24 = nullptr;
    platform::report::Label *ppDBText4 = nullptr; // the period's start
    platform::report::Label *ppDBText20 = nullptr; // the period's end
    platform::report::Label *ppDBText2 = nullptr; // the base date
    platform::report::Label *ppLabel25 = nullptr;
    platform::report::CheckMark *ppPendentes = nullptr;
    platform::report::CheckMark *ppLiquidados = nullptr;
    platform::report::Label *ppLabel26 = nullptr;
    platform::report::Label *ppLabel27 = nullptr;
    platform::report::Label *ppLabel28 = nullptr;
    platform::report::Label *ppLabel29 = nullptr;
    platform::report::Label *ppLabel30 = nullptr;
    platform::report::Label *ppLabel32 = nullptr;
    platform::report::Label *ppLblDesconsideraConta = nullptr;
    platform::report::Label *ppDesconsideraConta = nullptr;
    // The captions "Chave", "Título", "Favorecido", "Vencimento", "Emp." and "Data", which the
    // print options hide with the detail lines.
    std::array<platform::report::Label *, 6> titleCaptions {};
    platform::report::Label *ppNomeUsuario = nullptr;

    platform::report::Shape *ppShape2 = nullptr;
    platform::report::FieldText *ppDBText15 = nullptr;
    platform::report::FieldText *ppDBText16 = nullptr;
    platform::report::SubReport *ppSubReport1 = nullptr;
    // In the summary, shown when no title matched the request.
    platform::report::Label *ppLblNenhumTitulo = nullptr;

    // Amounts: two decimals, grouping, negatives in parentheses.
    static const QString AmountFormat;
    static const QString DateFormat;
    // The printable width of the page: every rule "across the page" is this long.
    static constexpr double PageWidth = 195.65;
    // Where the detail's amount columns end: every total of a column ends there too.
    static constexpr double PendingRight = 129.38 + 17.20;
    static constexpr double SettledRight = 153.19 + 17.20;
    static constexpr double TotalRight = 177.27 + 17.20;

private:
    void buildPageHeader();
    void buildGroups();
    void buildDetail();
    void buildPageFooter();
    void buildSummary();
    void buildIndexQuotes(platform::report::Report &child);

    static QFont arial(double points, bool bold = false, bool italic = false);
    static platform::report::Label *label(platform::report::Band &band, const char *name,
                                          const QString &caption, double left, double top,
                                          const QFont &font, double width = 0,
                                          Qt::Alignment alignment = Qt::AlignLeft);
    // A page header's description that the report's start fills from the request's data.
    static platform::report::Label *description(platform::report::Band &band, const char *name,
                                                double left, double top, const QFont &font,
                                                double width);
    static platform::report::FieldText *field(platform::report::Band &band, const char *name,
                                              const char *fieldName, double left, double top,
                                              const QFont &font, double width = 0,
                                              Qt::Alignment alignment = Qt::AlignLeft,
                                              const QString &format = {});
    // A sum of one amount column, right-aligned so that it ends at `right`.
    static platform::report::RunningTotal *total(platform::report::Band &band, const char *name,
                                                 const char *fieldName, double left, double right,
                                                 double top, const QFont &font,
                                                 const platform::report::Group *reset);
    static platform::report::Line *rule(platform::report::Band &band, const char *name, double left,
                                        double top, double width = PageWidth);
};

} // namespace reports
