/*
 * Sets up a hub in code for tests of passengers, desks and waiting areas. SetUp builds the
 * navigation mesh, the spawn and exit points and the pool; a test then adds what it needs with the
 * Make helpers and advances time with Run or RunUntil. Most helpers put an object together while
 * it is inactive and activate it last, so its components go live with their references set. Desks
 * stay inactive until Open.
 */
#pragma once
// A small hub for passenger and station tests, built in code: a floor with
// a navigation mesh, spawn and exit points, the pool, and helpers to make
// passengers, desks, the hall and a stand-in player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "game/controllers/player_controller.h"
#include "game/managers/data_manager.h"
#include "game/managers/money_manager.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/register_controller.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/wait_area/wait_area_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"
#include "game/systems/xray/xray_controller.h"

namespace station_testing {

constexpr float kDt = 1.0f / 60.0f;
inline const glm::vec3 kSpawn{-10.0f, 0.0f, -10.0f};
inline const glm::vec3 kExit{10.0f, 0.0f, -10.0f};

class StationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::NavGeometry floor;
        floor.AddBox({0, -0.1f, 0}, {60, 0.2f, 60}, engine::NavigationRole::Walkable);
        // A failed assertion here makes GoogleTest skip the test body, so no test runs without a
        // mesh for its agents.
        ASSERT_TRUE(engine.Get<engine::Navigation>().Build(floor));
        engine::Object* data = engine.CreateObject("SceneData");
        data->SetActive(false);
        auto* dm = data->AddComponent<game::DataManager>();
        dm->clientPos.Reset(Point("Spawn", kSpawn));
        dm->clientOutPos.Reset(Point("Exit", kExit));
        data->SetActive(true);
        poolObject = engine.CreateObject("Pools");
        // No templates or counts are set on this pool; passengers come from MakePassenger, which
        // hangs them under the same object.
        pool = poolObject->AddComponent<game::ObjectPooling>();
    }

    void Run(float seconds)
    {
        // Rounds to whole frames: 0.25 s is 15 steps. The added half keeps a quotient just under
        // 15 from being cut to 14.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Step(kDt);
    }
    // Steps until `done` holds; false when it did not within `limit` seconds.
    template <class Predicate>
    bool RunUntil(Predicate done, float limit)
    {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more after the loop to catch a change made by the last step. With a limit of 0 it
        // is tested once without stepping.
        for (float t = 0.0f; t < limit; t += kDt) {
            if (done()) return true;
            engine.Step(kDt);
        }
        return done();
    }

    engine::Transform* Point(const std::string& name, glm::vec3 position, engine::Transform* parent = nullptr,
                             glm::vec3 euler = glm::vec3(0.0f))
    {
        engine::Object* o = engine.CreateObject(name, parent);
        // The position is in world space even under a parent. MakeStation relies on this: it
        // passes its own place plus an offset for points below a root that already stands there.
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        return &o->transform();
    }

    // A pooled passenger with a body, an animator, a patience bar and an agent.
    game::RegisterClientController* MakePassenger()
    {
        engine::Object* o = engine.CreateObject("Passenger", &poolObject->transform());
        o->SetActive(false);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->speed = 4.0f;
        agent->acceleration = 0.0f;
        agent->stoppingDistance = 0.1f;
        engine.CreateObject("Body", &o->transform())->AddComponent<engine::Animator>();
        auto* bar = engine.CreateObject("Bar", &o->transform())->AddComponent<engine::Slider>();
        // The patience bar starts at zero scale, so it is hidden until something scales it up.
        bar->transform().SetLocalScale(glm::vec3(0.0f));
        auto* client = o->AddComponent<game::RegisterClientController>();
        client->waitingSlider.Reset(bar);
        o->SetActive(true);
        return client;
    }
    std::vector<game::RegisterClientController*> MakePassengers(int count)
    {
        std::vector<game::RegisterClientController*> out;
        for (int i = 0; i < count; ++i) out.push_back(MakePassenger());
        // A frame passes before the passengers are handed out, so the clock has moved by kDt on
        // return, even for a count of 0.
        engine.Step(kDt);
        return out;
    }

    // A station root holding a money pile and `slots` queue points in a row
    // along -z from `at`; returns the root.
    engine::Object* MakeStation(const std::string& name, glm::vec3 at, int slots,
                                std::vector<engine::Ref<engine::Transform>>& slotList)
    {
        engine::Object* root = engine.CreateObject(name);
        root->transform().SetPosition(at);
        engine.CreateObject("MoneyPile", &root->transform())->AddComponent<game::MoneyManager>();
        // Slot 0 is the nearest: three slots lie 1.5, 3 and 4.5 from the station. They are
        // appended, so the caller's list should start empty.
        for (int i = 0; i < slots; ++i)
            slotList.emplace_back(Point("Slot" + std::to_string(i), at + glm::vec3(0, 0, -1.5f * (i + 1)),
                                        &root->transform()));
        return root;
    }

    template <class Desk>
    Desk* MakeDesk(const std::string& name, glm::vec3 at, int slots)
    {
        std::vector<engine::Ref<engine::Transform>> slotList;
        engine::Object* root = MakeStation(name, at, slots, slotList);
        engine::Object* o = engine.CreateObject("Desk", &root->transform());
        // The desk is still inactive on return, so a test can change its fields before Open. Its
        // root and money pile are active already.
        o->SetActive(false);
        auto* desk = o->AddComponent<Desk>();
        desk->clientOrderTransforms = slotList;
        desk->slider.Reset(engine.CreateObject("Slider", &root->transform())->AddComponent<engine::Slider>());
        desk->marker.Reset(Point("Marker", at, &root->transform()));
        // The seat is at +z, on the other side of the marker from the queue, which runs along -z.
        desk->sitPos.Reset(Point("Seat", at + glm::vec3(0, 0, 1), &root->transform()));
        // For other desk types if constexpr drops this branch, so they need not have these fields.
        // The belt runs 2 units along x at height 1, and the carrier begins at its start.
        if constexpr (std::is_same_v<Desk, game::XrayController>) {
            desk->animStartPos.Reset(Point("BeltStart", at + glm::vec3(-1, 1, 0), &root->transform()));
            desk->animEndPos.Reset(Point("BeltEnd", at + glm::vec3(1, 1, 0), &root->transform()));
            desk->bagPos.Reset(Point("Carrier", at + glm::vec3(-1, 1, 0), &root->transform()));
        }
        return desk;
    }
    template <class Desk>
    void Open(Desk* desk)
    {
        desk->object().SetActive(true);
    }

    game::WaitAreaManager* MakeHall(glm::vec3 cornerA = {-5, 0, 15}, glm::vec3 cornerB = {5, 0, 20})
    {
        engine::Object* o = engine.CreateObject("Hall");
        o->SetActive(false);
        auto* hall = o->AddComponent<game::WaitAreaManager>();
        // Two opposite corners mark the area; the defaults give 10 by 5, with x from -5 to 5 and z
        // from 15 to 20.
        hall->areaBorders = {engine::Ref<engine::Transform>(Point("A", cornerA, &o->transform())),
                             engine::Ref<engine::Transform>(Point("B", cornerB, &o->transform()))};
        o->SetActive(true);
        return hall;
    }

    game::WaitAreaController* MakeBlock(int seats, glm::vec3 at = {0, 0, 25})
    {
        engine::Object* o = engine.CreateObject("Block");
        o->SetActive(false);
        auto* block = o->AddComponent<game::WaitAreaController>();
        // The row must exist before the loop, which writes into seatTransforms[0]. Seats are 1.5
        // apart along x, so three at the default place stand at x 0, 1.5 and 3. They have no
        // parent, so moving the block would not move them.
        block->seatTransforms.emplace_back();
        for (int i = 0; i < seats; ++i)
            block->seatTransforms[0].seatTransformList.emplace_back(
                Point("Seat" + std::to_string(i), at + glm::vec3(1.5f * i, 0, 0), nullptr, {0, 180, 0}));
        o->SetActive(true);
        return block;
    }

    // A stand-in player body: a solid capsule carrying PlayerController, and
    // an animated body that shows what the player does.
    engine::Collider& MakePlayer()
    {
        engine::Object* o = engine.CreateObject("Player");
        // Away from the default hall and seats, so a test has to move the player to bring it into
        // play.
        o->transform().SetPosition({30, 0, 30});
        // The player object is active from the start, unlike the others, so the animated body is
        // attached before the controller is added.
        playerBody = engine.CreateObject("Body", &o->transform())->AddComponent<engine::Animator>();
        playerController = o->AddComponent<game::PlayerController>();
        return *o->AddComponent<engine::CapsuleCollider>();
    }

    // Judged by the passenger's state, not its position: a passenger standing at its slot in
    // another state has not arrived.
    bool Arrived(const game::RegisterClientController* c) const { return c->IsIn(c->WaitingState); }

    // Content from the source tree, wherever the test runs from.
    engine::Engine engine{[] {
        engine::EngineOptions options;
        options.contentDir = CONCOURSE_CONTENT_DIR;
        return options;
    }()};
    // SetUp fills the two pool pointers. The player pointers stay null until MakePlayer runs, and
    // a second call would point them at the newer player.
    engine::Object* poolObject = nullptr;
    game::ObjectPooling* pool = nullptr;
    game::PlayerController* playerController = nullptr;
    engine::Animator* playerBody = nullptr;
};

}  // namespace station_testing
