// Feeds arbitrary text to the numeric edit's text-to-value path, with either set of
// workstation separators: every text is a number (the control never refuses what was typed),
// and that number prints in both the plain and the display format without a crash, a hang or
// undefined behaviour; the plain text of a number below 10^15 reads back as that number
// rounded to its decimals.
#include "framework/NumEditFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool brazilian = input.ConsumeBool();
    const framework::NumEditFormat format(brazilian ? QLatin1Char(',') : QLatin1Char('.'),
                                          brazilian ? QLatin1Char('.') : QLatin1Char(','));
    const int decimals = input.ConsumeIntegralInRange(0, 6);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    const long double value = format.textToValue(text, QStringLiteral("NumEdit1"));
    if (!std::isfinite(value))
        return 0; // a text of thousands of digits overflows; nothing to print
    const QString plain = format.plain(value, decimals);
    format.display(value, decimals);
    if (std::fabs(value) >= 1e15L)
        return 0; // printed in scientific notation, which the edit does not read back
    const long double again = format.textToValue(plain, QStringLiteral("NumEdit1"));
    if (std::fabs(again - value) > 0.5L * std::pow(10.0L, -decimals) * (1 + std::fabs(value)))
        std::abort(); // the plain text is not the number it was made from
    return 0;
}
