#pragma once

#include "platform/report/RowSnapshot.h"

#include <QRectF>
#include <QString>

namespace platform::report {

class BandLayout;
struct LayoutContext;

// Something a band prints. Its geometry is in millimetres from the band's top left; texts with
// a width or height of 0 take their natural size. Visibility may change at run time (a handler
// hides or shows the component before its band prints).
class Component
{
public:
    // What a pass needs to read from the rows: everything that prints, only what decides a
    // height (the first pass, in a band of dynamic height), or nothing (the first pass, in a
    // band of fixed height). Running totals need their field in every pass.
    enum class FieldNeed { Print, Heights, None };

    explicit Component(QString name);
    virtual ~Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    const QString &name() const { return m_name; }

    QRectF geometry() const { return m_geometry; }
    void setGeometry(double left, double top, double width = 0, double height = 0);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Appends the component's items for one printing, positioned within the band.
    virtual void layout(const LayoutContext &context, BandLayout &out) const = 0;
    // The lowest point of the component's content, for a band of dynamic height.
    virtual double bottom(const LayoutContext &context) const;
    // Adds the fields the component reads from its report's rows.
    virtual void collectFields(RowSnapshot::Fields &fields, FieldNeed need) const;

private:
    QString m_name;
    QRectF m_geometry;
    bool m_visible = true;
};

} // namespace platform::report
