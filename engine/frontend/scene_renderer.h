/*
 * Owns the GPU side of scene drawing: the program and meshes live as long as the renderer, while
 * lists and views are passed in for each frame.
 */
#pragma once
// Draws a DrawList with OpenGL 3.3: one mesh per primitive, one lit shader.
#include <array>
#include <glm/glm.hpp>

#include "engine/frontend/draw_list.h"

namespace engine::frontend {

struct ViewSetup {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
};

// Not copyable, because the destructor deletes the OpenGL objects and a copy would delete them a
// second time.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const DrawList& list, const ViewSetup& view, glm::ivec2 framebufferSize, glm::vec4 background);

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        int indexCount = 0;
    };
    void Upload(MeshKind kind);
    void DrawItems(const std::vector<DrawItem>& items);

    unsigned program_ = 0;
    // -1 is OpenGL's "no such uniform", and setting a uniform there is silently ignored.
    int modelLocation_ = -1;
    int viewProjectionLocation_ = -1;
    int colorLocation_ = -1;
    int softLocation_ = -1;
    // Indexed by the MeshKind value.
    std::array<GpuMesh, kMeshKindCount> meshes_{};
};

}  // namespace engine::frontend
