/*
 * Writes a query's rows as UTF-8 comma-separated text. write() emits the header, then walks the
 * query from first() to eof(), turning each value into text by its field type and quoting the
 * result where needed. The query is left at its end.
 */
#include "platform/db/CsvWriter.h"

#include "platform/db/Query.h"

namespace platform::db {

QString CsvWriter::quoted(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before the outer pair is added: 5" pipe, steel becomes "5"" pipe,
    // steel".
    QString escaped = text;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString CsvWriter::text(const Variant &value, FieldType type)
{
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Float:
    case FieldType::Integer:
        return shortestNumberText(value.toDouble(), QLatin1Char('.'));
    case FieldType::Date:
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // The time decides, not the field type: a DateTime at exactly midnight is written as a
        // date alone.
        return dt.toString(dt.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd")
                                                     : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

int CsvWriter::write(Query &query, std::FILE *out)
{
    QStringList header;
    for (Field *field : query.fields())
        header.append(quoted(field->fieldName()));
    std::fputs((header.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8().constData(), out);
    int rows = 0;
    for (query.first(); !query.eof(); query.next(), ++rows) {
        QStringList line;
        // The class name is needed because the loop variable hides the static method field().
        for (Field *field : query.fields())
            line.append(CsvWriter::field(field->value(), field->dataType()));
        std::fputs((line.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8().constData(), out);
    }
    return rows;
}

} // namespace platform::db
