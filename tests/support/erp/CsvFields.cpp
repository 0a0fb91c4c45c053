/*
 * Splits one CSV line in a single pass, with a flag for being between quotes.
 */
#include "support/erp/CsvFields.h"

namespace acceptance {

QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Tested before the lone quote: inside quotes "" stands for one quote character, so "a""b"
        // gives a"b.
        if (quoted && c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so an empty line gives one empty field.
    return fields << field;
}

} // namespace acceptance
