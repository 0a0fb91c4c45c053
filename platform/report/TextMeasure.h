#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <array>
#include <deque>
#include <memory>

namespace platform::report {

// Text sizes in millimetres, measured at 1200 dpi so that hinting and screen resolution play
// no part: the layout is the same for the viewer, the printer and the PDF file.
//
// A text's width is the sum of its characters' advances, kept per font for the Latin letters,
// without kerning (as the report designer's own measuring does), so that measuring a row costs
// table look-ups rather than shaping; other scripts are shaped whole.
class TextMeasure
{
public:
    // The resolution texts are measured at.
    static constexpr double Dpi = 1200.0;

    TextMeasure();

    // A device of that resolution, for shaping texts as they were measured.
    const QPaintDevice *device() const { return &m_device; }

    double width(const QString &text, const QFont &font) const;
    double lineHeight(const QFont &font) const;

    // Breaks a text into lines no wider than `width`: at its line breaks (empty lines are kept)
    // and between words. A word wider than the line stays whole on a line of its own.
    QStringList wrap(const QString &text, const QFont &font, double width) const;
    // The text as it fits `width` on one line: whole, or cut with "…" at its end.
    QString elide(const QString &text, const QFont &font, double width) const;

private:
    // Characters below U+0300 (Latin, accents precomposed) are measured one by one.
    static constexpr int TableSize = 0x300;
    struct Metrics
    {
        QFontMetricsF metrics;
        double lineSpacing;
        std::array<double, TableSize> advances; // pixels; negative until measured
        // Texts shaped whole (another script, or a cut text's "…"), by text: a long report
        // cuts the same names row after row, on both of its passes.
        QHash<QString, double> shaped;
    };
    static constexpr qsizetype ShapedWidthsKept = 20000;
    struct Entry
    {
        QFont font;
        std::shared_ptr<Metrics> metrics;
    };

    Metrics &metrics(const QFont &font) const;
    static double advance(Metrics &metrics, QStringView text); // pixels
    static double shapedAdvance(Metrics &metrics, QStringView text); // pixels

    QImage m_device;
    mutable std::deque<Entry> m_fonts;
};

} // namespace platform::report
