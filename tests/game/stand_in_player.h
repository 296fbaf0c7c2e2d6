#pragma once
// A stand-in player for zone tests: a small solid sphere whose object carries
// a disabled PlayerController, so zones recognise it without it moving.
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/controllers/player_controller.h"

namespace game_testing {

inline engine::Object* MakeStandInPlayer(engine::Engine& engine, const glm::vec3& at)
{
    engine::Object* o = engine.CreateObject("Player");
    o->SetActive(false);
    o->transform().SetPosition(at);
    o->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    o->AddComponent<game::PlayerController>()->SetEnabled(false);
    o->SetActive(true);
    return o;
}

}  // namespace game_testing
