#include "platform/report/Label.h"

namespace platform::report {

Label::Label(QString name)
    : TextComponent(std::move(name))
{
}

QString Label::text(const LayoutContext &) const
{
    return m_caption;
}

} // namespace platform::report
