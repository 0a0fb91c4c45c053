#include "platform/report/Component.h"

#include "platform/report/BandLayout.h"

namespace platform::report {

Component::Component(QString name)
    : m_name(std::move(name))
{
}

Component::~Component() = default;

void Component::setGeometry(double left, double top, double width, double height)
{
    m_geometry = QRectF(left, top, width, height);
}

double Component::bottom(const LayoutContext &context) const
{
    BandLayout scratch;
    layout(context, scratch);
    return scratch.contentBottom();
}

void Component::collectFields(RowSnapshot::Fields &, FieldNeed) const { }

} // namespace platform::report
