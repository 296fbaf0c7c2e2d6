/*
 * Reads the back buffer, flips it upright, makes it opaque and encodes it as PNG in memory before
 * anything touches the disk. The file is replaced only once encoding has succeeded, so a failed
 * encode leaves an existing file as it was.
 */
#include "engine/frontend/screenshot.h"

#include <cstring>
#include <iostream>
#include <stb/stb_image_write.h>
#include <string>
#include <vector>

#include "engine/frontend/gl.h"
#include "engine/storage/atomic_file.h"

namespace engine::frontend {

bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size)
{
    constexpr int kChannels = 4;
    const auto rowBytes = static_cast<size_t>(size.x) * kChannels;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(size.y));
    // Rows are packed without padding, matching the rowBytes used for the buffer and the flip.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom to top; a PNG's top to bottom.
    std::vector<unsigned char> row(rowBytes);
    // Swapping half the rows is enough: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        unsigned char* top = pixels.data() + static_cast<size_t>(y) * rowBytes;
        unsigned char* bottom = pixels.data() + static_cast<size_t>(size.y - 1 - y) * rowBytes;
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
    // Blending leaves arbitrary alpha in the buffer, which would show as transparency in the PNG.
    for (size_t i = kChannels - 1; i < pixels.size(); i += kChannels) pixels[i] = 255;
    std::string png;
    const auto append = [](void* out, void* data, int bytes) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(bytes));
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), static_cast<int>(rowBytes))) {
        std::cerr << "concourse: cannot encode the screenshot\n";
        return false;
    }
    if (const std::error_code ec = ReplaceFileAtomically(file, png)) {
        std::cerr << "concourse: cannot write the screenshot to " << file << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace engine::frontend
