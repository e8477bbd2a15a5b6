#include "platform/Signals.h"

#include <csignal>

namespace korvi::platform {
namespace {

volatile std::sig_atomic_t requested = 0;

} // namespace

void quitOnTerminationSignals() {
    struct sigaction action = {}; // without SA_RESTART, so that a blocking read returns
    action.sa_handler = [](int) { requested = 1; };
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

} // namespace korvi::platform
