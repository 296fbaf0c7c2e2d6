#pragma once
// One day tab of the weekly quest board.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class WeeklyQuestTabItem : public engine::Component {
public:
    // Shown on the tab of the day on show.
    engine::Ref<engine::Object> selectedItem;
    // Shown while the day is still locked.
    engine::Ref<engine::Object> lockedItem;

    static void DeclareFields(engine::FieldTable<WeeklyQuestTabItem>& f);
    std::string Validate() const override;
};

}  // namespace game
