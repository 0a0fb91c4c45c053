#pragma once

#include "platform/report/Component.h"

#include <QFont>

namespace platform::report {

// A component that prints one text in black: a single line in its box, or with word wrap as many
// lines as the text needs, growing downwards (a band of dynamic height grows with it).
//
// A single line wider than its box is never cut mid-letter. Data (a field's value, a total) is
// cut with "…" so that it ends inside its box, clear of the next column. A fixed text (a
// caption, a page number) prints whole: its box grows from its aligned side, a right-aligned
// one to the left, but never past the band's left edge, where it then starts.
class TextComponent : public Component
{
public:
    explicit TextComponent(QString name);

    const QFont &font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    // Left, right or centred within the component's width.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }

    virtual QString text(const LayoutContext &context) const = 0;
    // Whether the text is fixed (printed whole) rather than data (cut with "…").
    virtual bool printsWhole() const { return false; }
    // Whether the text laid out in this context names a page count not known yet, and is to be
    // laid out again once the pages are counted.
    virtual bool waitsForPageCount(const LayoutContext &) const { return false; }
    void layout(const LayoutContext &context, BandLayout &out) const override;
    double bottom(const LayoutContext &context) const override;

private:
    // The component's box, a width or height of 0 filled in by the text's natural size.
    QRectF box(const LayoutContext &context, const QString &content) const;

    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_wordWrap = false;
};

} // namespace platform::report
