#include "platform/report/SystemVariable.h"

#include "platform/core/FormatSettings.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/LayoutContext.h"

namespace platform::report {

namespace {

QString dateText(const QDateTime &when)
{
    return DisplayFormat::formatDateTime(when,
                                         QString::fromStdString(formatSettings().shortDateFormat));
}

QString timeText(const QDateTime &when)
{
    return DisplayFormat::formatDateTime(when, u"hh:nn:ss");
}

} // namespace

SystemVariable::SystemVariable(QString name, Kind kind)
    : TextComponent(std::move(name))
    , m_kind(kind)
{
}

QString SystemVariable::text(const LayoutContext &context) const
{
    // A page laid out before the pages are counted does not know their number yet.
    const QString pageCount =
        context.pageCount > 0 ? QString::number(context.pageCount) : QStringLiteral("…");
    switch (m_kind) {
    case Kind::PageNumber:
        return QString::number(context.pageNumber);
    case Kind::PageCount:
        return pageCount;
    case Kind::PageNofM:
        return QStringLiteral("Página %1 de %2").arg(context.pageNumber).arg(pageCount);
    case Kind::PrintDate:
        return dateText(context.printDateTime);
    case Kind::PrintTime:
        return timeText(context.printDateTime);
    case Kind::PrintDateTime:
        return dateText(context.printDateTime) + QLatin1Char(' ') + timeText(context.printDateTime);
    }
    return {};
}

} // namespace platform::report
