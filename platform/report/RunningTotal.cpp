#include "platform/report/RunningTotal.h"

#include "platform/core/Error.h"

#include <cmath>

namespace platform::report {

RunningTotal::RunningTotal(QString name)
    : TextComponent(std::move(name))
{
}

void RunningTotal::reset()
{
    m_sum = 0;
    m_compensation = 0;
}

void RunningTotal::add(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return;
    bool ok = false;
    const long double x = value.toDouble(&ok);
    if (!ok)
        throw Error("Running total " + name().toStdString() + ": field '" + m_field.toStdString()
                    + "' is not a number");
    // Neumaier's summation: the low-order part lost by each addition is kept apart.
    const long double t = m_sum + x;
    if (std::fabs(m_sum) >= std::fabs(x))
        m_compensation += (m_sum - t) + x;
    else
        m_compensation += (x - t) + m_sum;
    m_sum = t;
}

QString RunningTotal::text(const LayoutContext &) const
{
    return displayValue();
}

void RunningTotal::collectFields(RowSnapshot::Fields &fields, FieldNeed) const
{
    fields.values.append(m_field);
}

} // namespace platform::report
