#pragma once

#include "platform/ui/Beep.h"

// Counts the default beeps while it lives, in place of the sound.
class BeepCounter
{
public:
    BeepCounter()
        : m_previous(platform::ui::Beep::setHook([this] { ++m_count; }))
    {
    }
    ~BeepCounter() { platform::ui::Beep::setHook(std::move(m_previous)); }

    BeepCounter(const BeepCounter &) = delete;
    BeepCounter &operator=(const BeepCounter &) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    platform::ui::Beep::Hook m_previous;
};
