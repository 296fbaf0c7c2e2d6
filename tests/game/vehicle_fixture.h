/*
 * Assembles a complete vehicle or just a clean area out of plain engine objects, so a test can run
 * the real controllers without a scene file. MakeVehicle does the full assembly and gets its doors
 * and clean area from the smaller builders, which tests can also call alone. The builders leave
 * pointers to what they made in the fixture's fields, where the tests read them. References are
 * filled in while the owning object is inactive, and activation comes last. SendToHall supplies
 * the passengers and makes the hall on its first call.
 */
#pragma once
// A vehicle at the north end of the station fixture's floor: a train with a
// moving body, door leaves, an interior zone with its obstacle, dirt patches
// under a clean area, a money pile, a boarding point and a route of one
// waypoint out and one back; plus a hall to call passengers from.
#include <string>
#include <vector>

#include "engine/animation/mesh.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/systems/vehicle/clean_area_controller.h"
#include "game/systems/vehicle/clean_blend_shape_controller.h"
#include "game/systems/vehicle/train_door_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"
#include "game/systems/vehicle/vehicle_inside_controller.h"
#include "station_fixture.h"

namespace vehicle_testing {

using station_testing::kDt;

// The root of the vehicle stands here, and the world positions below are offsets from it: boarding
// at z = 21, the way out at z = 46, the return at z = 26.
inline const glm::vec3 kHome{0.0f, 0.0f, 26.0f};
// Leaf positions are local to the doors object and describe the first leaf. The second uses them
// with x negated, so it opens at +1.2 and closes at +0.4.
inline const glm::vec3 kLeafOpen{-1.2f, 1.0f, -4.0f};
inline const glm::vec3 kLeafClosed{-0.4f, 1.0f, -4.0f};
// Inside the interior, on the first patch.
inline const glm::vec3 kOnPatch{0.0f, 0.0f, 27.0f};
// Well outside the interior zone, which spans x from -1.5 to 1.5 and z from 22 to 30.
inline const glm::vec3 kFarAway{30.0f, 0.0f, -20.0f};

class VehicleFixture : public station_testing::StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        // The patches share this one mesh by pointer, so it is set up before a test can build any
        // of them.
        dirtMesh.name = "mesh.dirt.test";
        dirtMesh.blendShapeCount = 1;
    }

    // A clean area with `count` patches under `parent`; the area stays inactive.
    engine::Object* MakeCleanArea(engine::Transform* parent, int count, float produceDuration = 2.0f)
    {
        engine::Object* o = engine.CreateObject("CleanArea", parent);
        // Switched off before the component is added, so the patches are in place by the time the
        // caller activates the area.
        o->SetActive(false);
        area = o->AddComponent<game::CleanAreaController>();
        // Patches are appended while the area pointer is overwritten. After a second call the list
        // would hold the patches of both areas, but area would name just the newer one.
        for (int i = 0; i < count; ++i) patches.push_back(MakePatch(o->transform(), i, produceDuration));
        return o;
    }

    game::CleanBlendShapeController* MakePatch(engine::Transform& parent, int index, float produceDuration)
    {
        engine::Object* o = engine.CreateObject("Patch" + std::to_string(index), &parent);
        // Indexes 0, 1 and 2 give z = 1, 4 and 7. With zones 1.5 wide that leaves 1.5 between
        // neighbours, so a point inside one zone is outside the others.
        o->transform().SetLocalPosition({0.0f, 0.0f, 1.0f + 3.0f * static_cast<float>(index)});
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = glm::vec3(1.5f);
        auto* mesh = engine.CreateObject("Mesh", &o->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        mesh->SetSharedMesh(&dirtMesh);
        auto* bar = engine.CreateObject("Bar", &o->transform())->AddComponent<engine::Slider>();
        auto* patch = o->AddComponent<game::CleanBlendShapeController>();
        patch->meshes.emplace_back(mesh);
        patch->slider.Reset(bar);
        patch->produceDuration = produceDuration;
        // Point takes a world position even when given a parent, hence the patch's own position
        // here and not zero.
        patch->interactionArea.Reset(Point("Marker", o->transform().position(), &o->transform()));
        patch->interactionArea->SetLocalScale(glm::vec3(0.0f));
        patch->cleanParticle.Reset(engine.CreateObject("Clean", &o->transform())->AddComponent<engine::ParticleEffect>());
        patch->pufEffect.Reset(engine.CreateObject("Puf", &o->transform())->AddComponent<engine::ParticleEffect>());
        patch->money = {"templates/collectible_money.json"};
        return patch;
    }

    // What hangs under the body travels with it: doors, roof and patches. The waypoints, boarding
    // point and money pile sit under the root, and the zone and obstacle under the train, so they
    // stay where they are while the body moves. A waypoint placed under the body would run away
    // from it.
    void MakeVehicle(int seats = 4, float waitingDuration = 10.0f, int patchCount = 1)
    {
        engine::Object* root = engine.CreateObject("Vehicle");
        root->transform().SetPosition(kHome);
        pile = engine.CreateObject("MoneyPile", &root->transform())->AddComponent<game::MoneyManager>();
        pile->transform().SetLocalPosition({3.5f, 0.0f, -5.0f});
        // Both amounts are 10, so one passenger's payment adds 10 units to the pile and three add
        // 30.
        pile->moneyAmount = pile->baseMoney = 10.0f;
        boarding = Point("Boarding", kHome + glm::vec3(0, 0, -5), &root->transform());
        out = Point("Out", kHome + glm::vec3(0, 0, 20), &root->transform());
        back = Point("Back", kHome, &root->transform());

        train = engine.CreateObject("Train", &root->transform());
        // Stays off until the last line of this method, so the controllers do not start with half
        // their references unset.
        train->SetActive(false);
        engine::Object* body = engine.CreateObject("Body", &train->transform());
        doors = MakeDoors(body->transform());
        upper = Point("Upper", kHome + glm::vec3(0, 2, 0), &body->transform());
        engine::Object* obstacle = engine.CreateObject("Obstacle", &train->transform());
        obstacleCollider = obstacle->AddComponent<engine::BoxCollider>();
        // 0.1 larger than the interior zone on each side in x and z, so once enabled it covers the
        // whole zone.
        obstacleCollider->size = {3.2f, 3.0f, 8.2f};
        // Starts disabled, which leaves the interior open to the player until the doors close.
        obstacleCollider->SetEnabled(false);
        engine::Object* zone = engine.CreateObject("Zone", &train->transform());
        auto* volume = zone->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {3.0f, 2.0f, 8.0f};
        inside = zone->AddComponent<game::VehicleInsideController>();
        inside->vehicleUpperModel.Reset(upper);
        inside->obstacleCollider.Reset(obstacleCollider);
        // This sets the area's own flag, but the area takes effect when the train above it is
        // activated. It must come before the area pointer is handed to the vehicle below.
        MakeCleanArea(&body->transform(), patchCount)->SetActive(true);

        vehicle = train->AddComponent<game::VehicleController>();
        vehicle->vehicleSize = seats;
        vehicle->waitingDuration = waitingDuration;
        vehicle->vehicleObject.Reset(&body->transform());
        vehicle->vehicleTargets.emplace_back(out);
        vehicle->vehicleReturnTargets.emplace_back(back);
        vehicle->clientTarget.Reset(boarding);
        marker = engine.CreateObject("NeedCleaning", &train->transform());
        marker->SetActive(false);
        vehicle->needCleaningObject.Reset(marker);
        counter = engine.CreateObject("Countdown", &train->transform())->AddComponent<engine::Slider>();
        counter->transform().SetLocalScale(glm::vec3(0.0f));
        vehicle->counterSlider.Reset(counter);
        vehicle->counterText.Reset(engine.CreateObject("CountdownText", &train->transform())->AddComponent<engine::Text>());
        showcase = Point("Showcase", kHome + glm::vec3(0, 3, -5), &train->transform());
        vehicle->waitingClientsShowcase.Reset(showcase);
        vehicle->countText.Reset(engine.CreateObject("Count", showcase)->AddComponent<engine::Text>());
        vehicle->cleanAreaController.Reset(area);
        vehicle->trainDoorController.Reset(doors);
        vehicle->vehicleInsideController.Reset(inside);
        vehicle->objectPooling.Reset(pool);
        // Must remain last: anything wired after this point would be missing when the controllers
        // wake.
        train->SetActive(true);
    }

    game::TrainDoorController* MakeDoors(engine::Transform& parent)
    {
        engine::Object* o = engine.CreateObject("Doors", &parent);
        auto* d = o->AddComponent<game::TrainDoorController>();
        for (int side : {-1, 1}) {
            engine::Transform* leaf = Point("Leaf", glm::vec3(0.0f), &o->transform());
            // Side -1 gives a factor of +1 and keeps the constants as written, side 1 gives -1 and
            // flips x. The first leaf is therefore the one the constants describe.
            const glm::vec3 mirror{static_cast<float>(side) * -1.0f, 1.0f, 1.0f};
            leaf->SetLocalPosition(kLeafClosed * mirror);
            d->gates.emplace_back(leaf);
            // The three lists run in parallel: entry i of the open and closed positions belongs to
            // gate i.
            d->openRot.push_back(kLeafOpen * mirror);
            d->closeRot.push_back(kLeafClosed * mirror);
        }
        return d;
    }

    // Passengers standing in the hall, as the x-ray sends them, in that order.
    std::vector<game::RegisterClientController*> SendToHall(int count)
    {
        if (!hall) hall = MakeHall();
        std::vector<game::RegisterClientController*> sent = MakePassengers(count);
        for (game::RegisterClientController* c : sent) {
            // Taken out of the pool's list first, so a passenger on its way to the hall is not
            // also offered there as idle.
            std::erase(pool->clientList, c);
            // Asking the hall for a place also lists the passenger as standing, before any step
            // has run, so the order of this loop is the order of the hall's list.
            c->SetVectorTarget(hall->GetTarget(*c), c->ClientMovingToTargetState);
        }
        return sent;
    }

    bool DoorsAt(const glm::vec3& leafZero) const
    {
        // Looks at the first leaf alone. The small tolerance absorbs rounding at the end of the
        // movement, and a leaf on its way matches neither end position.
        return glm::distance(doors->gates[0]->localPosition(), leafZero) < 1e-3f;
    }
    bool Boarded(size_t n) const { return vehicle->_waitingClients.size() >= n; }
    std::string CountText() const { return vehicle->countText->text(); }

public:
    // The fields are public because the spoiling functions in a parameter table are not members of
    // the fixture and still have to reach the doors and patches.
    engine::Mesh dirtMesh;
    game::WaitAreaManager* hall = nullptr;
    game::VehicleController* vehicle = nullptr;
    game::TrainDoorController* doors = nullptr;
    game::VehicleInsideController* inside = nullptr;
    game::CleanAreaController* area = nullptr;
    std::vector<game::CleanBlendShapeController*> patches;
    game::MoneyManager* pile = nullptr;
    engine::Object* train = nullptr;
    engine::Object* marker = nullptr;
    engine::Collider* obstacleCollider = nullptr;
    engine::Slider* counter = nullptr;
    engine::Transform* showcase = nullptr;
    engine::Transform* upper = nullptr;
    engine::Transform* boarding = nullptr;
    engine::Transform* out = nullptr;
    engine::Transform* back = nullptr;
};

}  // namespace vehicle_testing
