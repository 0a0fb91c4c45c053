#pragma once

#include <string>

namespace platform::db::values {

// The session's NLS settings, which every implicit conversion between text and numbers or
// dates follows. The defaults are Oracle's American ones until the ERP sets its own.
struct NlsSettings
{
    char decimalSeparator = '.';
    char groupSeparator = ',';
    std::string dateFormat = "DD-MON-RR";
};

} // namespace platform::db::values
