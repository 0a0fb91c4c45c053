#include "framework/inconsistency/InconsistencyReportLayout.h"

#include "platform/report/FieldText.h"
#include "platform/report/Label.h"
#include "platform/report/Line.h"
#include "platform/report/Report.h"
#include "platform/report/SystemVariable.h"

namespace framework {

using namespace platform::report;

namespace {

constexpr double ruleWidth = 202.142;
constexpr double ruleWeight = 0.75;

QFont arial(double points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A text component at its place; a width or height of 0 takes the text's natural size.
template<class Text>
Text *text(Band &band, const QString &name, double left, double top, double width,
           const QFont &font, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *component = band.add<Text>(name);
    component->setGeometry(left, top, width);
    component->setFont(font);
    component->setAlignment(alignment);
    return component;
}

Label *label(Band &band, const QString &name, const QString &caption, double left, double top,
             double width, const QFont &font, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *component = text<Label>(band, name, left, top, width, font, alignment);
    component->setCaption(caption);
    return component;
}

void rule(Band &band, const QString &name, double top)
{
    auto *line = band.add<Line>(name);
    line->setGeometry(0, top, ruleWidth);
    line->setWeight(ruleWeight);
}

FieldText *field(Band &band, const QString &name, double left, double width,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *component
        = text<FieldText>(band, QStringLiteral("ppDB") + name, left, 0, width, arial(8), alignment);
    component->setField(name);
    return component;
}

// | element         | position, size            | content                                   |
// | title           | 99.748, 11.377; 97.102 w  | "Relação Inconsistências Contabilização",  |
// |                 |                           | 14 pt bold, right-aligned                 |
// | line            | 0.265, 18.256; 202.142 w  |                                           |
// | labels          | 0.794, 20.638 / 2.117,    | "Empresa:" and "Período:", 9 pt italic    |
// |                 | 25.4                      |                                           |
// | pplbEmpresa     | 15.61, 20.638; 113.242 w  | company, 9 pt italic                      |
// | pplbPeriodo     | 15.61, 25.4; 67.733 w     | period, 9 pt italic                       |
// | lines           | 0, 32.808 and 0, 37.306   | framing the column headings               |
// | column headings | 33.338, 8 pt              |                                           |
void layOutPageHeader(Band &header)
{
    header.setHeight(38.1);
    auto *title = label(header, QStringLiteral("ppLabelTitulo"),
                        QStringLiteral("Relação Inconsistências Contabilização"), 99.748, 11.377,
                        97.102, arial(14, true), Qt::AlignRight);
    title->setGeometry(99.748, 11.377, 97.102, 5.821);
    auto *top = header.add<Line>(QStringLiteral("ppLineTitulo"));
    top->setGeometry(0.265, 18.256, ruleWidth);
    top->setWeight(ruleWeight);

    label(header, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0.794, 20.638, 0,
          arial(9, false, true));
    label(header, QStringLiteral("pplbEmpresa"), {}, 15.61, 20.638, 113.242, arial(9, false, true));
    label(header, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 2.117, 25.4, 0,
          arial(9, false, true));
    label(header, QStringLiteral("pplbPeriodo"), {}, 15.61, 25.4, 67.733, arial(9, false, true));

    rule(header, QStringLiteral("ppLineCabecalho1"), 32.808);
    rule(header, QStringLiteral("ppLineCabecalho2"), 37.306);
    const struct
    {
        const char *name;
        const char *caption;
        double left;
    } headings[] = {
        { "ppTituloEmpresa", "Empresa", 0.794 },      { "ppTituloData", "Data", 13.229 },
        { "ppTituloChave", "Chave", 40.217 },         { "ppTituloEspecie", "Espécie", 49.477 },
        { "ppTituloDocumento", "Documento", 86.519 }, { "ppTituloDescricao", "Descrição", 107.95 },
    };
    for (const auto &heading : headings)
        label(header, QString::fromLatin1(heading.name), QString::fromUtf8(heading.caption),
              heading.left, 33.338, 0, arial(8));
}

// One row per inconsistency, 8 pt; the description is a memo that grows downwards (words are
// never broken, empty lines are kept), and the row grows with it.
void layOutDetail(Band &detail)
{
    detail.setHeight(3.704);
    detail.setDynamicHeight(true);
    field(detail, QStringLiteral("CODIGO_EMPRESA"), 0.529, 11.113, Qt::AlignRight);
    field(detail, QStringLiteral("DATA"), 13.229, 16.933);
    field(detail, QStringLiteral("CHAVE"), 30.956, 17.463, Qt::AlignRight);
    field(detail, QStringLiteral("ESPECIE"), 49.213, 35.983);
    field(detail, QStringLiteral("DOCUMENTO"), 86.519, 20.638);
    field(detail, QStringLiteral("DESCRICAO_ERRO"), 107.95, 85.461)->setWordWrap(true);
}

// | line    | 0, 0; 202.142 w                                                     |
// | labels  | "Talmo - Sistemas Corporativos - RB" at 0; "Emissão:" at 138.377 and |
// |         | the run's date at 153.723; "Pag.:" at 178.859 and the page number   |
// |         | right-aligned at 194.998; all at 0.529, 9 pt                        |
void layOutPageFooter(Band &footer)
{
    footer.setHeight(5.027);
    rule(footer, QStringLiteral("ppLineRodape"), 0);
    label(footer, QStringLiteral("ppLabelSistema"),
          QStringLiteral("Talmo - Sistemas Corporativos - RB"), 0, 0.529, 0, arial(9));
    label(footer, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 138.377, 0.529, 0,
          arial(9));
    auto *date = text<SystemVariable>(footer, QStringLiteral("ppSystemVariableData"), 153.723,
                                      0.529, 0, arial(9));
    date->setKind(SystemVariable::Kind::PrintDate);
    label(footer, QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"), 178.859, 0.529, 0,
          arial(9));
    // Right-aligned within the printable width: more digits grow to the left.
    auto *page = text<SystemVariable>(footer, QStringLiteral("ppSystemVariablePagina"), 194.998,
                                      0.529, 197.379 - 194.998, arial(9), Qt::AlignRight);
    page->setKind(SystemVariable::Kind::PageNumber);
}

} // namespace

void layOutInconsistencyReport(Report &report)
{
    PageSetup &page = report.pageSetup();
    page.paperSize = QSizeF(210.079, 296.863);
    page.margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    layOutPageHeader(report.pageHeader());
    layOutDetail(report.detail());
    layOutPageFooter(report.pageFooter());
}

} // namespace framework
