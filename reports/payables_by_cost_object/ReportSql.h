#pragma once

#include <QString>

namespace reports {

// The report's statement texts, kept as files beside the code (sql/*.sql) and built into the
// library, so that the texts the module sends and the ones its tests run are the same.
namespace ReportSql {
QString text(const char *name); // e.g. "Q_Relatorio"; throws when the text is missing
} // namespace ReportSql

} // namespace reports
