/*
 * Ties the field names used in the content files to the members of the item and quest records, and
 * derives preference keys from upgrade types.
 */
#include "game/utilities/shared_types.h"

#include "engine/content/content.h"

namespace game {

// The key is the entry in EnumNames, so renaming one there loses the levels bought under the old
// name.
std::string UpgradeKey(UpgradeType type) { return std::string(engine::EnumName(type)); }

void ItemData::DeclareFields(engine::FieldTable<ItemData>& f)
{
    f("Name", &ItemData::Name);
    f("Icon", &ItemData::Icon);
    f("IsConsumable", &ItemData::IsConsumable);
    f("Value", &ItemData::Value);
    f("UseType", &ItemData::UseType);
    f("description", &ItemData::description);
}

void WeeklyQuestSO::DeclareFields(engine::FieldTable<WeeklyQuestSO>& f)
{
    f("assetName", &WeeklyQuestSO::assetName);
    f("title", &WeeklyQuestSO::title);
    f("starAmount", &WeeklyQuestSO::starAmount);
    f("reward", &WeeklyQuestSO::reward);
    f("isInventoryItem", &WeeklyQuestSO::isInventoryItem);
}

}  // namespace game
