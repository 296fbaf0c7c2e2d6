#include "game/systems/buy/buy_manager.h"

#include "engine/content/component_registry.h"
#include "engine/core/object.h"
#include "game/systems/buy/buy_controller.h"

namespace game {

// Before the zones, which read their numbers when they wake.
REGISTER_COMPONENT_ORDERED(BuyManager, -40);

void BuyManager::DeclareFields(engine::FieldTable<BuyManager>& f) { f("openParticle", &BuyManager::openParticle); }

void BuyManager::Wake()
{
    Instance.Reset(this);
    // Children without a zone still use up their index.
    const auto& children = transform().children();
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* zone = children[i]->object().GetComponent<BuyController>()) zone->BuyControllerID = static_cast<int>(i);
}

void BuyManager::PlayOpening(const glm::vec3& position) const
{
    if (!openParticle) return;
    openParticle->transform().SetPosition(position);
    openParticle->Play();
}

}  // namespace game
