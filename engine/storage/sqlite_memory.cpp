/*
 * Gives SQLite an allocator table whose blocks come from BlockPool. The pool needs the size back
 * on release while SQLite passes only a pointer, so the size is kept in a header just before the
 * data.
 */
#include "engine/storage/sqlite_memory.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <new>

#include "engine/core/block_pool.h"

namespace engine {

namespace {

// Each block starts with its usable size; the header keeps the data 16-byte aligned.
constexpr std::size_t kHeader = 16;

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
int RoundUp(int size) { return (size + 7) & ~7; }

void* Allocate(int size)
{
    const int usable = RoundUp(size);
    void* block = nullptr;
    try {
        block = BlockPool::Allocate(static_cast<std::size_t>(usable) + kHeader);
    } catch (const std::bad_alloc&) {
        // SQLite is C code and expects null on failure, so the exception must stop here.
        return nullptr;
    }
    *static_cast<int*>(block) = usable;
    return static_cast<char*>(block) + kHeader;
}

int SizeOf(void* data) { return data ? *reinterpret_cast<int*>(static_cast<char*>(data) - kHeader) : 0; }

void Release(void* data)
{
    if (!data) return;
    BlockPool::Release(static_cast<char*>(data) - kHeader, static_cast<std::size_t>(SizeOf(data)) + kHeader);
}

void* Resize(void* data, int size)
{
    // A block that is already large enough is kept, also when shrinking. When growing fails, the
    // old block stays valid, as SQLite requires.
    if (SizeOf(data) >= size) return data;
    void* grown = Allocate(size);
    if (!grown) return nullptr;
    std::memcpy(grown, data, static_cast<std::size_t>(SizeOf(data)));
    Release(data);
    return grown;
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

void UsePooledSqliteMemory()
{
    static const bool installed = [] {
        static const sqlite3_mem_methods methods{Allocate, Release, Resize, SizeOf, RoundUp, Init, Shutdown, nullptr};
        // SQLite's memory statistics also serialise every call to these.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    static_cast<void>(installed);
}

}  // namespace engine
