// Feeds arbitrary text to the conversions `talmo sql` runs between text, numbers and dates:
// the number and date format models of TO_CHAR, TO_NUMBER and TO_DATE (and the implicit NLS
// conversions built on them), the decimal reader, and the texts the CSV output prints for
// numbers and dates. Every input must come back as a value or an OracleError, never as a
// crash, a hang, another exception or undefined behaviour; and what is printed must read back.
#include "platform/db/Variant.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/values/DateFormatModel.h"
#include "platform/db/values/Decimal.h"
#include "platform/db/values/NumberFormatModel.h"
#include "platform/db/values/Value.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace platform::db::values;
using platform::db::oracle::OracleError;

namespace {

// Oracle's own conversions: bad masks and texts are ORA errors, the expected outcome for most
// inputs.
void formatModels(const std::string &mask, const std::string &text, const NlsSettings &nls)
{
    try {
        const NumberFormatModel model = NumberFormatModel::parse(mask);
        model.format(Decimal::parse(text, nls.decimalSeparator).value_or(Decimal()), nls);
        model.read(text, nls);
    } catch (const OracleError &) {
    }
    try {
        const DateFormatModel model = DateFormatModel::parse(mask);
        const CivilDateTime date = model.read(text, { 2026, 6, 15, 0, 0, 0 });
        model.format(date);
    } catch (const OracleError &) {
    }
}

// The CSV output: a number prints in its shortest exact form, a canonical date as itself.
void csvTexts(double number, const std::string &text)
{
    if (std::isfinite(number)) {
        const std::string printed
            = platform::db::shortestNumberText(number, QLatin1Char('.')).toStdString();
        if (std::strtod(printed.c_str(), nullptr) != number)
            std::abort(); // the printed number does not read back
    }
    CivilDateTime date;
    if (fromCanonical(text, date) && toCanonical(date) != text)
        std::abort(); // a canonical date that does not print as itself
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    NlsSettings nls;
    if (input.ConsumeBool()) { // the ERP's session formats
        nls.decimalSeparator = ',';
        nls.groupSeparator = '.';
        nls.dateFormat = "DD/MM/YYYY";
    }
    const double number = input.ConsumeFloatingPoint<double>();
    const std::string mask = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();
    formatModels(mask, text, nls);
    csvTexts(number, text);
    return 0;
}
