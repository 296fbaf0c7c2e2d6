/*
 * Build sets up the registry, stalls and player; SendPassenger, Visit and MakeDirty then send
 * passengers through the stalls, while StepIn, StepOut and StartCleaner begin or break off
 * cleanings. SetUp subscribes to the game's events before a stall exists, so announcements and
 * coins record what happens from the first frame of Build on. The registry, pile and player
 * pointers are null until Build has run.
 */
#pragma once
// Toilet stalls for tests: a registry with its money pile and stalls in a row
// along +x, each with its door and seat points, door leaf, meshes, bar, sign
// and its trigger zone in front of the door; a stand-in player to step in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/toilet/toilet_manager.h"
#include "game/utilities/events.h"
#include "station_fixture.h"
#include "stand_in_player.h"

namespace toilet_testing {

using game::ToiletController;
using station_testing::kDt;
inline const glm::vec3 kRegistryAt{0.0f, 0.0f, -2.0f};
// Well outside the stalls' zones, which lie close to z = 0.
inline const glm::vec3 kFarAway{25.0f, 0.0f, 25.0f};

class ToiletFixture : public station_testing::StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        stallMesh.name = "mesh.stall.test";
        // Only the name and the number of blend shapes are set: the tests read shape weights, not
        // geometry.
        stallMesh.blendShapeCount = 2;
        game::Events::TutorialEvent.Add(this, 1, [this](const std::string& id) { announcements.push_back(id); });
        // Recorded in the same list as the tutorial ids, so a test can check the order of the two.
        game::Events::RegisterTutorialElement.Add(this, 1,
                                                  [this](game::ITutorialElement*) { announcements.push_back("register"); });
        game::Events::MoneyGainingEvent.Add(this, 1, [this](int amount) { coins += amount; });
    }
    void TearDown() override
    {
        // The events are static and outlive the fixture. A handler left in place would write to a
        // destroyed object during the next test.
        game::Events::TutorialEvent.Remove(this, 1);
        game::Events::RegisterTutorialElement.Remove(this, 1);
        game::Events::MoneyGainingEvent.Remove(this, 1);
    }

    // A registry with `count` stalls; `uses` is each stall's scene count.
    void Build(int count, int uses = 3, float duration = 1.0f)
    {
        engine::Object* root = engine.CreateObject("Toilets");
        // Inactive until the pile and all stalls are wired, then switched on as a whole.
        root->SetActive(false);
        root->transform().SetPosition(kRegistryAt);
        registry = root->AddComponent<game::ToiletManager>();
        pile = engine.CreateObject("MoneyPile", &root->transform())->AddComponent<game::MoneyManager>();
        pile->moneyAmount = 5;
        for (int i = 0; i < count; ++i) stalls.push_back(MakeStall(*root, i, uses, duration));
        root->SetActive(true);
        player = game_testing::MakeStandInPlayer(engine, kFarAway);
        // Runs past the stalls' appearing, so a test begins with stalls ready for use and some
        // time already gone.
        Run(ToiletController::kAppearSeconds + 0.05f);
    }
    // The marker of an earlier game: uses count from the start.
    void NotTheFirstGame() { engine.Get<engine::Prefs>().SetInt(ToiletController::kFirstTimeKey, 1); }

    // The choice state's toilet try: reserve and walk to the door.
    game::RegisterClientController* SendPassenger()
    {
        game::RegisterClientController* client = MakePassengers(1).front();
        std::erase(pool->clientList, client);
        // This reserves the stall and takes its listing. With no free stall the result is null;
        // the test is then marked as failed and the passenger comes back without a target.
        engine::Transform* door = registry->GetTarget(*client);
        EXPECT_NE(door, nullptr);
        if (door) client->SetTarget(door, client->ClientMovingToTargetState);
        return client;
    }
    bool Left(const game::RegisterClientController* c) const
    {
        // Both states count, since a passenger may already have gone from leaving to resting when
        // a test looks.
        return c->IsIn(c->ClientGoingOutState) || c->IsIn(c->EmptyState);
    }
    // One passenger's whole visit, from reservation to leaving.
    void Visit(float limit = 20.0f)
    {
        game::RegisterClientController* client = SendPassenger();
        // A failed ASSERT returns from Visit only; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return Left(client); }, limit));
    }
    void MakeDirty(ToiletController* stall)
    {
        // One use left, whatever count Build gave. This holds for the current round only: after a
        // cleaning the scene count applies again.
        stall->toiletTotalClientCount = 1;
        NotTheFirstGame();
        Visit();
        // The registry picks the stall, not this method. Stalls therefore have to be dirtied in
        // list order, stalls[0] before stalls[1].
        ASSERT_TRUE(stall->isDirty);
    }

    void StepIn(const ToiletController* stall) { player->transform().SetPosition(stall->frontDoorPos->position()); }
    void StepOut() { player->transform().SetPosition(kFarAway); }
    int FreeListings(const ToiletController* stall) const
    {
        // 0 means reserved or dirty, 1 free; 2 would mean that one stall can be given to two
        // passengers.
        return static_cast<int>(std::count_if(registry->toilets.begin(), registry->toilets.end(),
                                              [&](const game::ToiletData& r) { return r.toiletController.get() == stall; }));
    }
    // A hired cleaner stand-in: a component the cleaning routine runs on.
    engine::RoutineHandle StartCleaner(ToiletController* stall)
    {
        engine::Component* cleaner = engine.CreateObject("Cleaner")->AddComponent<engine::ParticleEffect>();
        // The callback stands for sending the cleaner home. It is counted so that tests can expect
        // one call per cleaner, even when another cleaning finished first.
        return cleaner->StartRoutine(stall->WorkerCleaning([this] { ++cleanersSentHome; }));
    }

    game::ToiletManager* registry = nullptr;
    game::MoneyManager* pile = nullptr;
    std::vector<ToiletController*> stalls;
    engine::Object* player = nullptr;
    std::vector<std::string> announcements;
    int coins = 0;
    int cleanersSentHome = 0;
    // The renderers are given a pointer to this mesh, so it is a member and not a local of Mesh.
    engine::Mesh stallMesh;

private:
    ToiletController* MakeStall(engine::Object& root, int index, int uses, float duration)
    {
        // Stalls are 4 apart: index 0 at x = 0, index 1 at x = 4, both at z = -2.
        const glm::vec3 at = kRegistryAt + glm::vec3(4.0f * static_cast<float>(index), 0.0f, 0.0f);
        engine::Object* o = engine.CreateObject("Stall" + std::to_string(index), &root.transform());
        o->transform().SetPosition(at);
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {2.0f, 2.0f, 1.6f};
        // With a depth of 1.6 the zone reaches from z = 1.2 to 2.8 in front of the stall. The door
        // point at z = 2, where StepIn puts the player, is in its middle.
        zone->center = {0.0f, 1.0f, 2.0f};
        auto* stall = o->AddComponent<ToiletController>();
        engine::Transform& t = o->transform();
        stall->frontDoorPos.Reset(Point("DoorPoint", at + glm::vec3(0, 0, 2), &t, {0, 180, 0}));
        stall->closetPos.Reset(Point("SeatPoint", at + glm::vec3(0, 0, -1), &t));
        stall->door.Reset(Point("Door", at + glm::vec3(0, 0, 1), &t));
        stall->needManagementShowcase.Reset(Point("Sign", at + glm::vec3(0, 3, 0), &t));
        stall->stallMesh.Reset(Mesh("Shell", t));
        stall->doorMesh.Reset(Mesh("DoorMesh", t));
        stall->slider.Reset(engine.CreateObject("Bar", &t)->AddComponent<engine::Slider>());
        stall->money = {"templates/collectible_money.json"};
        stall->needCleaningObject.Reset(engine.CreateObject("NeedCleaning", &t));
        stall->handAnimObject.Reset(engine.CreateObject("Hand", &t));
        // Passed on unchanged, so a test can also try a count below one.
        stall->toiletTotalClientCount = uses;
        stall->duration = duration;
        // This id is announced once the stall has been cleaned, for example "toilet0".
        stall->triggerId = "toilet" + std::to_string(index);
        return stall;
    }
    engine::SkinnedMeshRenderer* Mesh(const std::string& name, engine::Transform& parent)
    {
        auto* mesh = engine.CreateObject(name, &parent)->AddComponent<engine::SkinnedMeshRenderer>();
        mesh->SetSharedMesh(&stallMesh);
        return mesh;
    }
};

}  // namespace toilet_testing
