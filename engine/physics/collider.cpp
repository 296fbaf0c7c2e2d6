#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace engine {

const WorldShape& Collider::worldShape() const
{
    const ShapeInputs now{center, size, radius, height, transform().worldVersion()};
    if (!(now == shapeInputs_)) {
        worldShape_ = MakeWorldShape(*this);
        shapeInputs_ = now;
        ++shapeVersion_;
    }
    return worldShape_;
}

void Collider::OnEnabled() { engine().Get<Physics>().Register(*this); }

void Collider::OnDisabled()
{
    // Only a registered collider touches the service, so teardown never creates one.
    if (registered_) engine().Get<Physics>().Unregister(*this);
}

}  // namespace engine
