#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// Starts a report run's clause lists: empties keys 1 (index codes of printed rows) and 2
// (accounts to leave out), then stores every non-blank line under key 2 as a number read with
// the workstation's format. Returns the lines as typed, joined by " - ", for the report
// heading. A line that is not a number stops the run with the conversion error; the lines
// stored before it stay.
QString storeAccountsToLeaveOut(const QStringList &lines);

} // namespace reports
