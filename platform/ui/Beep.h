#pragma once

#include <functional>

namespace platform::ui {

// The system's default beep, with a hook that takes its place (tests count refused keys
// through it).
class Beep
{
public:
    using Hook = std::function<void()>;

    static void sound();
    // Installs a hook (an empty one restores the system beep); returns the one it replaces.
    static Hook setHook(Hook hook);
};

} // namespace platform::ui
