/*
 * Checks walking steps of input scripts, first as JSON that must be refused with a telling
 * message, then inside a real game session stepped frame by frame. The fixture starts one session
 * per test, and its script runner applies due steps before each frame and hands back the first
 * error as text. Tests run a script up to a moment of game time, may move the target or the player
 * by hand, then run on and read the walk, the stick and the remaining distance. The walk's state
 * lives in the engine, so it carries over from one run to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/temp_dir.h"
#include "app/game_session.h"
#include "app/input_script.h"
#include "app/walk_to.h"
#include "engine/input/joystick.h"
#include "engine/math/vector_math.h"
#include "game/controllers/player_controller.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The game scene is up well before this.
constexpr double kGameReady = 7.0;

TEST(WalkToSteps, MalformedStepsFailToLoad)
{
    struct Case {
        const char* step;
        const char* message;
    };
    const Case cases[] = {
        {R"({"at": 1, "walkTo": 3})", "\"walkTo\" needs the path of an object"},
        {R"({"at": 1, "walkTo": ""})", "\"walkTo\" needs the path of an object"},
        {R"({"at": 1, "walkTo": "Game/Player", "within": 0})", "\"within\" needs a distance above 0"},
        {R"({"at": 1, "walkTo": "Game/Player", "within": "near"})", "\"within\" needs a distance above 0"},
        {R"({"at": 1, "walkTo": "Game/Player", "stick": [0, 1]})", "names more than one kind of step"},
    };
    // A step that loads without an error fails here too, since no message can be found in an empty
    // text.
    for (const Case& c : cases) {
        const auto loaded = app::InputScript::Parse(nlohmann::json::array({nlohmann::json::parse(c.step)}));
        EXPECT_NE(loaded.error.find(c.message), std::string::npos) << c.step << ": " << loaded.error;
    }
}

// The real game, walked by a script as a player would.
class WalkToRun : public ::testing::Test {
protected:
    WalkToRun()
    {
        options.contentDir = CONCOURSE_CONTENT_DIR;
        options.dataDir = dir.path();
        session = std::make_unique<app::GameSession>(options);
        session->Begin();
    }

    // Runs until the engine's clock reaches `until`, which is an absolute time and not a duration:
    // a second call goes on where the first stopped. An empty result means that the script parsed
    // and every step that came due was applied.
    std::string RunScript(const nlohmann::json& steps, double until)
    {
        auto loaded = app::InputScript::Parse(steps);
        if (!loaded.error.empty()) return loaded.error;
        while (session->engine().time().time < until) {
            if (std::string e = loaded.script.ApplyDue(session->engine(), session->engine().time().time); !e.empty())
                return e;
            session->Step(kDt);
        }
        return {};
    }

    // Both the player and the object at `path` must exist, so call this only once the scene is up.
    float FlatDistanceTo(const std::string& path)
    {
        const glm::vec3 p = game::PlayerController::Instance->transform().position();
        const glm::vec3 t = session->engine().Find(path)->transform().position();
        return glm::length(engine::Flatten(t - p));
    }

    // Declared before the session so that it is destroyed after it: the data folder outlasts the
    // game using it.
    testing_support::TempDir dir;
    app::Options options;
    std::unique_ptr<app::GameSession> session;
};

TEST_F(WalkToRun, ReachesTheObjectAndLetsGoOfTheStick)
{
    const nlohmann::json steps = {{{"at", kGameReady}, {"walkTo", "Game/BuyZones/Xray"}, {"within", 0.5}}};
    ASSERT_EQ(RunScript(steps, kGameReady + 12.0), "");
    EXPECT_LE(FlatDistanceTo("Game/BuyZones/Xray"), 0.5f);
    EXPECT_FALSE(session->engine().Get<engine::Joystick>().isHeld());
    EXPECT_FALSE(session->engine().Get<app::StickWalk>().walking());
}

TEST_F(WalkToRun, KeepsItsPathUntilTheTargetMoves)
{
    const auto& walk = session->engine().Get<app::StickWalk>();
    const nlohmann::json steps = {{{"at", kGameReady}, {"walkTo", "Game/BuyZones/Xray"}, {"within", 0.5}}};
    ASSERT_EQ(RunScript(steps, kGameReady + 1.0), "");
    ASSERT_TRUE(walk.walking());
    // One second is about 60 frames, yet the path was asked for once.
    EXPECT_EQ(walk.pathQueries(), 1);
    engine::Transform& target = session->engine().Find("Game/BuyZones/Xray")->transform();
    // The shift of 2 is larger than the 0.5 allowed, so stopping at the old place would not pass
    // the distance check below.
    target.SetPosition(target.position() + glm::vec3(2.0f, 0.0f, 0.0f));
    // No new steps: the walk begun by the first script has to finish by itself, with 11 more
    // seconds to do so.
    ASSERT_EQ(RunScript(nlohmann::json::array(), kGameReady + 12.0), "");
    EXPECT_FALSE(walk.walking());
    EXPECT_EQ(walk.pathQueries(), 2);
    EXPECT_LE(FlatDistanceTo("Game/BuyZones/Xray"), 0.5f);
}

TEST_F(WalkToRun, APlayerPushedOffThePathGetsANewOne)
{
    const auto& walk = session->engine().Get<app::StickWalk>();
    const nlohmann::json steps = {{{"at", kGameReady}, {"walkTo", "Game/BuyZones/Xray"}, {"within", 0.5}}};
    ASSERT_EQ(RunScript(steps, kGameReady + 0.5), "");
    engine::Transform& player = game::PlayerController::Instance->transform();
    // The target stays put here, so the second path query can only come from the player's own
    // displacement.
    player.SetPosition(player.position() + glm::vec3(0.0f, 0.0f, 3.0f));
    ASSERT_EQ(RunScript(nlohmann::json::array(), kGameReady + 12.0), "");
    EXPECT_EQ(walk.pathQueries(), 2);
    EXPECT_LE(FlatDistanceTo("Game/BuyZones/Xray"), 0.5f);
}

TEST_F(WalkToRun, ALaterStepStartsOnTimeAndEndsTheWalk)
{
    const nlohmann::json steps = {{{"at", kGameReady}, {"walkTo", "Game/BuyZones/Vehicle"}},
                                  {{"at", kGameReady + 1.0}, {"stick", {1, 0}}}};
    ASSERT_EQ(RunScript(steps, kGameReady + 1.5), "");
    EXPECT_FALSE(session->engine().Get<app::StickWalk>().walking());
    // The exact axes show that the walk no longer steers the stick half a second after the later
    // step took over.
    EXPECT_EQ(session->engine().Get<engine::Joystick>().axes(), glm::vec2(1.0f, 0.0f));
}

TEST_F(WalkToRun, AMissingTargetFailsTheRunWhenItComesDue)
{
    // The step is well formed, and parsing has no scene to look the path up in, so the error comes
    // from applying it at 7 s.
    const nlohmann::json steps = {{{"at", kGameReady}, {"walkTo", "Game/Nowhere"}}};
    EXPECT_NE(RunScript(steps, kGameReady + 0.5).find("no object at \"Game/Nowhere\""), std::string::npos);
}

}  // namespace
