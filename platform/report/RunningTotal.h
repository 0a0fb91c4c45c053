#pragma once

#include "platform/report/DisplayFormat.h"
#include "platform/report/TextComponent.h"

namespace platform::report {

class Group;

// A running sum of one numeric field over the rows of its scope: reset when its group breaks,
// or never (the whole report). Every row the report passes through its detail band counts,
// whether or not the detail band prints. The sum is compensated in extended precision, so a
// hundred thousand amounts in cents add up to the exact cent.
class RunningTotal : public TextComponent
{
public:
    explicit RunningTotal(QString name);

    const QString &field() const { return m_field; }
    void setField(const QString &field) { m_field = field; }
    const QString &displayFormat() const { return m_format.pattern(); }
    void setDisplayFormat(const QString &pattern) { m_format = DisplayFormat(pattern); }
    // The group whose break starts a new sum; null for a sum over the whole report.
    const Group *resetGroup() const { return m_resetGroup; }
    void setResetGroup(const Group *group) { m_resetGroup = group; }

    double value() const { return double(m_sum + m_compensation); }
    // The value through the display format.
    QString displayValue() const { return m_format.formatNumber(value()); }
    void reset();
    // Adds a row's value; NULL adds nothing, a value that is not a number throws Error.
    void add(const QVariant &value);

    QString text(const LayoutContext &context) const override;
    void collectFields(RowSnapshot::Fields &fields, FieldNeed need) const override;

private:
    QString m_field;
    DisplayFormat m_format;
    const Group *m_resetGroup = nullptr;
    long double m_sum = 0;
    long double m_compensation = 0;
};

} // namespace platform::report
