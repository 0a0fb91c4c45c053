#pragma once

#include "platform/report/TextComponent.h"

namespace platform::report {

// A fixed caption, which handlers may change before it prints.
class Label : public TextComponent
{
public:
    explicit Label(QString name);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    QString text(const LayoutContext &context) const override;
    bool printsWhole() const override { return true; }

private:
    QString m_caption;
};

} // namespace platform::report
