/*
 * Registers the Renderer component and ties the names used in content to its shape, colour, size
 * and centre.
 */
#include "engine/render/renderer.h"

#include "engine/content/component_registry.h"

namespace engine {

REGISTER_COMPONENT(Renderer);

void Renderer::DeclareFields(FieldTable<Renderer>& f)
{
    f("shape", &Renderer::shape);
    f("color", &Renderer::color);
    f("size", &Renderer::size);
    f("center", &Renderer::center);
}

}  // namespace engine
