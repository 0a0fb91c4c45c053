/*
 * Works out what a band prints, how high it is and which fields its components need. The measuring
 * pass and the printing pass go through the same layout function, and their heights must agree for
 * page breaks to hold.
 */
#include "platform/report/Band.h"

#include "platform/report/LayoutContext.h"
#include "platform/report/SubReport.h"

#include <algorithm>

namespace platform::report {

Band::Band() = default;
Band::~Band() = default;

Component *Band::findComponent(const QString &name) const
{
    for (const auto &component : m_components)
        if (component->name() == name)
            return component.get();
    return nullptr;
}

BandLayout Band::layout(const LayoutContext &context) const
{
    BandLayout out;
    for (const auto &component : m_components) {
        if (!component->isVisible())
            continue;
        // Measuring places no items; only a dynamic band has to ask its components how far down
        // they reach.
        if (!context.measuring)
            component->layout(context, out);
        else if (m_dynamicHeight)
            out.extendTo(component->bottom(context));
    }
    const std::vector<SubReport *> subReports = visibleSubReports();
    if (!subReports.empty()) {
        // The highest visible sub-report sets the end: with tops at 8 and 12 the band's own height
        // is 8, whatever its content or set height.
        double top = subReports.front()->geometry().top();
        for (const SubReport *sub : subReports)
            top = std::min(top, sub->geometry().top());
        out.setHeight(top);
    } else {
        // With a set height of 10 and content down to 14, a dynamic band takes 14 and a fixed one
        // stays at 10.
        out.setHeight(m_dynamicHeight ? std::max(m_height, out.contentBottom()) : m_height);
    }
    return out;
}

std::vector<SubReport *> Band::visibleSubReports() const
{
    std::vector<SubReport *> found;
    for (SubReport *sub : m_subReports)
        if (sub->isVisible())
            found.push_back(sub);
    return found;
}

void Band::collectFields(RowSnapshot::Fields &fields, bool measuring) const
{
    const Component::FieldNeed need = !measuring ? Component::FieldNeed::Print
        : m_dynamicHeight                        ? Component::FieldNeed::Heights
                                                 : Component::FieldNeed::None;
    for (const auto &component : m_components)
        component->collectFields(fields, need);
}

} // namespace platform::report
