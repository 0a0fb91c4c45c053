#include "platform/report/Group.h"

namespace platform::report {

Group::Group(QString breakField)
    : m_breakField(std::move(breakField))
{
}

} // namespace platform::report
