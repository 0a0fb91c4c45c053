#pragma once

#include "platform/report/TextComponent.h"

namespace platform::report {

// A fixed caption, which handlers may change before it prints. A caption filled at run time
// from data (a company's name) is data: it is cut with "…" to its box as a field is.
class Label : public TextComponent
{
public:
    explicit Label(QString name);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    QString text(const LayoutContext &context) const override;
    bool printsWhole() const override { return !m_filledAtRunTime; }
    void setFilledAtRunTime(bool on) { m_filledAtRunTime = on; }

private:
    QString m_caption;
    bool m_filledAtRunTime = false;
};

} // namespace platform::report
