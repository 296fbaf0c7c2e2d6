#pragma once
// The trigger volume in front of a desk: tells the desk when the player
// steps in or out.
#include "engine/core/component.h"
#include "game/systems/register/service_desk.h"

namespace game {

class DeskZone : public engine::Component {
public:
    engine::Ref<ServiceDesk> desk;

    void TriggerEnter(engine::Collider& body) override
    {
        if (desk) desk->PlayerEntered(body);
    }
    void TriggerExit(engine::Collider& body) override
    {
        if (desk) desk->PlayerLeft(body);
    }

    static void DeclareFields(engine::FieldTable<DeskZone>& f) { f("desk", &DeskZone::desk); }
    std::string Validate() const override { return desk ? std::string() : "a desk zone needs its desk"; }
};

}  // namespace game
