/*
 * Replaces malloc, calloc and realloc for the whole program: each adds one to a shared counter and
 * passes the call to glibc's own entry point.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<long long> mallocs{0};
}

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    // Relaxed order is enough, since the count guards no other data.
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept
{
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept
{
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

namespace bench {

long long Allocations() { return mallocs.load(std::memory_order_relaxed); }

}  // namespace bench
