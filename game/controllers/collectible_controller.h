#pragma once
// A small world object of one collectible kind: a coin, a payment icon or a
// piece of carried goods.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/utilities/shared_types.h"

namespace game {

class CollectibleController : public engine::Component {
public:
    CollectibleType _collectibleType = CollectibleType::Money;

    CollectibleType CheckCollectibleType() const { return _collectibleType; }

    static void DeclareFields(engine::FieldTable<CollectibleController>& f);
};

}  // namespace game
