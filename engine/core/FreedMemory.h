#pragma once

namespace engine {

// Hands memory the allocator keeps after large frees back to the system. After a picture of
// tens of megabytes is let go, glibc keeps blocks below its (raised) mmap threshold in the
// heap, where they count as the process's memory until reused; this returns them. Nothing
// where the C library has no such call.
void ReturnFreedMemory();

}  // namespace engine
