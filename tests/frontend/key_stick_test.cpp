// The keyboard's stick: arrows and W, A, S, D push it, the pointer comes first.
#include "engine/frontend/key_stick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/joystick.h"

namespace {

using Key = engine::frontend::KeyStick::Key;

// The key stick writes to the engine's own joystick, so the members must stay in this order. Each
// test gets a fresh fixture with no key held.
class KeyStickTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Joystick& joystick = engine.Get<engine::Joystick>();
    engine::frontend::KeyStick keys{joystick};
};

TEST_F(KeyStickTest, EachKeyPushesItsWayAndADiagonalIsNoFaster)
{
    struct Case {
        const char* what;
        std::vector<Key> held;
        glm::vec2 axes;
    };
    // Both axes at about 0.707 give a length of 1, the same as a single key.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"up", {Key::Up}, {0.0f, 1.0f}},          {"W", {Key::W}, {0.0f, 1.0f}},
        {"down", {Key::Down}, {0.0f, -1.0f}},     {"S", {Key::S}, {0.0f, -1.0f}},
        {"left", {Key::Left}, {-1.0f, 0.0f}},     {"A", {Key::A}, {-1.0f, 0.0f}},
        {"right", {Key::Right}, {1.0f, 0.0f}},    {"D", {Key::D}, {1.0f, 0.0f}},
        {"up and right", {Key::Up, Key::D}, {d, d}},
        {"an arrow and its letter", {Key::Left, Key::A}, {-1.0f, 0.0f}},
        {"left and right", {Key::Left, Key::Right, Key::W}, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // The last argument tells whether the pointer holds the stick. Keys add up by direction:
        // Left with A stays at -1, and Left with Right cancel, leaving W's (0, 1).
        for (Key k : c.held) keys.Set(k, true, false);
        EXPECT_TRUE(joystick.isHeld()) << c.what;
        EXPECT_NEAR(joystick.Horizontal(), c.axes.x, 1e-5f) << c.what;
        EXPECT_NEAR(joystick.Vertical(), c.axes.y, 1e-5f) << c.what;
        // Without this, one case's keys would still push in the next.
        keys.ReleaseAll(false);
        EXPECT_FALSE(joystick.isHeld()) << c.what;
    }
}

TEST_F(KeyStickTest, LettingGoOfOneKeyOfTwoForTheSameWayKeepsPushing)
{
    keys.Set(Key::Up, true, false);
    keys.Set(Key::W, true, false);
    // W still holds the same way, so the stick must not drop to zero here.
    keys.Set(Key::Up, false, false);
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f, 1.0f));
    keys.Set(Key::W, false, false);
    EXPECT_FALSE(joystick.isHeld());
}

TEST_F(KeyStickTest, ThePointersStickComesFirstAndAStickTheKeysNeverHeldIsLeftAlone)
{
    joystick.Set({0.3f, 0.4f});
    // The key is remembered though the stick does not move, which lets Apply push it below.
    keys.Set(Key::Right, true, true);
    EXPECT_EQ(joystick.axes(), glm::vec2(0.3f, 0.4f)) << "the pointer holds it";
    keys.Apply(false);
    EXPECT_EQ(joystick.axes(), glm::vec2(1.0f, 0.0f)) << "the key still held takes over once the pointer lets go";

    keys.ReleaseAll(false);
    // Set directly, with no key held, as a script would.
    joystick.Set({0.0f, 1.0f});
    keys.Set(Key::Left, false, false);
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f, 1.0f)) << "a key let go does not release a script's stick";
}

}  // namespace
