/*
 * Turns typed text into a double, taking the decimal separator from formatSettings(). The text is
 * checked character by character while a plain copy is built, and std::from_chars must then read
 * that copy to its end. strToFloat runs the same parse and throws where parseNumber returns
 * nothing.
 */
#include "platform/core/NumberText.h"

#include "platform/core/ConversionMessages.h"
#include "platform/core/Error.h"
#include "platform/core/FormatSettings.h"

#include <cctype>
#include <charconv>

namespace platform {

std::optional<double> parseNumber(const std::string &text)
{
    const char decimal = formatSettings().decimalSeparator;
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    // Rewrite into the C form that from_chars reads, refusing anything else.
    std::string plain;
    bool digits = false, separator = false, exponent = false;
    for (std::size_t i = begin; i <= end; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            plain += c;
        } else if (c == decimal && !separator && !exponent) {
            separator = true;
            plain += '.';
        } else if ((c == '+' || c == '-')
                   && (i == begin || text[i - 1] == 'e' || text[i - 1] == 'E')) {
            // from_chars takes no leading plus, so a plus is dropped: with ',' as separator,
            // "-1,5e+3" becomes "-1.5e3", that is -1500.
            if (c == '-')
                plain += c;
        } else if ((c == 'e' || c == 'E') && digits && !exponent) {
            exponent = true;
            plain += 'e';
        } else {
            return std::nullopt;
        }
    }
    // Catches an exponent without digits: "1e" and "1e+" leave a final 'e', "1e-" a final '-'.
    // Testing digits first keeps back() off an empty string.
    if (!digits || plain.back() == 'e' || plain.back() == '-')
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

double strToFloat(const std::string &text)
{
    if (const std::optional<double> value = parseNumber(text))
        return *value;
    throw Error(invalidFloatMessage(text));
}

} // namespace platform
