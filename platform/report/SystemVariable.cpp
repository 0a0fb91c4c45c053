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

QString pageCountText(int pageCount)
{
    return pageCount > 0 ? QString::number(pageCount) : QStringLiteral("…");
}

} // namespace

QString pageOfPagesText(int pageNumber, int pageCount, const QString &format)
{
    return format.arg(pageNumber).arg(pageCountText(pageCount));
}

SystemVariable::SystemVariable(QString name, Kind kind)
    : TextComponent(std::move(name))
    , m_kind(kind)
{
}

// A page laid out for the screen before the count shows "…"; one laid out to be kept while
// the pages are counted takes the count once it is known.
bool SystemVariable::waitsForPageCount(const LayoutContext &context) const
{
    return !context.measuring && context.pageCount == 0
        && (m_kind == Kind::PageCount || m_kind == Kind::PageNofM);
}

QString SystemVariable::text(const LayoutContext &context) const
{
    switch (m_kind) {
    case Kind::PageNumber:
        return QString::number(context.pageNumber);
    case Kind::PageCount:
        return pageCountText(context.pageCount);
    case Kind::PageNofM:
        return pageOfPagesText(context.pageNumber, context.pageCount);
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
