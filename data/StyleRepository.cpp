/*
 * Builds the fixed set of cell styles and the two grid style sheets in memory and looks styles up
 * by name. The sheets refer to styles by name only, so a part must name a style the loop in
 * mainRepository really creates.
 */
#include "data/StyleRepository.h"

namespace data {

// Compares names exactly, case included, and returns the first match or null. The pointer leads
// into the styles vector, so it is good only while the repository lives and the vector is
// unchanged.
const CellStyle *StyleRepository::find(const QString &name) const
{
    for (const CellStyle &style : styles)
        if (style.name == name)
            return &style;
    return nullptr;
}

StyleRepository StyleRepository::mainRepository()
{
    const QColor face(0xD4, 0xD0, 0xC8);
    const QColor navy(0x0A, 0x24, 0x6A);
    const QColor blue(0x3A, 0x6E, 0xA5);
    const QColor grey(Qt::gray);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    struct Row
    {
        QColor background;
        // Empty when the style sets no text colour, as for style 7, the one the Header part takes.
        std::optional<QColor> text;
        bool bold;
    };
    // Styles 1 to 23, background and text.
    const Row rows[] = {
        {white, black, false},       {QColor(0xF1, 0xF0, 0xED), black, false},
        {white, black, false},       {face, black, false},
        {grey, face, false},         {blue, white, false},
        {QColor(0xDE, 0xDE, 0xBC), std::nullopt, false},
        {navy, white, false},        {face, black, false},
        {white, navy, false},        {navy, white, false},
        {face, black, false},        {white, black, false},
        {face, black, false},        {white, black, false},
        {face, black, false},        {grey, face, false},
        {blue, white, true},         {face, black, true},
        {navy, white, false},        {face, black, true},
        {white, navy, false},        {navy, white, false},
    };
    StyleRepository repository;
    // The bound must equal the number of rows above; style n comes from rows[n - 1].
    for (int i = 0; i < 23; ++i) {
        const int number = i + 1;
        CellStyle style{QStringLiteral("cxStyle%1").arg(number), rows[i].background, rows[i].text,
                        {}, 0, rows[i].bold};
        // Styles 1 to 11 get Verdana 8; 12, 13 and 16 to 23 get Tahoma 10. Styles 14 and 15 keep
        // an empty family and size 0, which means no font of their own.
        if (number <= 11) {
            style.fontFamily = QStringLiteral("Verdana");
            style.fontSize = 8;
        } else if (number != 14 && number != 15) {
            style.fontFamily = QStringLiteral("Tahoma");
            style.fontSize = 10;
        }
        repository.styles.push_back(style);
    }
    const std::vector<std::pair<QString, QString>> plainParts = {
        {"Content", "cxStyle1"},        {"ContentEven", "cxStyle2"},
        {"ContentOdd", "cxStyle3"},     {"Inactive", "cxStyle8"},
        {"Selection", "cxStyle11"},     {"Footer", "cxStyle4"},
        {"Group", "cxStyle5"},          {"GroupByBox", "cxStyle6"},
        {"Header", "cxStyle7"},         {"Indicator", "cxStyle9"},
        {"Preview", "cxStyle10"},
    };
    repository.styleSheets.push_back({"Default", "Windows Standard", true, plainParts});
    // A copy, so the banded sheet has the eleven plain parts plus BandHeader while the first sheet
    // stays as it is.
    auto bandedParts = plainParts;
    bandedParts.emplace_back("BandHeader", "cxStyle12");
    repository.styleSheets.push_back({"Default2", "Windows Standard", true, bandedParts});
    return repository;
}

} // namespace data
