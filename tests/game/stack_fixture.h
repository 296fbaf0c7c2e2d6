/*
 * Builds an engine holding a stocked pool and a player, and gives tests short helpers to load the
 * player's stack and read its state. SetUp makes the pool first, then the player, whose payment
 * icons are kept in that pool. Collect launches an item, and stepping the engine lets it land and
 * count. The raw pointers to these objects are valid while the fixture's engine lives.
 */
#pragma once
// A player with a hand, a MAX marker and an animator, and pools of carried
// goods to hand it; for the stack, collectible and trash bin tests.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/controllers/collectible_controller.h"
#include "game/controllers/player_controller.h"
#include "game/systems/object_pooling.h"
#include "money_fixture.h"

namespace money_testing {

// Height between neighbouring slots: item i rests i * 0.5 above the hand point.
constexpr float kSpace = 0.5f;
constexpr glm::vec3 kHandAt{0.0f, 1.0f, 0.5f};

class StackFixture : public ::testing::Test {
protected:
    StackFixture() : engine(ContentOptions()) {}

    void SetUp() override
    {
        MakePools();
        MakePlayer();
    }

    void MakePools()
    {
        engine::Object* o = engine.CreateObject("Pools");
        // The object stays inactive until its fields are set, so the pool goes live with its
        // templates and counts in place.
        o->SetActive(false);
        pool = o->AddComponent<game::ObjectPooling>();
        pool->collectiblePool.resize(2);
        pool->collectiblePool[0].collectibleTemplate = {"templates/collectible_macbook.json"};
        pool->collectiblePool[0].poolCount = 10;
        pool->collectiblePool[1].collectibleTemplate = {"templates/collectible_money.json"};
        pool->collectiblePool[1].poolCount = 10;
        o->SetActive(true);
    }

    void MakePlayer(int icons = 0)
    {
        engine::Object* o = engine.CreateObject("Player");
        o->SetActive(false);
        o->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        engine::Object* hand = engine.CreateObject("HandPoint", &o->transform());
        hand->transform().SetLocalPosition(kHandAt);
        engine::Object* marker = engine.CreateObject("Max", &o->transform());
        marker->transform().SetLocalPosition({0.2f, 0.0f, 0.3f});
        // Zero scale is the hidden state; MarkerScale reads 1 once the marker is shown.
        marker->transform().SetLocalScale(glm::vec3(0.0f));
        animator = engine.CreateObject("Model", &o->transform())->AddComponent<engine::Animator>();
        player = o->AddComponent<game::PlayerController>();
        player->handPoint.Reset(&hand->transform());
        player->max.Reset(marker);
        player->spaceBetweenItems = kSpace;
        // With icons at 0 no icon template is set either, so the pool's moneyIconList stays empty.
        player->spawnCount = icons;
        if (icons > 0) player->moneyIconTemplate = {"templates/money/payment_icon.json"};
        o->SetActive(true);
    }

    // A pooled macbook flies into the hand.
    game::CollectibleController* Collect()
    {
        // TakeFirst gives null on an empty list, so no more than the ten pooled macbooks can be
        // out at once.
        game::CollectibleController* item = game::TakeFirst(pool->collectiblePool[0]._collectibleControllers);
        item->transform().SetPosition({3.0f, 0.0f, 0.0f});
        item->CollectPlayerHand();
        return item;
    }
    void CollectAndJoin(int count)
    {
        // Zero or a negative count launches nothing, but the wait still runs.
        for (int i = 0; i < count; ++i) Collect();
        StepSeconds(0.25f);
    }
    int Count() const { return static_cast<int>(player->collectiblesList.size()); }
    bool Carrying() const { return animator->GetBool("Carrying"); }
    float MarkerScale() const { return player->max->transform().localScale().x; }

    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
    // lose a step.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }

    engine::Engine engine;
    game::ObjectPooling* pool = nullptr;
    game::PlayerController* player = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace money_testing
