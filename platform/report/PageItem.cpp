/*
 * Gives every kind of page item the same two operations, its bounds and a move, by visiting the
 * variant with one lambda per kind.
 */
#include "platform/report/PageItem.h"

namespace platform::report {

namespace {

// Joins the call operators of several lambdas into one overload set, from which std::visit picks
// by the item's type.
template<class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};

} // namespace

QRectF itemBounds(const PageItem &item)
{
    return std::visit(Overloaded { [](const TextRun &run) { return run.box; },
                                   [](const LineItem &line) {
                                       // A line may run upwards: from y 8 to y 2 the plain
                                       // rectangle would report its top as 8. PageGenerator::place
                                       // chooses a slice by the top, so it must be 2.
                                       return QRectF(line.line.p1(), line.line.p2()).normalized();
                                   },
                                   [](const RectItem &rect) { return rect.box; },
                                   [](const ImageItem &image) { return image.box; } },
                      item);
}

void translateItem(PageItem &item, QPointF offset)
{
    std::visit(Overloaded { [offset](TextRun &run) {
                               run.box.translate(offset);
                               // The origin takes each offset the run takes, so fillPageCount can
                               // put the replacement where the band went.
                               if (run.countedLater)
                                   run.countedLater->bandOrigin += offset;
                           },
                            [offset](LineItem &line) { line.line.translate(offset); },
                            [offset](RectItem &rect) { rect.box.translate(offset); },
                            [offset](ImageItem &image) {
                                image.box.translate(offset);
                                image.target.translate(offset);
                            } },
               item);
}

} // namespace platform::report
