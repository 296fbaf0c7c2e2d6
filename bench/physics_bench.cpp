/*
 * Times physics work on a crowded floor: whole engine steps, and single character moves among the
 * same objects, which FillHall lays out for both.
 */
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace {

// A hall of 100 trigger zones and 200 bodies spread over a 60 x 60 floor.
void FillHall(engine::Engine& e)
{
    for (int i = 0; i < 300; ++i) {
        engine::Object* o = e.CreateObject("Thing");
        // The remainders scatter the objects without random numbers, so each run gets the same
        // layout: i = 2 lands at x = 14, z = 46.
        o->transform().SetPosition({static_cast<float>((i * 37) % 60), 0.5f, static_cast<float>((i * 53) % 60)});
        auto* box = o->AddComponent<engine::BoxCollider>();
        // Holds for 0, 3, 6 up to 297, which makes the 100 triggers.
        box->isTrigger = i % 3 == 0;
        box->size = glm::vec3(1.5f);
    }
}

void BM_TriggerStep300(benchmark::State& state)
{
    engine::Engine e;
    FillHall(e);
    for (auto _ : state) e.Step(1.0f / 60.0f);
}
BENCHMARK(BM_TriggerStep300);

void BM_CharacterMove300(benchmark::State& state)
{
    engine::Engine e;
    FillHall(e);
    engine::Object* o = e.CreateObject("Player");
    o->transform().SetPosition({30.0f, 1.0f, 30.0f});
    auto* player = o->AddComponent<engine::CharacterController>();
    float sign = 1.0f;
    for (auto _ : state) {
        player->Move({0.1f * sign, -0.05f, 0.07f * sign});
        // Swinging back and forth keeps the player near its start however many iterations run,
        // while the constant downward part goes on pressing it down.
        sign = -sign;
    }
}
BENCHMARK(BM_CharacterMove300);

}  // namespace
