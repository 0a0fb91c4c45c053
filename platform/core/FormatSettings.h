#pragma once

#include <string>

namespace platform {

// Module-wide format settings: the short date pattern every date conversion without a pattern
// of its own uses, and the workstation's decimal and thousands separators.
struct FormatSettings
{
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    std::string shortDateFormat = "dd/mm/yyyy";
};

// The process-wide settings (one host, one module: they share them).
FormatSettings &formatSettings();

} // namespace platform
