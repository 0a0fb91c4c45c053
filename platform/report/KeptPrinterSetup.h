#pragma once

#include "platform/report/PrinterSetup.h"

#include <optional>

namespace platform::report {

// The printer set-up the user last confirmed, in a set-up dialog or a print dialog, kept for
// the rest of the process: every later print, from any window, starts from it.
class KeptPrinterSetup
{
public:
    static std::optional<PrinterSetup> get();
    static void keep(const PrinterSetup &setup);
    // Back to the printer's defaults, as at the process's start.
    static void forget();
};

} // namespace platform::report
