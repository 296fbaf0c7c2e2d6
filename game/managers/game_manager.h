#pragma once
// The persistent single instance that sets the frame rate and log output,
// holds the item catalogue and the vibration switch, and hands out the
// first-run gift once.
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/utilities/shared_types.h"

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    std::vector<const ItemData*> allItems;
    bool isVibrationOn = true;

    const std::vector<const ItemData*>& GetAllItems() const { return allItems; }
    void GetSignInReward();

    static void DeclareFields(engine::FieldTable<GameManager>& f);

protected:
    void Wake() override;
};

}  // namespace game
