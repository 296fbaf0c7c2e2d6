/*
 * Checks the on-screen stick that turns pointer drags into joystick axes. A press fixes the origin
 * and takes hold, drags by that same pointer set the axes, and its lift centres and releases them.
 * The stick writes to the engine's shared joystick, so tests read results from there.
 */
#include "engine/frontend/floating_stick.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/joystick.h"

namespace {

using engine::frontend::FloatingStick;

class FloatingStickTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Both lines depend on declaration order: engine, then its joystick, then the stick built on
    // it.
    engine::Joystick& joystick = engine.Get<engine::Joystick>();
    FloatingStick stick{joystick, 100.0f};
    static constexpr int kFinger = 7;
};

TEST_F(FloatingStickTest, AppearsWherePressedAndReadsTheDragAgainstItsRadius)
{
    stick.Press(kFinger, {300.0f, 600.0f});
    EXPECT_TRUE(joystick.isHeld());
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f));
    EXPECT_EQ(stick.origin(), glm::vec2(300.0f, 600.0f));

    struct Case {
        glm::vec2 to;
        glm::vec2 axes;
    };
    // Screen y grows downwards, the stick's forward upwards; past the radius it stays at full tilt.
    const Case cases[] = {
        {{400.0f, 600.0f}, {1.0f, 0.0f}},
        {{300.0f, 550.0f}, {0.0f, 0.5f}},
        {{300.0f, 900.0f}, {0.0f, -1.0f}},
        {{0.0f, 600.0f}, {-1.0f, 0.0f}},
    };
    // Every drag is measured from the pressed origin, not from the previous case. Moving up 50
    // pixels over a radius of 100 gives 0.5, while 300 down is clamped to -1.
    for (const Case& c : cases) {
        stick.Drag(kFinger, c.to);
        EXPECT_NEAR(joystick.Horizontal(), c.axes.x, 1e-5f);
        EXPECT_NEAR(joystick.Vertical(), c.axes.y, 1e-5f);
        // The drawn knob is held within the radius too, not just the axes.
        EXPECT_LE(glm::length(stick.knob() - stick.origin()), stick.radius() + 1e-3f);
    }
}

TEST_F(FloatingStickTest, LettingGoCentresTheAxes)
{
    stick.Press(kFinger, {300.0f, 600.0f});
    // Tilts the stick halfway first, so that the zero axes below can come only from the lift.
    stick.Drag(kFinger, {350.0f, 600.0f});
    stick.Lift(kFinger);
    EXPECT_FALSE(stick.held());
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f));
}

TEST_F(FloatingStickTest, OnlyThePointerHoldingItMovesOrReleasesIt)
{
    stick.Press(kFinger, {300.0f, 600.0f});
    // A second pointer is ignored while the stick is held. If it took over, the origin would jump
    // to (10, 10) and its drag would tilt the axes.
    stick.Press(FloatingStick::kMousePointer, {10.0f, 10.0f});
    stick.Drag(FloatingStick::kMousePointer, {10.0f, 200.0f});
    stick.Lift(FloatingStick::kMousePointer);
    EXPECT_TRUE(joystick.isHeld());
    EXPECT_EQ(stick.origin(), glm::vec2(300.0f, 600.0f));
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f));
}

TEST_F(FloatingStickTest, LeavesTheJoystickAloneWhileNotHeld)
{
    // An input script may be holding it.
    joystick.Set({0.0f, 1.0f});
    // Neither call follows a press, so neither may write the axes; a lift that centred them
    // regardless would wipe the (0, 1) set above.
    stick.Drag(FloatingStick::kMousePointer, {10.0f, 10.0f});
    stick.Lift(FloatingStick::kMousePointer);
    EXPECT_EQ(joystick.axes(), glm::vec2(0.0f, 1.0f));
}

}  // namespace
