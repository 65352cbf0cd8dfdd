#pragma once
// Counts every allocation of the benchmark program through replacements of the global
// allocation functions. Replacements are defined once per program: include this header from
// the one source file of a benchmark program, never from another header.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_alloc {
inline std::atomic<long long> gCount{0};
// Allocations so far in this program.
inline long long Allocations() {
    return gCount.load(std::memory_order_relaxed);
}
}  // namespace bench_alloc

// GCC cannot see that the matching delete below frees what this new took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench_alloc::gCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
