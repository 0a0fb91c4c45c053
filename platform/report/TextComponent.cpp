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
    if (box.width() <= 0)
        box.setWidth(context.measure.width(content, m_font));
    if (box.height() <= 0)
        box.setHeight(context.measure.lineHeight(m_font));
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
    return std::max(boxBottom, g.top() + double(lines) * lineHeight);
}

void TextComponent::layout(const LayoutContext &context, BandLayout &out) const
{
    const QString content = text(context);
    const QRectF box = this->box(context, content);
    const double lineHeight = context.measure.lineHeight(m_font);
    out.extendTo(box.bottom());

    if (!m_wordWrap) {
        if (!content.isEmpty())
            out.add(TextRun { content, m_font, box, m_alignment, name() });
        return;
    }
    const QStringList lines = context.measure.wrap(content, m_font, box.width());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF lineBox(box.left(), box.top() + double(i) * lineHeight, box.width(),
                             lineHeight);
        if (lines[i].isEmpty())
            out.extendTo(lineBox.bottom());
        else
            out.add(TextRun { lines[i], m_font, lineBox, m_alignment, name() });
    }
}

} // namespace platform::report
