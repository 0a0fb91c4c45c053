/*
 * Turns SIGINT and SIGTERM into an exception thrown at a point the running work chooses. The scope
 * installs a handler that stores the signal number, check() reads that number and throws, and the
 * destructor puts the saved handlers back.
 */
#include "platform/core/Interruption.h"

#include <csignal>
#include <iterator>
#include <string>

namespace platform {

namespace {

// The only thing the handler does: async-signal-safe by definition.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void recordSignal(int signalNumber)
{
    g_signal = signalNumber;
}

constexpr int handledSignals[] = { SIGINT, SIGTERM };
// One slot per signal, shared by the whole process: a nested scope would overwrite the handlers
// saved by the outer one.
struct sigaction g_previous[std::size(handledSignals)];

std::string interruptedText(int signalNumber)
{
    return std::string("interrompido pelo sinal ")
        + (signalNumber == SIGINT ? "SIGINT (Ctrl+C)" : "SIGTERM");
}

} // namespace

Interrupted::Interrupted(int signalNumber)
    : Error(interruptedText(signalNumber))
{
}

Interrupted::~Interrupted() = default;

InterruptionScope::InterruptionScope()
{
    // Cleared before the handlers go in, so a signal left from an earlier scope does not stop this
    // run.
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(handledSignals); ++i)
        sigaction(handledSignals[i], &action, &g_previous[i]);
}

InterruptionScope::~InterruptionScope()
{
    for (std::size_t i = 0; i < std::size(handledSignals); ++i)
        sigaction(handledSignals[i], &g_previous[i], nullptr);
}

void InterruptionScope::check()
{
    // The number is not cleared here, so later checks throw again until a new scope begins.
    if (const int signalNumber = g_signal)
        throw Interrupted(signalNumber);
}

} // namespace platform
