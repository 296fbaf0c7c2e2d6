/*
 * Builds a ready taxi stand and leaves the tests to step the engine and read the result through
 * the shared stand and row pointers. BuildStand makes the desk, its points, the count text and the
 * row of taxis, and opens the desk at the end. Both pointers are null before it has run, so Count
 * and Queue need it first.
 */
#pragma once
// A taxi stand for tests, built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/systems/taxi/taxi_register_controller.h"
#include "toilet_fixture.h"

namespace taxi_testing {

using game::RegisterClientController;
using game::TaxiMovementController;
using game::TaxiRegisterController;
using station_testing::kDt;

constexpr int kSlots = 5;
inline const glm::vec3 kStandAt{-8.0f, 0.0f, 0.0f};

// A taxi stand west of the toilets with its queue along -z, a boarding point, and
// a row of three taxis parked along +x south of it. The toilets' helpers
// are there for tests that use both stations.
class TaxiFixture : public toilet_testing::ToiletFixture {
protected:
    void BuildStand(bool isLeft = true)
    {
        stand = MakeDesk<TaxiRegisterController>("Taxi", kStandAt, kSlots);
        engine::Transform* root = stand->transform().parent();
        stand->spawnPos.Reset(Point("Spawn", kStandAt + glm::vec3(-6, 0, -4), root));
        stand->taxiGetInPos.Reset(Point("Boarding", kStandAt + glm::vec3(4, 0, -8), root));
        stand->clientCountText.Reset(engine.CreateObject("Count", root)->AddComponent<engine::Text>());
        row = MakeRow(*root, isLeft);
        stand->taxiMovementController.Reset(row);
        // Opened last: by now the points, the count text and the row are assigned.
        Open(stand);
    }
    TaxiMovementController* MakeRow(engine::Transform& root, bool isLeft)
    {
        engine::Object* o = engine.CreateObject("Row", &root);
        // The row stays inactive while its points and taxis are filled in, and is switched on when
        // both lists hold three entries.
        o->SetActive(false);
        auto* r = o->AddComponent<TaxiMovementController>();
        r->isLeft = isLeft;
        r->taxiOutPos.Reset(Point("Out", kStandAt + glm::vec3(20, 0, -12), &o->transform()));
        r->taxiStartPos.Reset(Point("In", kStandAt + glm::vec3(-12, 0, -12), &o->transform()));
        for (int i = 0; i < 3; ++i) {
            // Places run backwards along x: with the stand at x = -8 they are at -4, -9 and -14.
            // Index 0 is thus the front, nearest the exit at x = 12, and the entry at x = -20 lies
            // behind the last.
            const glm::vec3 place = kStandAt + glm::vec3(4.0f - 5.0f * static_cast<float>(i), 0.0f, -12.0f);
            r->taxiPositions.emplace_back(Point("Place" + std::to_string(i), place, &o->transform(), {0, 90, 0}));
            engine::Object* taxi = engine.CreateObject("Taxi" + std::to_string(i), &o->transform());
            taxi->transform().SetPosition(place);
            taxi->transform().SetEulerAngles({0, 90, 0});
            auto* model = taxi->AddComponent<game::TaxiModelController>();
            model->leftDoor.Reset(Point("LeftDoor", place, &taxi->transform()));
            model->rightDoor.Reset(Point("RightDoor", place, &taxi->transform()));
            r->taxis.emplace_back(model);
        }
        o->SetActive(true);
        return r;
    }
    std::string Count() const { return stand->clientCountText->text(); }
    // Joins passengers made now, after the opening's seeding is over.
    std::vector<RegisterClientController*> Queue(int count)
    {
        std::vector<RegisterClientController*> out = MakePassengers(count);
        for (RegisterClientController* c : out) {
            // Out of the pool first, so a passenger already on its way cannot also be drawn from
            // the list.
            std::erase(pool->clientList, c);
            // GetTarget takes a slot and raises the count at once, before the passenger arrives.
            c->SetTarget(stand->GetTarget(*c), c->ClientMovingToTargetState);
        }
        return out;
    }
    bool Near(const engine::Transform& t, const engine::Transform* place) const
    {
        // Compares positions only; a taxi that is turned wrongly still counts as near.
        return glm::distance(t.position(), place->position()) < 1e-3f;
    }

    TaxiRegisterController* stand = nullptr;
    TaxiMovementController* row = nullptr;
};

}  // namespace taxi_testing
