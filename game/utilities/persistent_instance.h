#pragma once
// The persistent single instances (game manager, UI manager, ad and analytics
// services): the first to wake publishes itself and lives across scene loads;
// a later copy destroys itself.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace game {

// True when `self` became the instance.
template <class T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T& self)
{
    if (instance) {
        self.engine().Destroy(&self.object());
        return false;
    }
    instance.Reset(&self);
    self.engine().KeepAcrossScenes(&self.object());
    return true;
}

}  // namespace game
