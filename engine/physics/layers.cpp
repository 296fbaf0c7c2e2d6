/*
 * Resolves layer names to numbers through the LayerName assets in the content.
 */
#include "engine/physics/layers.h"

#include "engine/content/content.h"
#include "engine/physics/layer_name.h"

namespace engine {

void LayerName::DeclareFields(FieldTable<LayerName>& f)
{
    f("name", &LayerName::name);
    f("layer", &LayerName::layer);
}

int NameToLayer(std::string_view name)
{
    const LayerName* named = Engine::Current().Get<Content>().Asset<LayerName>(std::string(name));
    // A layer listed as 32 has no mask bit, so it gives -1.
    return named && LayerBit(named->layer) != 0 ? named->layer : -1;
}

}  // namespace engine
