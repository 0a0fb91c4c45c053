/*
 * Turns the text of a derived component into runs on a band: layout adds one run, or with word
 * wrap one for each line that is not empty, and bottom works out how far down the text will reach.
 * Both take the text from text() and its width from box(), so the wrapping they work with is the
 * same. Neither changes the component; what is placed goes into the BandLayout.
 */
#include "platform/report/TextComponent.h"

#include "platform/report/BandLayout.h"
#include "platform/report/LayoutContext.h"
#include "platform/report/TextMeasure.h"

#include <algorithm>

namespace platform::report {

TextComponent::TextComponent(QString name)
    : Component(std::move(name))
    , m_font(QStringLiteral("Arial"), 10)
{
}

QRectF TextComponent::box(const LayoutContext &context, const QString &content) const
{
    QRectF box = geometry();
    if (box.height() <= 0)
        box.setHeight(context.measure.lineHeight(m_font));
    // Wrapped text breaks inside a set width and data is elided to it, so only a fixed text on a
    // single line goes on to the widening below.
    if (box.width() > 0 && (m_wordWrap || !printsWhole()))
        return box;
    const double textWidth = context.measure.width(content, m_font);
    if (box.width() <= 0) {
        box.setWidth(textWidth);
        return box;
    }
    if (textWidth <= box.width())
        return box;
    // Grow from the aligned side: by the whole excess to the left for a right-aligned text,
    // by half of it for a centred one, then back inside the band.
    const double excess = textWidth - box.width();
    // setLeft moves the left edge alone, so the full width is set afterwards. With a box from 50
    // to 70 and a text 30 wide, right alignment gives 40 to 70 and centring 45 to 75.
    if (m_alignment & Qt::AlignRight)
        box.setLeft(box.left() - excess);
    else if (m_alignment & Qt::AlignHCenter)
        box.setLeft(box.left() - excess / 2);
    box.setWidth(textWidth);
    // moveLeft keeps the width, so the text shifts to the right here instead of being narrowed.
    if (box.left() < 0)
        box.moveLeft(0);
    return box;
}

double TextComponent::bottom(const LayoutContext &context) const
{
    const QRectF g = geometry();
    const double lineHeight = context.measure.lineHeight(m_font);
    const double boxBottom = g.top() + (g.height() > 0 ? g.height() : lineHeight);
    if (!m_wordWrap)
        return boxBottom;
    const QString content = text(context);
    const qsizetype lines
        = context.measure.wrap(content, m_font, box(context, content).width()).size();
    // Few lines leave the box's own bottom in force: with top 10, height 12 and lines of 4, two
    // lines give 22 and four give 26.
    return std::max(boxBottom, g.top() + double(lines) * lineHeight);
}

void TextComponent::layout(const LayoutContext &context, BandLayout &out) const
{
    const QString content = text(context);
    const QRectF box = this->box(context, content);
    const double lineHeight = context.measure.lineHeight(m_font);
    out.extendTo(box.bottom());
    const bool later = waitsForPageCount(context);
    int runs = 0;
    // Called once for each run added, so the runs are numbered from 0 in layout order and empty
    // lines take no number.
    const auto countedLater = [&]() -> std::optional<CountedLater> {
        if (!later)
            return std::nullopt;
        return CountedLater { this, context.pageNumber, runs++, QPointF() };
    };

    if (!m_wordWrap) {
        if (!content.isEmpty())
            out.add(TextRun { context.measure.elide(content, m_font, box.width()), m_font, box,
                              m_alignment, name(), countedLater() });
        return;
    }
    const QStringList lines = context.measure.wrap(content, m_font, box.width());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF lineBox(box.left(), box.top() + double(i) * lineHeight, box.width(),
                             lineHeight);
        // An empty line has nothing to print, but the band still has to make room for it.
        if (lines[i].isEmpty())
            out.extendTo(lineBox.bottom());
        else
            out.add(TextRun { lines[i], m_font, lineBox, m_alignment, name(), countedLater() });
    }
}

} // namespace platform::report
