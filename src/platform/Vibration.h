#pragma once

namespace korvi::platform {

/// One short buzz. A desktop has no motor, so there the window asks for attention instead.
void vibrate();

} // namespace korvi::platform
