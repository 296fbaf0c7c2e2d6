/*
 * Checks that a SmallFunction calls, moves and destroys its callable correctly for small and large
 * captures. AddingCapture puts a Counted, padding and a base into a lambda, and the count lives in
 * the test, so it can still be read once the function is gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/small_function.h"

namespace {

using engine::SmallFunction;

// Counts the live copies of what a callable captured, so a leak or a double
// destruction shows.
struct Counted {
    explicit Counted(int& live) : live(&live) { ++live; }
    Counted(const Counted& other) : live(other.live) { ++*live; }
    // A moved-from Counted still counts until its destructor runs, so a move that leaves its
    // source undestroyed shows as 2.
    Counted(Counted&& other) noexcept : live(other.live) { ++*live; }
    ~Counted() { --*live; }
    int* live;
};

template <size_t Bytes>
SmallFunction<int(int)> AddingCapture(int& live, int base)
{
    std::array<char, Bytes> padding{};
    return [counted = Counted(live), padding, base](int x) { return base + x + padding[0]; };
}

template <class Case>
class SmallFunctionTest : public ::testing::Test {};

// Captures that fit inside, and one that needs a pooled block.
struct FitsInside {
    static constexpr size_t kBytes = 8;
};
struct NeedsABlock {
    static constexpr size_t kBytes = 200;
};
using Sizes = ::testing::Types<FitsInside, NeedsABlock>;
TYPED_TEST_SUITE(SmallFunctionTest, Sizes);

TYPED_TEST(SmallFunctionTest, CallsMovesAndDestroysItsCaptureOnce)
{
    int live = 0;
    {
        SmallFunction<int(int)> f = AddingCapture<TypeParam::kBytes>(live, 40);
        ASSERT_TRUE(f);
        EXPECT_EQ(f(2), 42);
        EXPECT_EQ(live, 1);

        SmallFunction<int(int)> moved = std::move(f);
        EXPECT_FALSE(f);
        EXPECT_EQ(moved(3), 43);
        EXPECT_EQ(live, 1);

        // Assigning over a filled function must destroy the old capture; a leak would leave 2
        // here.
        moved = AddingCapture<TypeParam::kBytes>(live, 10);
        EXPECT_EQ(moved(1), 11);
        EXPECT_EQ(live, 1);

        moved = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(live, 0);
        // Left filled, so the scope's end tests the destructor.
        moved = AddingCapture<TypeParam::kBytes>(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST(SmallFunction, HoldsMoveOnlyCaptures)
{
    auto owned = std::make_unique<int>(7);
    SmallFunction<int()> f = [p = std::move(owned)] { return *p; };
    EXPECT_EQ(f(), 7);
}

}  // namespace
