#pragma once

#include "platform/report/DisplayFormat.h"
#include "platform/report/TextComponent.h"

namespace platform::report {

// A field of the report's current row: shown through the display format when one is set,
// otherwise as the dataset shows it. With word wrap it is the report's memo.
class FieldText : public TextComponent
{
public:
    explicit FieldText(QString name);

    const QString &field() const { return m_field; }
    void setField(const QString &field) { m_field = field; }
    const QString &displayFormat() const { return m_format.pattern(); }
    void setDisplayFormat(const QString &pattern) { m_format = DisplayFormat(pattern); }

    QString text(const LayoutContext &context) const override;
    void collectFields(RowSnapshot::Fields &fields, FieldNeed need) const override;

private:
    QString m_field;
    DisplayFormat m_format;
};

} // namespace platform::report
