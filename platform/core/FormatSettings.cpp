/*
 * Holds the single settings object, built on first use and changed in place through the returned
 * reference.
 */
#include "platform/core/FormatSettings.h"

namespace platform {

FormatSettings &formatSettings()
{
    static FormatSettings settings;
    return settings;
}

} // namespace platform
