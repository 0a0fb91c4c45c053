#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>

namespace platform::report {

class TextComponent;

// The display list entries of a page. Positions and sizes are millimetres from the page's top
// left corner (or from a band's top left while a band is being laid out); line weights are
// points. Text and lines are black. Every device paints these and nothing else.

// A text that names the page count, laid out while the pages were being counted: once they
// are, its component lays it out again for the page it was laid out on, and this run becomes
// the same run of that layout, at its band's place.
struct CountedLater
{
    const TextComponent *component = nullptr;
    int pageNumber = 0;
    int run = 0; // of the runs the component's layout made, in order
    QPointF bandOrigin; // where the band's top left went on the page
};

// One line of text, top-aligned in its box and placed horizontally by the alignment.
struct TextRun
{
    QString text;
    QFont font;
    QRectF box;
    Qt::Alignment alignment;
    QString name; // the component that printed it
    std::optional<CountedLater> countedLater;
};

struct LineItem
{
    QLineF line;
    double weight = 0.75;
};

// A rectangle; an invalid fill colour leaves it unfilled, a weight of 0 leaves out the border.
struct RectItem
{
    QRectF box;
    QColor fill;
    QColor pen;
    double penWeight = 0.75;
};

// An image drawn into `target`, cut to `box`.
struct ImageItem
{
    QRectF box;
    QRectF target;
    QImage image;
};

using PageItem = std::variant<TextRun, LineItem, RectItem, ImageItem>;

QRectF itemBounds(const PageItem &item);
void translateItem(PageItem &item, QPointF offset);

} // namespace platform::report
