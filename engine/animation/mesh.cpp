/*
 * Ties the content keys of a mesh asset to its members; the keys must match the asset file.
 */
#include "engine/animation/mesh.h"

namespace engine {

void Mesh::DeclareFields(FieldTable<Mesh>& f)
{
    f("name", &Mesh::name);
    f("shape", &Mesh::shape);
    f("color", &Mesh::color);
    f("size", &Mesh::size);
    f("center", &Mesh::center);
    f("blendShapeCount", &Mesh::blendShapeCount);
}

}  // namespace engine
