#pragma once

#include "platform/report/BandLayout.h"
#include "platform/report/Component.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform::report {

class SubReport;
struct LayoutContext;

// A horizontal strip of a report printed as a whole: page header or footer, title, a group's
// header or footer, detail, summary. Its height is fixed, or with dynamic height the least it
// takes, growing with its content. Handlers run before and after each printing; they also run
// when the band is hidden (a hidden detail band still passes every row).
class Band
{
public:
    Band();
    ~Band();
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool dynamicHeight() const { return m_dynamicHeight; }
    void setDynamicHeight(bool on) { m_dynamicHeight = on; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Adds a component the band owns, constructed from the arguments (its name first).
    template<class T, class... Args> T *add(Args &&...args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T *added = component.get();
        if constexpr (std::is_same_v<T, SubReport>)
            m_subReports.push_back(added);
        m_components.push_back(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>> &components() const { return m_components; }
    Component *findComponent(const QString &name) const;

    std::function<void()> beforePrint;
    std::function<void()> afterPrint;

    // The visible components laid out; while measuring only the height, which for a band of
    // fixed height needs no component. With a visible sub-report the band's own part ends at
    // the sub-report's top, where the child's bands take over.
    BandLayout layout(const LayoutContext &context) const;
    std::vector<SubReport *> visibleSubReports() const;
    // The fields the band's components read in a pass that measures or prints.
    void collectFields(RowSnapshot::Fields &fields, bool measuring) const;

private:
    double m_height = 0;
    bool m_dynamicHeight = false;
    bool m_visible = true;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<SubReport *> m_subReports;
};

} // namespace platform::report
