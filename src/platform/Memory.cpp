#include "platform/Memory.h"

#include <malloc.h>

namespace korvi::platform {

void tuneAllocator() {
#ifdef __GLIBC__
    constexpr int largeBlock = 512 << 10; // bytes; smaller ones come and go every frame
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 16 * largeBlock); // or each frame would give back and fetch the same pages
    mallopt(M_ARENA_MAX, 1); // the helper threads allocate little, and each arena keeps its own slack
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace korvi::platform
