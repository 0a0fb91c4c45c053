#pragma once

#include "platform/report/Component.h"

namespace platform::report {

// A check box: a square frame, crossed when checked.
class CheckMark : public Component
{
public:
    explicit CheckMark(QString name);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

    void layout(const LayoutContext &context, BandLayout &out) const override;

private:
    bool m_checked = false;
};

} // namespace platform::report
