/*
 * Takes many blocks from the pool, fills each with a byte pattern and checks later that no pattern
 * was disturbed, which would reveal two live blocks sharing memory. The same run is repeated for
 * several block sizes.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/block_pool.h"

namespace {

using engine::BlockPool;

// A live block, with the size needed to release it and the byte it was filled with.
struct Held {
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Held& h) { std::memset(h.block, h.mark, h.size); }

bool Intact(const Held& h)
{
    for (std::size_t i = 0; i < h.size; ++i)
        if (h.block[i] != h.mark) return false;
    return true;
}

class BlockPoolTest : public ::testing::TestWithParam<std::size_t> {};

// Many blocks of one size at once, past several refills, then half given back
// and taken again: no two live blocks share a byte, and each is aligned for any type.
TEST_P(BlockPoolTest, LiveBlocksNeverOverlapThroughRefillsAndReuse)
{
    const std::size_t size = GetParam();
    std::vector<Held> held;
    const auto take = [&](int i) {
        // The mark wraps at 256, and as 37 is odd, 256 consecutive values of i all get different
        // marks: 0 gives 1, 1 gives 38.
        Held h{static_cast<unsigned char*>(BlockPool::Allocate(size)), size, static_cast<unsigned char>(i * 37 + 1)};
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % alignof(std::max_align_t), 0u);
        Fill(h);
        held.push_back(h);
    };
    for (int i = 0; i < 300; ++i) take(i);
    // Every second block goes back, leaving holes between live ones for later requests to reuse.
    for (std::size_t i = 0; i < held.size(); i += 2) BlockPool::Release(held[i].block, size);
    std::vector<Held> kept;
    for (std::size_t i = 1; i < held.size(); i += 2) kept.push_back(held[i]);
    // Released blocks must leave the list, since their bytes may now belong to others and they
    // must not be released twice.
    held = kept;
    for (int i = 300; i < 600; ++i) take(i);
    for (const Held& h : held) EXPECT_TRUE(Intact(h)) << "a block of " << size << " bytes was overwritten";
    for (const Held& h : held) BlockPool::Release(h.block, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlockPoolTest, ::testing::Values(1, 64, 65, 200, 4112, 8192, 9000),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param); });

}  // namespace
