#pragma once
// A walking staff member as the hub's templates build one: an object made
// inactive, a quick navigation agent, an animated body, then the controller,
// woken and stepped once.
#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_agent.h"

namespace game_testing {

template <class Controller>
Controller* MakeWalker(engine::Engine& engine, const char* name, const glm::vec3& at, float dt)
{
    engine::Object* o = engine.CreateObject(name);
    o->SetActive(false);
    o->transform().SetPosition(at);
    auto* agent = o->AddComponent<engine::NavAgent>();
    agent->speed = 4.0f;
    agent->acceleration = 0.0f;
    agent->stoppingDistance = 0.1f;
    engine.CreateObject("Body", &o->transform())->AddComponent<engine::Animator>();
    auto* controller = o->AddComponent<Controller>();
    o->SetActive(true);
    engine.Step(dt);
    return controller;
}

}  // namespace game_testing
