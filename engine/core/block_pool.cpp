#include "engine/core/block_pool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kLargestPooled = 4096;
constexpr std::size_t kClasses = kLargestPooled / kGranule;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// Sanitizer builds go straight to the heap, so they still see every use of a
// released block.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

bool Pooled(std::size_t size) { return kPooling && size > 0 && size <= kLargestPooled; }

std::array<std::vector<void*>, kClasses>& FreeLists()
{
    // Never destroyed: blocks may be released during static destruction.
    static auto* lists = new std::array<std::vector<void*>, kClasses>();
    return *lists;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size)
{
    if (!Pooled(size)) return ::operator new(size == 0 ? 1 : size);
    auto& list = FreeLists()[ClassOf(size)];
    if (list.empty()) return ::operator new((ClassOf(size) + 1) * kGranule);
    void* block = list.back();
    list.pop_back();
    return block;
}

void BlockPool::Release(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    auto& list = FreeLists()[ClassOf(size)];
    try {
        list.push_back(block);
    } catch (...) {
        ::operator delete(block);
    }
}

}  // namespace engine
