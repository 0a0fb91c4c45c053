#include "platform/report/KeptPrinterSetup.h"

namespace platform::report {

namespace {

std::optional<PrinterSetup> &kept()
{
    static std::optional<PrinterSetup> setup;
    return setup;
}

} // namespace

std::optional<PrinterSetup> KeptPrinterSetup::get()
{
    return kept();
}

void KeptPrinterSetup::keep(const PrinterSetup &setup)
{
    kept() = setup;
}

void KeptPrinterSetup::forget()
{
    kept().reset();
}

} // namespace platform::report
