#pragma once

#include "platform/report/Page.h"

#include <QFont>
#include <QStringList>

#include <vector>

namespace platform::report {
class Report;
}

namespace reporttest {

QFont arial(double points, bool bold = false, bool italic = false);

// Every page of one run of the report, as a device would receive them.
std::vector<platform::report::Page> printAll(platform::report::Report &report);

// The texts the named component printed, over all pages in order.
QStringList textsNamed(const std::vector<platform::report::Page> &pages, const QString &name);
// The number of the first page holding a run with this text; 0 when none does.
int pageOf(const std::vector<platform::report::Page> &pages, const QString &text);

} // namespace reporttest
