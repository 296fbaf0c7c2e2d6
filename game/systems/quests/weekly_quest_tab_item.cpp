/*
 * Registers the day tab and its two marker fields; Validate returns an empty string when both are
 * set, otherwise the message naming what is needed.
 */
#include "game/systems/quests/weekly_quest_tab_item.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(WeeklyQuestTabItem);

void WeeklyQuestTabItem::DeclareFields(engine::FieldTable<WeeklyQuestTabItem>& f)
{
    f("selectedItem", &WeeklyQuestTabItem::selectedItem);
    f("lockedItem", &WeeklyQuestTabItem::lockedItem);
}

std::string WeeklyQuestTabItem::Validate() const
{
    return selectedItem && lockedItem ? std::string() : "a day tab needs selectedItem and lockedItem";
}

}  // namespace game
