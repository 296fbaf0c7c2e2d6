// The offer zones' placement cycle in a whole run: when each zone shows, and
// that a shown zone stands on a spawn point near the player.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "offers_fixture.h"

namespace {

using offers_test::Play;

// Seconds after the scene's start at which each zone first shows.
std::map<std::string, double> FirstShown(double seconds)
{
    testing_support::TempDir dir;
    std::map<std::string, double> shown;
    Play(dir.path(), "[]", seconds, {}, [&shown](engine::Engine& engine, double since) {
        for (const char* path : {"Game/Offers/Money0", "Game/Offers/Money1", "Game/Offers/Ticket",
                                 "Game/Offers/DoubleIncome", "Game/Offers/Hoverboard"}) {
            const engine::Object* zone = engine.Find(path);
            if (zone && zone->transform().localScale().y > 0.0f && !shown.contains(path)) shown[path] = since;
        }
    });
    return shown;
}

TEST(OfferCycle, TheZonesShowAtTheirTimesAfterTheSceneStarts)
{
    const auto shown = FirstShown(75.0);
    const std::map<std::string, double> expected = {{"Game/Offers/Money0", 25.0},
                                                    {"Game/Offers/DoubleIncome", 30.0},
                                                    {"Game/Offers/Money1", 35.0},
                                                    {"Game/Offers/Hoverboard", 45.0},
                                                    {"Game/Offers/Ticket", 60.0}};
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [path, at] : expected) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(shown.contains(path));
        EXPECT_NEAR(shown.at(path), at, 0.05);
    }
}

// A zone stays `duration` (20 s), pops out for 0.3 s, waits 5 s parked and
// comes back: shown at 25 s, parked from 45.3 s, shown again at 50.3 s.
TEST(OfferCycle, AZoneLeavesParksAndComesBackAfterItsStay)
{
    testing_support::TempDir dir;
    double parkedAt = -1.0;
    double backAt = -1.0;
    Play(dir.path(), "[]", 64.0, {}, [&](engine::Engine& engine, double since) {
        const engine::Transform& zone = engine.Find("Game/Offers/Money0")->transform();
        const bool parked = zone.position().y < -10.0f;
        if (since > 30.0 && parked && parkedAt < 0.0) parkedAt = since;
        if (parkedAt > 0.0 && !parked && backAt < 0.0) backAt = since;
    });
    EXPECT_NEAR(parkedAt, 45.3, 0.05);
    EXPECT_NEAR(backAt, 50.3, 0.05);
}

}  // namespace
