// The hub's money piles as a player sees them: the bundles of a pile lie
// edge to edge in a neat block, never overlapping and never in loose columns
// with air between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../engine/temp_dir.h"
#include "app/hub_progress.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "game/managers/money_manager.h"
#include "game/money_animation.h"
#include "game/systems/buy/buy_controller.h"

namespace {

constexpr float kStoredUnits = 16.0f;

// A bundle's box in its pile's space.
struct Box {
    glm::vec3 center;
    glm::vec3 half;
};

Box InPile(const game::MoneyManager& pile, const game::MoneyAnimation& bill)
{
    const auto* shape = bill.GetComponent<engine::Renderer>();
    const glm::vec3 size = shape->size * bill.transform().lossyScale() / pile.transform().lossyScale();
    const glm::vec3 center = bill.transform().TransformPoint(shape->center);
    return {pile.transform().InverseTransformPoint(center), size * 0.5f};
}

bool Overlap(const Box& a, const Box& b)
{
    const glm::vec3 apart = glm::abs(a.center - b.center) - (a.half + b.half);
    // A hair of float error where two bundles touch is not an overlap.
    return apart.x < -1e-3f && apart.y < -1e-3f && apart.z < -1e-3f;
}

// The bundles' share of the block they span.
float Fill(const std::vector<Box>& boxes)
{
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    float volume = 0.0f;
    for (const Box& b : boxes) {
        lo = glm::min(lo, b.center - b.half);
        hi = glm::max(hi, b.center + b.half);
        volume += 8.0f * b.half.x * b.half.y * b.half.z;
    }
    const glm::vec3 span = hi - lo;
    return volume / (span.x * span.y * span.z);
}

TEST(PileLook, EveryPileStacksItsBundlesEdgeToEdge)
{
    testing_support::TempDir dir;
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = dir.path();
    engine::Engine engine(o);
    engine.Get<engine::Scenes>().Load(1);
    // Every zone bought and every pile holding two layers' worth, then the hub again.
    auto& prefs = engine.Get<engine::Prefs>();
    for (engine::Component* c : engine.components()) {
        if (const auto* zone = dynamic_cast<const game::BuyController*>(c)) prefs.SetInt(zone->Key(), zone->buyPrice);
        if (const auto* pile = dynamic_cast<const game::MoneyManager*>(c); pile && !pile->isGift)
            prefs.SetFloat(pile->id + "_MoneyAmount1", kStoredUnits);
    }
    for (const auto& [key, value] : hub_progress::kTutorialEnded) prefs.SetInt(key, value);
    engine.Get<engine::Scenes>().Load(1);
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);

    int piles = 0;
    for (engine::Component* c : engine.components()) {
        const auto* pile = dynamic_cast<const game::MoneyManager*>(c);
        if (!pile || !pile->isLive()) continue;
        ++piles;
        std::vector<Box> boxes;
        for (const auto& bill : pile->moneys)
            if (bill) boxes.push_back(InPile(*pile, *bill));
        ASSERT_GE(boxes.size(), static_cast<size_t>(kStoredUnits)) << pile->id;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(Overlap(boxes[a], boxes[b])) << pile->id << ": bundles " << a << " and " << b;
        EXPECT_GT(Fill(boxes), 0.6f) << pile->id << " lies in loose columns";
    }
    EXPECT_EQ(piles, 7) << "six stations and the gift";
}

}  // namespace
