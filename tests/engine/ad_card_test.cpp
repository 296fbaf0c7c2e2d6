// The windowed ad card is a modal panel of its own canvas: closing the
// topmost panel, as Escape does, ends it early and unwatched.
#include "engine/ads/ad_card.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/modal_panel.h"

namespace {

TEST(AdCard, ClosingTheTopmostPanelEndsTheCardUnwatched)
{
    engine::Engine engine;
    engine::ads::AdCard* card = engine::ads::AdCard::Build(engine);
    std::optional<bool> watched;
    card->Show(engine::ads::AdFormat::Rewarded, [&](bool w) { watched = w; });
    engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(card->isShown());
    EXPECT_TRUE(engine.Get<engine::ModalPanels>().CloseTopmost());
    EXPECT_EQ(watched, false);
    EXPECT_FALSE(card->isShown());
    EXPECT_FALSE(engine.Get<engine::ModalPanels>().CloseTopmost()) << "nothing is left open";
}

}  // namespace
