/*
 * Lays out a payables report by placing items on the bands of a Report: no row is read and nothing
 * is printed here. The helpers add one kind of item each to the Band they are given, and
 * buildPayablesLikeReport calls them band by band, from the page header through the groups and the
 * detail to the page footer and the summary. Data reaches the page through column names only, so
 * the names given to field() and totals() must exist in the pipeline. Positions are absolute
 * within their band, so moving a detail column means moving its caption, its totals and the short
 * rules above them by hand.
 */
#include "bench/report/PayablesLikeReport.h"

#include "platform/report/CheckMark.h"
#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/Report.h"
#include "platform/report/RunningTotal.h"
#include "platform/report/Shape.h"
#include "platform/report/SystemVariable.h"

using namespace platform::report;

namespace bench {

namespace {

// Two sections divided by a semicolon: the first formats amounts from zero up, the second negative
// ones, which get brackets instead of a minus sign.
const QString Amount = QStringLiteral("#,0.00;(#,0.00)");
// The printable width in millimetres: a 210 mm wide sheet less the left and right margins set in
// buildPayablesLikeReport, 210 - 8.00 - 6.35 = 195.65. Change it together with those margins.
const double PageWidth = 195.65;

QFont arial(double points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Without a width the label is placed with width 0. The right-aligned labels here pass a width,
// since the text needs a right edge to align to: left plus width. Labels share one item name, so
// none can be picked out by name later.
void label(Band &band, const QString &text, double left, double top, const QFont &font,
           double width = 0, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = band.add<Label>(QStringLiteral("label"));
    l->setCaption(text);
    l->setGeometry(left, top, width);
    l->setFont(font);
    l->setAlignment(alignment);
}

// The name serves twice, as the item's own name and as the pipeline column it prints. The item is
// returned so that a caller can set what the parameters don't cover, as detail() does for word
// wrap.
FieldText *field(Band &band, const QString &name, double left, double top, double width,
                 const QFont &font, Qt::Alignment alignment = Qt::AlignLeft,
                 const QString &format = QString())
{
    auto *f = band.add<FieldText>(name);
    f->setField(name);
    f->setGeometry(left, top, width);
    f->setFont(font);
    f->setAlignment(alignment);
    f->setDisplayFormat(format);
    return f;
}

// Spans the whole printable width unless left and width are given, as for the short rules in the
// account footer.
void rule(Band &band, double top, double left = 0, double width = PageWidth)
{
    band.add<Line>(QStringLiteral("rule"))->setGeometry(left, top, width);
}

// Adds the pending, settled and full amount totals, in that order, one for each position in lefts.
// The positions pair with the field names by index, so lefts may hold three values at most. A
// group passed as reset makes the sums start again with that group; null leaves them running
// through the whole report.
void totals(Band &band, const Group *reset, double top, const QFont &font,
            std::initializer_list<double> lefts)
{
    const char *fields[] = { "VALOR_PENDENTE", "VALOR_LIQUIDADO", "VALOR" };
    int i = 0;
    for (double left : lefts) {
        auto *total = band.add<RunningTotal>(QStringLiteral("total"));
        total->setField(QString::fromLatin1(fields[i++]));
        total->setResetGroup(reset);
        total->setDisplayFormat(Amount);
        // The box is 23 wide and right-aligned, so the digits end at left + 23: a left of 123.30
        // puts them at 146.30, close to the right edge of the detail column, 129.38 + 17.20 =
        // 146.58.
        total->setGeometry(left, top, 23);
        total->setFont(font);
        total->setAlignment(Qt::AlignRight);
    }
}

// Only the two period dates and the base date come from the pipeline; the other filter values are
// fixed text. The heights are tied together: the last rule lies at 41.80, just inside the band's
// 42.60.
void pageHeader(Band &header)
{
    header.setHeight(42.60);
    const QFont caption = arial(8, true, true);
    const QFont value = arial(8, false, true);
    label(header, QStringLiteral("Títulos a Pagar por Objeto de Custo"), 107.42, 9.26,
          arial(14, true), 87.58, Qt::AlignRight);
    rule(header, 15.08);
    // Captions are right-aligned so that they end just short of their value. In the left block
    // they end between 23.00 and 23.70 (here 1.06 + 22 = 23.06) and the values start at 24.08; in
    // the middle block the values start at 105.83.
    label(header, QStringLiteral("Empresa Local:"), 1.06, 15.61, caption, 22, Qt::AlignRight);
    label(header, QStringLiteral("< Todas >"), 24.08, 15.61, value, 62.18);
    label(header, QStringLiteral("Período:"), 92.08, 15.61, caption, 13, Qt::AlignRight);
    field(header, QStringLiteral("DATA_INICIAL"), 105.83, 15.61, 16, value);
    label(header, QStringLiteral(" a "), 122.77, 15.61, value);
    field(header, QStringLiteral("DATA_FINAL"), 127.53, 15.61, 16, value);
    label(header, QStringLiteral("Relativo a Vencimento"), 146.05, 15.61, value);
    label(header, QStringLiteral("Empresa:"), 9.26, 19.84, caption, 14, Qt::AlignRight);
    label(header, QStringLiteral("EMPRESA DEMONSTRAÇÃO S.A."), 24.08, 19.84, value);
    label(header, QStringLiteral("Data Base:"), 89.43, 19.84, caption, 16, Qt::AlignRight);
    field(header, QStringLiteral("DATA_BASE"), 105.83, 19.84, 16, value);
    // This box is ticked as a constant, whatever rows the pipeline delivers; the second one keeps
    // the state a new CheckMark has.
    auto *pending = header.add<CheckMark>(QStringLiteral("ppPendentes"));
    pending->setGeometry(156.37, 19.05, 3.2, 3.2);
    pending->setChecked(true);
    label(header, QStringLiteral("Pendentes"), 160.87, 19.32, value);
    header.add<CheckMark>(QStringLiteral("ppLiquidados"))->setGeometry(176.21, 19.05, 3.2, 3.2);
    label(header, QStringLiteral("Liquidados"), 180.45, 19.32, value);
    label(header, QStringLiteral("Objeto Custo:"), 3.70, 24.08, caption, 20, Qt::AlignRight);
    label(header, QStringLiteral("< Todos >"), 24.08, 24.08, value);
    label(header, QStringLiteral("Espécie:"), 92.87, 24.08, caption, 12, Qt::AlignRight);
    label(header, QStringLiteral("< Todas >"), 105.83, 24.08, value);
    label(header, QStringLiteral("Conta Contábil:"), 0, 28.05, caption, 23, Qt::AlignRight);
    label(header, QStringLiteral("< Todas >"), 24.08, 28.05, value);
    label(header, QStringLiteral("Fornecedor:"), 87.31, 28.05, caption, 18, Qt::AlignRight);
    label(header, QStringLiteral("< Todos >"), 105.83, 28.05, value);
    label(header, QStringLiteral("Índice:"), 12.44, 32.54, caption, 11, Qt::AlignRight);
    label(header, QStringLiteral("< Todos >"), 24.08, 32.54, value, 44.45);
    rule(header, 37.31);
    const QFont columns = arial(8);
    // Nine captions, these eight and the one after the loop, stand over eleven detail fields, so
    // they don't pair one to one: the title and payee captions each cover a code and the text
    // beside it.
    const std::pair<const char *, double> captions[]
        = { { "Data", 0.27 },       { "Emp.", 13.76 },       { "Chave", 20.37 },
            { "Título", 31.22 },    { "Favorecido", 60.60 }, { "Vencimento", 114.30 },
            { "Pendente", 135.47 }, { "Liquidado", 159.02 } };
    // Read as UTF-8, unlike the plain ASCII column names in totals(), because a caption holds an
    // accented letter.
    for (const auto &[text, left] : captions)
        label(header, QString::fromUtf8(text), left, 37.84, columns);
    // Kept out of the table because it alone is right-aligned: it ends at 180.71 + 13.76 = 194.47,
    // exactly where the VALOR column ends, 177.27 + 17.20.
    label(header, QStringLiteral("Valor Total"), 180.71, 37.84, columns, 13.76, Qt::AlignRight);
    rule(header, 41.80);
}

void detail(Band &detail)
{
    detail.setHeight(3.2);
    // Goes with the word wrap of NUMERO_TITULO below: a number too long for its 19.85 column runs
    // on to further lines, and the row has to grow past 3.2 to show them.
    detail.setDynamicHeight(true);
    const QFont font = arial(7);
    field(detail, QStringLiteral("DATA"), 0.27, 0.2, 12.96, font);
    field(detail, QStringLiteral("CODIGO_EMPRESA"), 13.76, 0.2, 5.03, font, Qt::AlignRight);
    field(detail, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 19.58, 0.2, 9.00, font,
          Qt::AlignRight);
    field(detail, QStringLiteral("CODIGO_ESPECIE"), 29.10, 0.2, 5.56, font);
    field(detail, QStringLiteral("NUMERO_TITULO"), 35.45, 0.2, 19.85, arial(6))->setWordWrap(true);
    field(detail, QStringLiteral("CODIGO_FORNECEDOR"), 56.10, 0.2, 7.67, font, Qt::AlignRight);
    field(detail, QStringLiteral("FAVORECIDO"), 64.30, 0.2, 50.80, font);
    field(detail, QStringLiteral("DATA_VENCIMENTO"), 115.62, 0.2, 12.96, font);
    field(detail, QStringLiteral("VALOR_PENDENTE"), 129.38, 0.2, 17.20, font, Qt::AlignRight,
          Amount);
    field(detail, QStringLiteral("VALOR_LIQUIDADO"), 153.19, 0.2, 17.20, font, Qt::AlignRight,
          Amount);
    field(detail, QStringLiteral("VALOR"), 177.27, 0.2, 17.20, font, Qt::AlignRight, Amount);
}

} // namespace

// The order of the addGroup calls sets the nesting, outermost first: approval status, cost object,
// account. Only the pipeline's address is handed over, so the pipeline must still exist when the
// report is run.
void buildPayablesLikeReport(Report &report, DataPipeline &pipeline)
{
    report.setPipeline(&pipeline);
    report.pageSetup().margins = QMarginsF(8.00, 6.35, 6.35, 6.35);
    report.printSettings().printJobName = QStringLiteral("Relatório");
    pageHeader(report.pageHeader());

    // Each group is also handed by address to its own totals as their reset group, so those sums
    // start afresh with every new value of the group's field.
    Group &approval = report.addGroup(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"));
    approval.setStartOnNewPage(true);
    approval.header().setHeight(6.88);
    field(approval.header(), QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"), 0, 0.27, 126.74,
          arial(12, true));
    rule(approval.header(), 5.82);
    approval.footer().setHeight(9.00);
    rule(approval.footer(), 0.27);
    label(approval.footer(), QStringLiteral("Total"), 0, 0.79, arial(9, true));
    field(approval.footer(), QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"), 8.73, 0.79, 48.42,
          arial(9, true));
    totals(approval.footer(), &approval, 0.79, arial(9, true), { 123.30, 147.90, 170.92 });

    // The group breaks on the code while its header prints the description, so two cost objects
    // with the same description still get separate headers and totals. The account group below
    // works the same way.
    Group &costObject = report.addGroup(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    costObject.header().setHeight(6.35);
    // The filled box is added before the caption and the description that share its area; a fill
    // drawn after them would cover the text.
    auto *box = costObject.header().add<Shape>(QStringLiteral("ppShape1"));
    box->setGeometry(0, 1.06, PageWidth, 4.76);
    box->setFillColor(QColor(192, 192, 192));
    box->setPenWeight(0);
    label(costObject.header(), QStringLiteral("Objeto Custo:"), 0, 1.3, arial(10), 21.17,
          Qt::AlignRight);
    field(costObject.header(), QStringLiteral("DESCRICAO_OBJETO_CUSTO"), 22.49, 1.3, 95.78,
          arial(10));
    costObject.footer().setHeight(4.76);
    auto *footerBox = costObject.footer().add<Shape>(QStringLiteral("ppShape2"));
    // Shades only the part of the footer that holds the totals, the first of which starts at
    // 123.03.
    footerBox->setGeometry(120.39, 0, 75.41, 4.76);
    footerBox->setFillColor(QColor(192, 192, 192));
    footerBox->setPenWeight(0);
    totals(costObject.footer(), &costObject, 0.5, arial(9), { 123.03, 147.64, 170.92 });

    Group &account = report.addGroup(QStringLiteral("CODIGO_EMPENHO"));
    account.header().setHeight(4.76);
    label(account.header(), QStringLiteral("Conta Contábil:"), 0, 0.5, arial(8), 19.52,
          Qt::AlignRight);
    field(account.header(), QStringLiteral("DESCRICAO_EMPENHO"), 20.11, 0.5, 101.34, arial(8));
    account.footer().setHeight(5.03);
    // A short rule over each total, ending where the detail column ends: 125.42 + 21.16 = 146.58,
    // 149.23 + 21.16 = 170.39 and 173.31 + 21.16 = 194.47.
    for (double left : { 125.42, 149.23, 173.31 })
        rule(account.footer(), 0.3, left, 21.16);
    totals(account.footer(), &account, 0.8, arial(8), { 124.09, 147.64, 171.72 });

    detail(report.detail());

    Band &footer = report.pageFooter();
    footer.setHeight(5.29);
    rule(footer, 0);
    label(footer, QStringLiteral("TALMO - Sistemas Corporativos"), 1.32, 0.5, arial(8));
    label(footer, QStringLiteral("Usuário: TALMO"), 48.68, 0.5, arial(8));
    label(footer, QStringLiteral("Emissão"), 141.02, 0.5, arial(8));
    auto *stamp
        = footer.add<SystemVariable>(QStringLiteral("stamp"), SystemVariable::Kind::PrintDateTime);
    stamp->setGeometry(152.14, 0.5, 26.19);
    stamp->setFont(arial(8));
    // The M of "page N of M" is known only once the last page has been laid out, so this item
    // makes the page count matter before the first page can be finished.
    auto *pages
        = footer.add<SystemVariable>(QStringLiteral("pages"), SystemVariable::Kind::PageNofM);
    pages->setGeometry(180.71, 0.5);
    pages->setFont(arial(8));

    Band &summary = report.summary();
    summary.setHeight(7.41);
    rule(summary, 1.32);
    label(summary, QStringLiteral("TOTAL GERAL"), 0, 2.12, arial(10, true));
    // No reset group: these sums run over all rows and give the grand total.
    totals(summary, nullptr, 2.12, arial(9, true), { 122.50, 147.64, 170.92 });
}

} // namespace bench
