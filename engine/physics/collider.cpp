#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::OnEnabled() { engine().Get<Physics>().Register(*this); }

void Collider::OnDisabled()
{
    // Only a registered collider touches the service, so teardown never creates one.
    if (registered_) engine().Get<Physics>().Unregister(*this);
}

}  // namespace engine
