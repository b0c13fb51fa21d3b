/*
 * Keeps the latest stop signal in a flag, set by the handler and polled by the frame loop.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {

namespace {
volatile std::sig_atomic_t received = 0;

extern "C" void noteStopSignal(int signal) { received = signal; }
} // namespace

void installStopSignals() {
    received = 0;
    std::signal(SIGTERM, noteStopSignal);
    std::signal(SIGINT, noteStopSignal);
}

int stopSignal() { return received; }

} // namespace app
