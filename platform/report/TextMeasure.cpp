/*
 * Measures, cuts and wraps texts for a font, working in pixels of a one-pixel image set to 1200
 * dpi and handing out millimetres. Each measurement first gets the font's Metrics, then sums the
 * advances stored there, or looks up the width of the whole text once a character lies outside the
 * table. The stores fill as texts are measured, even through const methods, so one object must not
 * be used from several threads at once without a lock.
 */
#include "platform/report/TextMeasure.h"

namespace platform::report {

namespace {

constexpr double MmPerPixel = 25.4 / TextMeasure::Dpi;
// Widths within a thousandth of a millimetre count as fitting.
constexpr double Tolerance = 0.001;

} // namespace

TextMeasure::TextMeasure()
    : m_device(1, 1, QImage::Format_Mono)
{
    // QImage takes whole dots per metre: 1200 / 0.0254 is about 47244.09, set as 47244.
    const int dotsPerMeter = qRound(Dpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

TextMeasure::Metrics &TextMeasure::metrics(const QFont &font) const
{
    // Components hand out copies of their font: comparing the shared data finds them fast, so
    // each font object met is kept, equal fonts sharing their metrics.
    for (const Entry &entry : m_fonts)
        if (entry.font.isCopyOf(font))
            return *entry.metrics;
    // An equal font held in another object gets an entry of its own, so that the quicker loop
    // above finds it next time. Appending invalidates the deque's iterators, which is why the loop
    // is left in the same statement.
    for (const Entry &entry : m_fonts)
        if (entry.font == font)
            return *m_fonts.emplace_back(Entry { font, entry.metrics }).metrics;
    QFontMetricsF fm(font, &m_device);
    auto metrics = std::make_shared<Metrics>(Metrics { fm, fm.lineSpacing(), {} });
    // Zero can be a real advance, so a negative number marks what is not measured yet.
    metrics->advances.fill(-1);
    return *m_fonts.emplace_back(Entry { font, std::move(metrics) }).metrics;
}

double TextMeasure::shapedAdvance(Metrics &metrics, QStringView text)
{
    const QString whole = text.toString();
    const auto found = metrics.shaped.constFind(whole);
    if (found != metrics.shaped.cend())
        return *found;
    // A full store is emptied at once rather than entry by entry; widths are returned by value, so
    // callers hold nothing that this would invalidate.
    if (metrics.shaped.size() >= ShapedWidthsKept)
        metrics.shaped.clear();
    return *metrics.shaped.insert(whole, metrics.metrics.horizontalAdvance(whole));
}

double TextMeasure::advance(Metrics &metrics, QStringView text)
{
    double sum = 0;
    for (const QChar c : text) {
        // The sum so far is dropped and the whole text shaped, so a width never mixes the two ways
        // of measuring.
        if (c.unicode() >= TableSize)
            return shapedAdvance(metrics, text);
        double &known = metrics.advances[c.unicode()];
        if (known < 0)
            known = metrics.metrics.horizontalAdvance(c);
        sum += known;
    }
    return sum;
}

double TextMeasure::width(const QString &text, const QFont &font) const
{
    return advance(metrics(font), text) * MmPerPixel;
}

double TextMeasure::lineHeight(const QFont &font) const
{
    return metrics(font).lineSpacing * MmPerPixel;
}

QString TextMeasure::elide(const QString &text, const QFont &font, double width) const
{
    if (this->width(text, font) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    QString kept = text;
    // Spaces before the cut are trimmed so that none stands before the ellipsis. If no character
    // fits beside it, the ellipsis is returned alone.
    while (!kept.isEmpty() && this->width(kept.trimmed() + ellipsis, font) > width)
        kept.chop(1);
    return kept.trimmed() + ellipsis;
}

QStringList TextMeasure::wrap(const QString &text, const QFont &font, double width) const
{
    Metrics &m = metrics(font);
    // The tolerance matters for a box that took its width from the text itself: converting to
    // millimetres and back may round slightly below the text's own width.
    const double limit = (width + Tolerance) / MmPerPixel;
    QStringList lines;
    QString normalized = text;
    // With carriage returns gone, a CR LF pair counts as a single line break.
    normalized.remove(QLatin1Char('\r'));
    for (const QStringView paragraph : QStringTokenizer(normalized, QLatin1Char('\n'))) {
        // Most texts are one line that fits.
        if (advance(m, paragraph) <= limit) {
            lines.append(paragraph.toString());
            continue;
        }
        const double space = advance(m, u" ");
        QString line;
        double lineWidth = 0;
        bool first = true;
        for (const QStringView word : QStringTokenizer(paragraph, QLatin1Char(' '))) {
            const double wordWidth = advance(m, word);
            // The first word starts the line untested, whatever its width. With a limit of 100, a
            // space of 5 and words of 40, 50 and 30, the first two make 95 and the third, needing
            // 130, starts a new line.
            if (first) {
                line = word.toString();
                lineWidth = wordWidth;
                first = false;
            } else if (lineWidth + space + wordWidth <= limit) {
                line += QLatin1Char(' ');
                line += word;
                lineWidth += space + wordWidth;
            } else {
                lines.append(line);
                line = word.toString();
                lineWidth = wordWidth;
            }
        }
        // The loop appends a line only when the next word overflows it, so the last one is still
        // pending here.
        lines.append(line);
    }
    return lines;
}

} // namespace platform::report
