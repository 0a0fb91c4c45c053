#pragma once

#include "platform/core/Error.h"

namespace platform {

// Raised where a long run checks for an interruption (between pages, between rows) after the
// user pressed Ctrl+C or the process was asked to end (SIGINT, SIGTERM).
class Interrupted : public Error
{
public:
    explicit Interrupted(int signalNumber);
    ~Interrupted() override;
};

// While it lives, SIGINT and SIGTERM no longer end the process at once: their handler only
// records the signal, and the run stops at its next check() by throwing Interrupted, so that
// what it was writing is removed as on any failure. The previous handlers come back when it
// ends. One scope at a time, on the thread that runs the work.
class InterruptionScope
{
public:
    InterruptionScope();
    ~InterruptionScope();
    InterruptionScope(const InterruptionScope &) = delete;
    InterruptionScope &operator=(const InterruptionScope &) = delete;

    // Throws Interrupted when a signal arrived since the scope began.
    static void check();
};

} // namespace platform
