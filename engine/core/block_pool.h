#pragma once
// Recycles small heap blocks by size class. Routine frames, routine tasks and
// tween records come and go every few frames; once the game has warmed up
// they reuse blocks instead of going to the heap, and a class that runs dry
// takes a slab of blocks at once. Single-threaded, like the rest of the
// engine; blocks are kept for the life of the program.
#include <cstddef>
#include <memory>

namespace engine {

class BlockPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
};

// An allocator over the block pool, for allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
