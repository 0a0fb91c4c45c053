/*
 * Prints rows as CSV: writeRow quotes and joins fields that are already strings, and text() turns
 * a database value into such a string by its type. Neither calls the other, so a caller converts
 * the values first.
 */
#include "host/ValueCsv.h"

#include "platform/db/CsvWriter.h"
#include "platform/db/Variant.h"

namespace host {

using platform::db::values::DataType;
using platform::db::values::Value;

ValueCsv::ValueCsv(std::ostream &out)
    : m_out(out)
{
}

void ValueCsv::writeRow(const std::vector<std::string> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            m_out << ',';
        m_out << quoted(fields[i]);
    }
    m_out << '\n';
}

std::string ValueCsv::quoted(const std::string &field)
{
    return platform::db::CsvWriter::quoted(QString::fromStdString(field)).toStdString();
}

std::string ValueCsv::text(const Value &value)
{
    if (value.isNull)
        return {};
    switch (value.type) {
    case DataType::Number:
        if (!value.text.empty()) { // digits past what a double holds: ".333..." as "0.333..."
            const std::string text = value.decimal().toText('.');
            // A bare leading point gets a zero: ".5" becomes "0.5", and "-.5" becomes "-0" plus
            // ".5".
            return text.starts_with('.') ? '0' + text
                : text.starts_with("-.") ? "-0" + text.substr(1)
                                         : text;
        }
        return platform::db::shortestNumberText(value.number, QLatin1Char('.')).toStdString();
    case DataType::Date:
        // Midnight stands for a date without a time, so only the first 10 characters, YYYY-MM-DD,
        // stay.
        return value.text.ends_with(" 00:00:00") ? value.text.substr(0, 10) : value.text;
    case DataType::Blob: {
        static constexpr char digits[] = "0123456789abcdef";
        std::string hex;
        for (const std::uint8_t byte : value.bytes) {
            // High half first: 0x3A gives '3' and then 'a'.
            hex += digits[byte >> 4];
            hex += digits[byte & 0xF];
        }
        return hex;
    }
    case DataType::Varchar2:
    case DataType::Unknown:
        break;
    }
    return value.text;
}

} // namespace host
