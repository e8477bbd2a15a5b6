#pragma once

namespace korvi::platform {

/// Makes the allocator hand large blocks, such as pictures, straight back to the system. Call it first of all.
void tuneAllocator();
/// Hands back what has been freed; worth it after a scene has gone.
void returnFreedMemory();

} // namespace korvi::platform
