#pragma once

namespace korvi::platform {

/// Makes SIGTERM and SIGINT end the run as closing the window does, so that everything is saved.
void quitOnTerminationSignals();
bool terminationRequested();

} // namespace korvi::platform
