/*
 * Pairs each offer attribute with the key that content uses for it, so a key changed here has to
 * change in the content as well.
 */
#include "game/systems/offers/reward_attributes.h"

#include "engine/content/content.h"

namespace game {

void RewardAttributes::DeclareFields(engine::FieldTable<RewardAttributes>& f)
{
    f("title", &RewardAttributes::title);
    f("description", &RewardAttributes::description);
    f("icon", &RewardAttributes::icon);
    f("duration", &RewardAttributes::duration);
    f("isGemUsable", &RewardAttributes::isGemUsable);
    f("gemAmount", &RewardAttributes::gemAmount);
    f("analyticKey", &RewardAttributes::analyticKey);
}

}  // namespace game
