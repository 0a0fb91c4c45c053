#include "reports/payables_by_cost_object/ReportSql.h"

#include "platform/core/Error.h"

#include <QFile>

namespace reports {

QString ReportSql::text(const char *name)
{
    QFile file(QStringLiteral(":/payables_by_cost_object/sql/%1.sql").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(std::string("Missing report statement ") + name);
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the file's final line break is not part of the statement
    return text;
}

} // namespace reports
