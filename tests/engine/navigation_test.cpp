/*
 * Tests navigation from the bottom up: baking a mesh from boxes, querying it for points and paths,
 * and moving agents over it frame by frame. Most cases share a floor split by a wall with one gap,
 * so a correct path has to bend; a pair of separate floors covers goals that cannot be reached.
 * Agent tests build the mesh first, then create an agent, give it a goal and step the engine. The
 * last tests build the mesh after the agent exists, or from colliders in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// The fixed step for all agent tests; the expected distances and turns below are worked out as
// speed times this value.
constexpr float kDt = 1.0f / 30.0f;

// A 20 x 20 floor (top at y = 0) split by a wall along x = 0 that runs from
// z = -10 to z = 6, leaving a gap at the +z end.
NavGeometry FloorWithWall()
{
    // Boxes are given by centre and full size: the floor, 0.2 thick at y = -0.1, has its top at 0,
    // and the wall, 16 long and centred at z = -2, spans -10 to 6.
    NavGeometry g;
    g.AddBox({0, -0.1f, 0}, {20, 0.2f, 20}, NavigationRole::Walkable);
    g.AddBox({0, 1, -2}, {0.6f, 2, 16}, NavigationRole::Obstacle);
    return g;
}

// Height is ignored, and no lower z limit is needed because the wall starts at the floor's edge.
// Points exactly on a face count as outside.
bool InsideWall(const glm::vec3& p) { return std::abs(p.x) < 0.3f && p.z < 6.0f; }

float PathLength(const std::vector<glm::vec3>& corners)
{
    float length = 0.0f;
    // Starting at 1 makes an empty path or a single corner come out as 0 without a special case.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class NavMeshTest : public ::testing::Test {
protected:
    // A failed assert here keeps the test body from running on a mesh that was not built.
    void SetUp() override { ASSERT_TRUE(mesh.Build(FloorWithWall())) << mesh.buildError(); }
    NavMesh mesh;
};

TEST_F(NavMeshTest, PathGoesAroundTheWallThroughTheGap)
{
    std::vector<glm::vec3> corners;
    bool complete = false;
    ASSERT_TRUE(mesh.FindPath({-5, 0, 0}, {5, 0, 0}, corners, &complete));
    EXPECT_TRUE(complete);
    // Two corners would be a straight line through the wall; a third means the path bends.
    ASSERT_GT(corners.size(), 2u);
    ExpectNear(corners.front(), {-5, 0, 0}, 0.15f);
    ExpectNear(corners.back(), {5, 0, 0}, 0.15f);
    bool passesGap = false;
    for (const glm::vec3& c : corners) {
        EXPECT_FALSE(InsideWall(c)) << c.x << ", " << c.z;
        EXPECT_NEAR(c.y, 0.0f, 0.15f);
        passesGap = passesGap || c.z > 6.0f;
    }
    // The straight line is 10 m. Going by the wall's end at z = 6 takes at least 2 * sqrt(25 +
    // 36), about 15.6 m, and keeping an agent's radius away from the corner pushes that past 16.
    EXPECT_TRUE(passesGap);
    // Around the wall's end is far longer than straight through it.
    EXPECT_GT(PathLength(corners), 16.0f);
}

TEST_F(NavMeshTest, ClosestPointSnapsOntoTheFloor)
{
    struct Case {
        glm::vec3 point;
        std::optional<glm::vec3> expected;
    };
    // The floor's walkable edge sits about one agent radius inside x = 10.
    const Case cases[] = {
        {{3, 1.5f, 4}, glm::vec3(3, 0, 4)},
        {{11, 0, 3}, glm::vec3(9.6f, 0, 3)},
        {{40, 0, 0}, std::nullopt},
        {{3, -6, 4}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto snapped = mesh.ClosestPoint(c.point);
        // Both sides must agree on having a value before either is dereferenced. The empty cases
        // lie 30 m beside the floor and 6 m below it, so snapping has a limited reach sideways and
        // downwards.
        ASSERT_EQ(snapped.has_value(), c.expected.has_value()) << c.point.x << ", " << c.point.y;
        if (snapped) ExpectNear(*snapped, *c.expected, 0.25f);
    }
}

TEST_F(NavMeshTest, WallTopIsNotWalkable)
{
    // The query point is just above the wall's top at y = 2, so a walkable top would be the
    // nearest surface. The answer must be the floor beside the wall instead.
    const auto snapped = mesh.ClosestPoint({0, 2.2f, -4});
    ASSERT_TRUE(snapped.has_value());
    EXPECT_LT(snapped->y, 0.2f);
    EXPECT_FALSE(InsideWall(*snapped));
}

TEST(NavMeshBuild, UnbuiltOrEmptyMeshAnswersNothing)
{
    NavMesh mesh;
    // The vector starts with a corner in it to show that a failed FindPath clears its output and
    // leaves no stale path.
    std::vector<glm::vec3> corners{{1, 2, 3}};
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_FALSE(mesh.ClosestPoint({0, 0, 0}).has_value());
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {1, 0, 0}, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(mesh.Reaches({0, 0, 0}, {1, 0, 0}));

    EXPECT_FALSE(mesh.Build(NavGeometry{}));
    EXPECT_FALSE(mesh.buildError().empty());
    EXPECT_FALSE(mesh.IsBuilt());
}

TEST(NavMeshBuild, RebuildWithNothingWalkableClearsTheOldMesh)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(FloorWithWall()));
    NavGeometry onlyObstacle;
    onlyObstacle.AddBox({0, 1, 0}, {4, 2, 4}, NavigationRole::Obstacle);
    // A failed build must also drop the previous mesh; otherwise agents would go on walking on
    // geometry that is no longer there.
    EXPECT_FALSE(mesh.Build(onlyObstacle));
    EXPECT_FALSE(mesh.IsBuilt());
}

TEST(NavMeshBuild, LowObstacleIsSteppedOverTallOneBlocks)
{
    struct Case {
        float height;
        bool blocks;
    };
    // The bar is 12 wide on a floor of 10, so there is no way around it and only its height
    // decides. Centring it at half its height puts its underside on the floor.
    for (const Case c : {Case{0.2f, false}, Case{1.0f, true}}) {
        NavGeometry g;
        g.AddBox({0, -0.1f, 0}, {10, 0.2f, 10}, NavigationRole::Walkable);
        // A bar across the whole floor.
        g.AddBox({0, c.height / 2, 0}, {12, c.height, 0.6f}, NavigationRole::Obstacle);
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(g)) << mesh.buildError();
        std::vector<glm::vec3> corners;
        bool complete = false;
        const bool found = mesh.FindPath({0, 0, -3}, {0, 0, 3}, corners, &complete);
        // A blocked walk may show up as no path at all or as one that stops short, so either
        // counts.
        EXPECT_EQ(!found || !complete, c.blocks) << "height " << c.height;
    }
}

// Two floors with open space between them.
NavGeometry TwoIslands()
{
    // The first floor ends at x = 5 and the second begins at x = 17, a gap of 12 m.
    NavGeometry g;
    g.AddBox({0, -0.1f, 0}, {10, 0.2f, 10}, NavigationRole::Walkable);
    g.AddBox({20, -0.1f, 0}, {6, 0.2f, 6}, NavigationRole::Walkable);
    return g;
}

// The parameter is the x position of the second floor's centre.
class FarFloorTest : public ::testing::TestWithParam<float> {};

// Refused from the bounds alone: a bake of the far floor would allocate
// gigabytes, or ask Recast for a heightfield it cannot make.
TEST_P(FarFloorTest, IsRefusedBeforeTheBake)
{
    NavGeometry g = FloorWithWall();
    // Even the nearest case is over the limit: at 1100 the far floor ends at 1110 and the near one
    // starts at -10, a span of 1120 m.
    g.AddBox({GetParam(), -0.1f, 0}, {20, 0.2f, 20}, NavigationRole::Walkable);
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(g));
    EXPECT_NE(mesh.buildError().find("the walkable geometry spans"), std::string::npos) << mesh.buildError();
    EXPECT_NE(mesh.buildError().find("past the 1000 m"), std::string::npos) << mesh.buildError();
}

// Test names allow no dots or signs, so each case is named after its power of ten, such as X3 for
// 1.1e3.
INSTANTIATE_TEST_SUITE_P(Distances, FarFloorTest, ::testing::Values(1.1e3f, 1e6f, 1e7f, 1e29f),
                         [](const auto& info) { return "X" + std::to_string(static_cast<int>(std::log10(info.param))); });

TEST(NavMeshBuild, GeometryThatIsNotFiniteIsRefused)
{
    NavGeometry g = FloorWithWall();
    // The box's far side would be at 3e38 + 1.5e38 = 4.5e38, above the largest float of about
    // 3.4e38, so its bounds become infinite.
    g.AddBox({3e38f, 0, 0}, {3e38f, 1, 1}, NavigationRole::Walkable);
    EXPECT_NE(BakeBoundsProblem(g, {}).find("navigation: the walkable geometry"), std::string::npos);
    // An empty string means the bounds are acceptable, which shows that the check does not simply
    // refuse everything.
    EXPECT_EQ(BakeBoundsProblem(FloorWithWall(), {}), "");
}

TEST(NavMeshBuild, UnreachableGoalGivesPartialPathToTheNearestReachablePoint)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(TwoIslands()));
    std::vector<glm::vec3> corners;
    // Starts as true so that the check below passes only if FindPath writes false.
    bool complete = true;
    ASSERT_TRUE(mesh.FindPath({0, 0, 0}, {20, 0, 0}, corners, &complete));
    EXPECT_FALSE(complete);
    // The first floor ends at x = 5 and its walkable area about one agent radius earlier, so the
    // walk stops near 4.6.
    ExpectNear(corners.back(), {4.6f, 0, 0}, 0.3f);
}

struct ReachCase {
    const char* name;
    glm::vec3 from;
    glm::vec3 to;
    bool reaches;
    // Makes failure messages show the case name and not the bytes of the struct.
    friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
};

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

// Reaches answers what FindPath's completeness says, for points snapped alike.
TEST_P(ReachTest, AnswersWhetherAWalkGetsThere)
{
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(TwoIslands()));
    const ReachCase& c = GetParam();
    EXPECT_EQ(mesh.Reaches(c.from, c.to), c.reaches);
    std::vector<glm::vec3> corners;
    bool complete = false;
    const bool found = mesh.FindPath(c.from, c.to, corners, &complete);
    // The same question is put to FindPath, so the two answers cannot drift apart unnoticed.
    EXPECT_EQ(found && complete, c.reaches);
}

// The two cases past the edge mark the snapping reach: x = 6 is 1 m off the floor and snaps back,
// while z = 12 is 7 m off and finds nothing, whether it is the start or the goal.
INSTANTIATE_TEST_SUITE_P(
    TwoIslands, ReachTest,
    ::testing::Values(ReachCase{"AcrossOneFloor", {-4, 0, -4}, {4, 0, 4}, true},
                      ReachCase{"OnTheOtherFloor", {19, 0, 1}, {21, 0, -1}, true},
                      ReachCase{"ToTheOtherFloor", {0, 0, 0}, {20, 0, 0}, false},
                      ReachCase{"JustPastTheEdgeSnapsBack", {0, 0, 0}, {6, 0, 0}, true},
                      ReachCase{"FarOffTheMesh", {0, 0, 0}, {0, 0, 12}, false},
                      ReachCase{"FromFarOffTheMesh", {0, 0, 12}, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(navigation.Build(FloorWithWall())); }

    NavAgent& MakeAgent(const glm::vec3& at)
    {
        Object* o = engine.CreateObject("Agent");
        // The position is set before the agent is added, so the agent starts out from this place
        // and not from the origin.
        o->transform().SetPosition(at);
        return *o->AddComponent<NavAgent>();
    }

    // Steps until the agent has arrived or `maxFrames` ran out, recording
    // where it stood after each frame.
    void WalkUntilArrived(NavAgent& agent, int maxFrames)
    {
        trail.clear();
        // Stops when the path is dropped, which happens on arriving at the goal itself, or when
        // the rest is within the stopping distance. The frame limit keeps a stuck agent from
        // looping forever.
        for (int i = 0; i < maxFrames && agent.hasPath() && agent.distanceLeft() > agent.stoppingDistance + 1e-3f;
             ++i) {
            engine.Step(kDt);
            trail.push_back(agent.transform().position());
        }
        // One more frame lets the agent notice that it has arrived, so that its velocity is zero
        // when the caller checks it.
        engine.Step(kDt);
    }

    Engine engine;
    std::vector<glm::vec3> trail;
    // The reference is taken from the engine, so it must be declared after it.
    Navigation& navigation = engine.Get<Navigation>();
};

TEST_F(NavAgentTest, PathAndDistanceLeftAreReadyRightAfterGoTo)
{
    NavAgent& agent = MakeAgent({-5, 0, 0});
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.distanceLeft(), 0.0f);

    // No frame runs between this call and the checks below, so the path must be worked out inside
    // GoTo.
    ASSERT_TRUE(agent.GoTo({5, 0, 0}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavAgent::PathStatus::Complete);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(navigation.mesh().FindPath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_NEAR(agent.distanceLeft(), PathLength(corners), 0.05f);
}

TEST_F(NavAgentTest, WalksAroundTheWallAndStopsAtTheStoppingDistance)
{
    for (const float stoppingDistance : {0.0f, 1.5f}) {
        NavAgent& agent = MakeAgent({-5, 0, 0});
        agent.stoppingDistance = stoppingDistance;
        ASSERT_TRUE(agent.GoTo({5, 0, 0}));
        // The length is read before walking because it sets the frame limit: 16 m at 3.5 m/s and
        // 30 frames a second is about 137 frames, plus 30 spare.
        const float pathLength = agent.distanceLeft();
        // Path length at 3.5 m/s, plus slack for speeding up.
        WalkUntilArrived(agent, static_cast<int>(pathLength / agent.speed / kDt) + 30);

        for (const glm::vec3& p : trail) ASSERT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
        EXPECT_LE(agent.distanceLeft(), stoppingDistance + 1e-3f);
        // The last leg is straight and much longer than 1.5 m, so the straight-line distance to
        // the goal matches the path distance left.
        EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(5, 0, 0)), stoppingDistance, 0.2f);
        EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
        // Reaching the goal uses up the path, while stopping 1.5 m short keeps it, since some of
        // it is still ahead.
        EXPECT_EQ(agent.hasPath(), stoppingDistance > 0.0f);
        Destroy(&agent.object());
        engine.Step(kDt);
    }
}

TEST_F(NavAgentTest, MovesAtSpeedOnceUpToSpeedAndNotWhilePausedOrStopped)
{
    // At z = 8 the way passes beyond the wall's end, so the path is a straight 16 m and no corner
    // disturbs the speed.
    NavAgent& agent = MakeAgent({-8, 0, 8});
    // Zero switches the ramp off: the agent has full speed from the first frame, so 30 frames
    // cover exactly one second of travel, 3.5 m.
    agent.acceleration = 0.0f;
    ASSERT_TRUE(agent.GoTo({8, 0, 8}));
    const float before = agent.distanceLeft();
    for (int i = 0; i < 30; ++i) engine.Step(kDt);
    EXPECT_NEAR(before - agent.distanceLeft(), agent.speed * 30 * kDt, 0.05f);
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed, 0.01f);

    const float afterRun = agent.distanceLeft();
    // A paused frame must not move the agent at all, hence the exact comparison with the distance
    // before it.
    engine.mutableTime().paused = true;
    engine.Step(kDt);
    EXPECT_EQ(agent.distanceLeft(), afterRun);
    engine.mutableTime().paused = false;

    // Unlike Halt, this holds the agent in place but keeps its path, so it can walk on later.
    agent.isStopped = true;
    engine.Step(kDt);
    EXPECT_EQ(agent.distanceLeft(), afterRun);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, AccelerationRampsUpTheSpeed)
{
    NavAgent& agent = MakeAgent({-8, 0, 8});
    agent.acceleration = 2.0f;
    ASSERT_TRUE(agent.GoTo({8, 0, 8}));
    engine.Step(kDt);
    // One frame of acceleration from rest gives 2 / 30, about 0.067 m/s.
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f * kDt, 1e-3f);
}

TEST_F(NavAgentTest, TurnsTowardItsMotionAtTheAngularSpeed)
{
    // Facing +z, sent along +x: a quarter turn at 90 deg/s takes a second.
    NavAgent& agent = MakeAgent({2, 0, 8});
    agent.angularSpeed = 90.0f;
    agent.acceleration = 0.0f;
    ASSERT_TRUE(agent.GoTo({9, 0, 8}));
    engine.Step(kDt);
    EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f * kDt, 0.01f);
    // At 3 degrees a frame the quarter turn needs 30 frames, and 41 have run by the end. The agent
    // has then covered about 4.8 of its 7 m, so it is still moving when the heading is checked.
    for (int i = 0; i < 40; ++i) engine.Step(kDt);
    ExpectNear(agent.transform().forward(), {1, 0, 0}, 1e-3f);

    // The new goal lies behind the agent, so if it still turned, its heading would leave +x in the
    // next frame.
    agent.updateRotation = false;
    ASSERT_TRUE(agent.GoTo({2, 0, 8}));
    engine.Step(kDt);
    ExpectNear(agent.transform().forward(), {1, 0, 0}, 1e-3f);
}

TEST_F(NavAgentTest, WarpTeleportsOntoTheMeshAndDropsThePath)
{
    NavAgent& agent = MakeAgent({-5, 0, 0});
    ASSERT_TRUE(agent.GoTo({5, 0, 0}));
    // The target is 1 m above the floor and on the other side of the wall: a warp needs no path
    // and settles on the mesh below.
    EXPECT_TRUE(agent.Warp({3, 1, -7}));
    ExpectNear(agent.transform().position(), {3, 0, -7}, 0.15f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.distanceLeft(), 0.0f);
    // An agent that still held its old path would walk away from here in this frame.
    engine.Step(kDt);
    ExpectNear(agent.transform().position(), {3, 0, -7}, 0.15f);
}

TEST_F(NavAgentTest, HaltDropsThePath)
{
    NavAgent& agent = MakeAgent({-5, 0, 0});
    ASSERT_TRUE(agent.GoTo({5, 0, 0}));
    // One frame of walking first, so that Halt is tested on an agent in motion.
    engine.Step(kDt);
    const glm::vec3 at = agent.transform().position();
    agent.Halt();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.distanceLeft(), 0.0f);
    engine.Step(kDt);
    EXPECT_EQ(agent.transform().position(), at);
}

TEST_F(NavAgentTest, ReEnabledAgentStandsOnTheMeshWhereItIsNow)
{
    NavAgent& agent = MakeAgent({-5, 0, 0});
    ASSERT_TRUE(agent.GoTo({5, 0, 0}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath());
    // While disabled the agent must leave its transform alone: the height of 1.5 survives a frame
    // without being pulled down to the floor.
    agent.transform().SetPosition({4, 1.5f, 4});
    engine.Step(kDt);
    ExpectNear(agent.transform().position(), {4, 1.5f, 4}, 1e-5f);

    // Enabling snaps it to the mesh at once, with no frame in between, at its present place and
    // not where it stood when it was disabled.
    agent.SetEnabled(true);
    ExpectNear(agent.transform().position(), {4, 0, 4}, 0.15f);
    EXPECT_FALSE(agent.hasPath());
    ASSERT_TRUE(agent.GoTo({4, 0, -4}));
    // Straight down the open side of the floor.
    EXPECT_NEAR(agent.distanceLeft(), 8.0f, 0.2f);
}

TEST_F(NavAgentTest, AgentOnTheObjectsDeactivatedParentStopsMoving)
{
    Object* parent = engine.CreateObject("Group");
    NavAgent& agent = MakeAgent({-8, 0, 8});
    agent.transform().SetParent(&parent->transform());
    ASSERT_TRUE(agent.GoTo({8, 0, 8}));
    // The agent's own object stays active; only the parent is switched off, so the agent has to
    // respect the state of the whole chain above it.
    parent->SetActive(false);
    const glm::vec3 at = agent.transform().position();
    engine.Step(kDt);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_FALSE(agent.GoTo({8, 0, 8}));
}

TEST_F(NavAgentTest, DestinationOffTheMeshSnapsToItsNearestPoint)
{
    NavAgent& agent = MakeAgent({5, 0, 3});
    // The goal, 1 m off the floor, snaps to the walkable edge near x = 9.6. The path counts as
    // complete because it ends at the snapped point, and 9.6 - 5 gives the 4.6 m expected.
    ASSERT_TRUE(agent.GoTo({11, 0, 3}));
    EXPECT_EQ(agent.pathStatus(), NavAgent::PathStatus::Complete);
    EXPECT_NEAR(agent.distanceLeft(), 4.6f, 0.25f);

    // This goal is too far away to snap. The refused call also discards the path from the earlier
    // one.
    EXPECT_FALSE(agent.GoTo({50, 0, 50}));
    EXPECT_EQ(agent.pathStatus(), NavAgent::PathStatus::Invalid);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.distanceLeft(), 0.0f);
}

TEST_F(NavAgentTest, UnreachableIslandGivesAPartialPath)
{
    // Replaces the mesh from SetUp before the agent is made, so the agent belongs to the new one
    // from the start.
    ASSERT_TRUE(navigation.Build(TwoIslands()));
    NavAgent& agent = MakeAgent({0, 0, 0});
    // A partial path still counts as success, so callers must look at pathStatus to learn that the
    // goal itself is out of reach.
    ASSERT_TRUE(agent.GoTo({20, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavAgent::PathStatus::Partial);
    WalkUntilArrived(agent, 200);
    ExpectNear(agent.transform().position(), {4.6f, 0, 0}, 0.3f);
}

TEST(NavigationScene, BuildingTheMeshBindsAgentsThatWereAlreadyLive)
{
    Engine engine;
    Object* o = engine.CreateObject("Agent");
    o->transform().SetPosition({2, 1, 2});
    NavAgent& agent = *o->AddComponent<NavAgent>();
    // With no mesh yet the agent has nothing to stand on, so the goal is refused.
    EXPECT_FALSE(agent.GoTo({3, 0, 3}));
    // Building picks up the agent that is already live and lowers it from y = 1 to the floor,
    // without a frame having to run.
    ASSERT_TRUE(engine.Get<Navigation>().Build(FloorWithWall()));
    ExpectNear(agent.transform().position(), {2, 0, 2}, 0.15f);
    EXPECT_TRUE(agent.GoTo({3, 0, 3}));
}

TEST(NavigationScene, BuildsFromLiveBoxCollidersWithANavigationRole)
{
    Engine engine;
    // Returns the object so that a caller can change it further, as the hidden box does.
    auto addBox = [&](const char* name, glm::vec3 position, glm::vec3 scale, glm::vec3 size, NavigationRole role) {
        Object* o = engine.CreateObject(name);
        o->transform().SetPosition(position);
        o->transform().SetLocalScale(scale);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->navigation = role;
        return o;
    };
    // Scaled transforms and collider sizes both count.
    addBox("Floor", {0, -0.1f, 0}, {10, 1, 10}, {2, 0.2f, 2}, NavigationRole::Walkable);
    // Size times scale gives the same room as FloorWithWall: the floor is 2 * 10 = 20 on a side
    // and the wall 1 * 2 = 2 high. Ignoring either factor would change the path.
    addBox("Wall", {0, 1, -2}, {1, 2, 1}, {0.6f, 1, 16}, NavigationRole::Obstacle);
    // This box and the hidden one each span z = 6 to 10, exactly the gap beside the wall. If a box
    // without a role or an inactive one were counted, the gap would close and no complete path
    // would be found.
    addBox("Decor", {0, 1, 8}, {1, 2, 1}, {0.6f, 1, 4}, NavigationRole::None);
    addBox("Hidden", {0, 1, 8}, {1, 2, 1}, {0.6f, 1, 4}, NavigationRole::Obstacle)->SetActive(false);

    Navigation& navigation = engine.Get<Navigation>();
    ASSERT_TRUE(navigation.BuildFromScene());
    std::vector<glm::vec3> corners;
    bool complete = false;
    ASSERT_TRUE(navigation.mesh().FindPath({-5, 0, 0}, {5, 0, 0}, corners, &complete));
    EXPECT_TRUE(complete);
    EXPECT_GT(corners.size(), 2u);
    for (const glm::vec3& c : corners) EXPECT_FALSE(InsideWall(c)) << c.x << ", " << c.z;
}

}  // namespace
}  // namespace engine
