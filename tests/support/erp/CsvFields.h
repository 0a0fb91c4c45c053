#pragma once

#include <QString>
#include <QStringList>

namespace acceptance {

// One line of the CSV that `talmo report --rows` prints: fields separated by commas, quoted
// when they hold a comma or a quote.
QStringList csvFields(const QString &line);

} // namespace acceptance
