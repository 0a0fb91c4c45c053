/*
 * Converts a number to a page by parsing its text, so fractions are refused rather than truncated.
 */
#include "framework/preview/PageNumber.h"

#include "platform/core/ConversionMessages.h"
#include "platform/core/Error.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/Variant.h"

#include <QString>

namespace framework {

int pageNumberOf(long double value)
{
    // The text carries the configured decimal separator because the error message below quotes it.
    const QString text = platform::db::shortestNumberText(
        double(value), QLatin1Char(platform::formatSettings().decimalSeparator));
    bool whole = false;
    const int number = text.toInt(&whole);
    if (!whole)
        throw platform::Error(platform::invalidIntegerMessage(text.toStdString()));
    return number;
}

} // namespace framework
