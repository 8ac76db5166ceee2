#include "engine/platform/heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>

void dz::tuneHeapForPictures() {
    // Addresses only: no memory is taken until it is used. Beyond them the heap grows as usual.
    constexpr int RESERVE = 512 << 20;
    constexpr std::uintptr_t HUGE_PAGE = 2 << 20;

    // One heap for all threads and sizes, which does not shrink below the reserve.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVE);

    char* reserve = static_cast<char*>(std::malloc(RESERVE));
    if (!reserve) return;
    const std::uintptr_t toBoundary = HUGE_PAGE - reinterpret_cast<std::uintptr_t>(reserve) % HUGE_PAGE;
    madvise(reserve + toBoundary, RESERVE - HUGE_PAGE, MADV_HUGEPAGE);
    std::free(reserve);
}
#else
void dz::tuneHeapForPictures() {}
#endif
