#pragma once
// Writes what was drawn into the back buffer as a PNG.
#include <filesystem>
#include <glm/glm.hpp>

namespace engine::frontend {

// Before the buffers swap. False (with a message on stderr) when it cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 framebufferSize);

}  // namespace engine::frontend
