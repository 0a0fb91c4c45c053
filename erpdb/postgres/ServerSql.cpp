/*
 * Reads a named SQL script from the Qt resources, throwing platform::Error with the script's name
 * if it cannot be opened.
 */
#include "erpdb/postgres/ServerSql.h"

#include "platform/core/Error.h"

#include <QFile>

namespace erpdb::postgres {

std::string serverSql(const char *name)
{
    QFile file(QStringLiteral(":/erpdb_server/sql/%1.sql").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(std::string("Missing server script ") + name);
    return file.readAll().toStdString();
}

} // namespace erpdb::postgres
