#include "engine/core/block_pool.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kGranule = 64;
// SQLite's pages (4 KiB and their header) included.
constexpr std::size_t kLargestPooled = 8192;
constexpr std::size_t kClasses = kLargestPooled / kGranule;
// A class that runs dry gets as many new blocks as it has, within these
// bounds: a new peak of use costs a few heap allocations, not one a block.
constexpr std::size_t kFewestNewBlocks = 8;
constexpr std::size_t kLargestSlab = 64 * 1024;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// Sanitizer builds go straight to the heap, so they still see every use of a
// released block.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

bool Pooled(std::size_t size) { return kPooling && size > 0 && size <= kLargestPooled; }

struct SizeClass {
    // Room for every block the class has, so a release never grows it.
    std::vector<void*> free;
    std::size_t blocks = 0;
};

std::array<SizeClass, kClasses>& Classes()
{
    // Never destroyed: blocks may be released during static destruction.
    static auto* classes = new std::array<SizeClass, kClasses>();
    return *classes;
}

void Refill(SizeClass& c, std::size_t blockSize)
{
    const std::size_t most = std::max<std::size_t>(1, kLargestSlab / blockSize);
    const std::size_t count = std::min(std::max(c.blocks, kFewestNewBlocks), most);
    c.free.reserve(c.blocks + count);
    auto* slab = static_cast<unsigned char*>(::operator new(count * blockSize));
    for (std::size_t i = count; i-- > 0;) c.free.push_back(slab + i * blockSize);
    c.blocks += count;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size)
{
    if (!Pooled(size)) return ::operator new(size == 0 ? 1 : size);
    SizeClass& c = Classes()[ClassOf(size)];
    if (c.free.empty()) Refill(c, (ClassOf(size) + 1) * kGranule);
    void* block = c.free.back();
    c.free.pop_back();
    return block;
}

void BlockPool::Release(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    Classes()[ClassOf(size)].free.push_back(block);
}

}  // namespace engine
