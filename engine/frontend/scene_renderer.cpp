/*
 * Compiles one shader program, uploads the mesh of every MeshKind when the renderer is
 * constructed, and then draws frames from a DrawList. Draw sets the state the whole frame shares,
 * then hands the opaque and the translucent items to DrawItems in two passes with different blend
 * and depth settings. DrawItems picks a mesh by its kind and sets the uniforms that differ between
 * items. Everything here talks to the current OpenGL context, so one must be current from
 * construction to destruction.
 */
#include "engine/frontend/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "engine/frontend/gl.h"

namespace engine::frontend {

namespace {

// The inverse transpose keeps normals perpendicular to their surface when a model is scaled
// unevenly; their length is restored in the fragment shader. vLocal stays in mesh space, so the
// fade of a soft shape stretches with the model instead of depending on its size in the world.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vLocal;
void main() {
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vLocal = aPosition;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Flat colours under one warm sun from above and behind the camera and a
// cool ambient from the sky, lit from both sides so open shapes read the
// same either way round. A soft shape fades out towards its rim (shadows).
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vLocal;
uniform vec4 uColor;
uniform int uSoft;
out vec4 fragColor;
void main() {
    if (uSoft == 1) {
        float rim = 1.0 - smoothstep(0.15, 0.5, length(vLocal.xz));
        fragColor = vec4(uColor.rgb, uColor.a * rim);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 sun = normalize(vec3(0.35, 0.85, -0.4));
    vec3 sunColor = vec3(1.0, 0.93, 0.8);
    vec3 ambient = vec3(0.62, 0.7, 0.85);
    float diffuse = abs(dot(n, sun));
    float sky = 0.5 + 0.5 * n.y;
    vec3 lit = uColor.rgb * (ambient * (0.45 + 0.2 * sky) + sunColor * 0.5 * diffuse);
    fragColor = vec4(min(lit, vec3(1.0)), uColor.a);
}
)";

// The source must end in a zero, since no length is passed. A compile error is thrown with the
// driver's log, cut to what fits the buffer.
unsigned Compile(unsigned type, const char* source)
{
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

unsigned Link(const char* vertexSource, const char* fragmentSource)
{
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; OpenGL frees them once the program that
    // holds them is gone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("shader program does not link");
    return program;
}

}  // namespace

SceneRenderer::SceneRenderer()
{
    program_ = Link(kVertexShader, kFragmentShader);
    modelLocation_ = glGetUniformLocation(program_, "uModel");
    viewProjectionLocation_ = glGetUniformLocation(program_, "uViewProjection");
    colorLocation_ = glGetUniformLocation(program_, "uColor");
    softLocation_ = glGetUniformLocation(program_, "uSoft");
    // Casting the counter to a kind needs MeshKind to run from 0 without gaps and kMeshKindCount
    // to match it; the same values index meshes_.
    for (int i = 0; i < kMeshKindCount; ++i) Upload(static_cast<MeshKind>(i));
}

SceneRenderer::~SceneRenderer()
{
    for (GpuMesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteProgram(program_);
}

void SceneRenderer::Upload(MeshKind kind)
{
    const MeshData data = BuildMesh(kind);
    GpuMesh& m = meshes_[static_cast<size_t>(kind)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    // The vertex array comes first because it records the index buffer binding and the attribute
    // layout made while it is bound. DrawItems then needs to bind nothing else.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<long>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<long>(data.indices.size() * sizeof(unsigned)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // Unbound so that later buffer calls elsewhere cannot alter this mesh's recorded index buffer.
    glBindVertexArray(0);
    m.indexCount = static_cast<int>(data.indices.size());
}

void SceneRenderer::Draw(const DrawList& list, const ViewSetup& view, glm::ivec2 framebufferSize,
                         glm::vec4 background)
{
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glClearColor(background.x, background.y, background.z, background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));

    // Opaque items go first and fill the depth buffer, which the translucent ones are then tested
    // against.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(list.opaque());

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent items are still hidden by nearer opaque ones but leave no depth themselves, so
    // they do not cut each other out. They blend in list order.
    glDepthMask(GL_FALSE);
    DrawItems(list.translucent());
    // glClear obeys the depth mask, so leaving it off would keep the next frame from clearing its
    // depth.
    glDepthMask(GL_TRUE);

    glBindVertexArray(0);
    glUseProgram(0);
}

void SceneRenderer::DrawItems(const std::vector<DrawItem>& items)
{
    for (const DrawItem& item : items) {
        const GpuMesh& m = meshes_[static_cast<size_t>(item.mesh)];
        glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniform4fv(colorLocation_, 1, glm::value_ptr(item.color));
        // Set for every item because a uniform keeps its last value, and a shadow would otherwise
        // make the items after it soft.
        glUniform1i(softLocation_, item.mesh == MeshKind::Shadow ? 1 : 0);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

}  // namespace engine::frontend
