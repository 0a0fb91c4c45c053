#include "platform/report/FieldText.h"

#include "platform/report/LayoutContext.h"

namespace platform::report {

FieldText::FieldText(QString name)
    : TextComponent(std::move(name))
{
}

QString FieldText::text(const LayoutContext &context) const
{
    if (m_format.isEmpty())
        return context.row.displayText(m_field);
    return m_format.format(context.row.value(m_field));
}

void FieldText::collectFields(RowSnapshot::Fields &fields, FieldNeed need) const
{
    if (need == FieldNeed::Print || (need == FieldNeed::Heights && wordWrap()))
        (m_format.isEmpty() ? fields.texts : fields.values).append(m_field);
}

} // namespace platform::report
