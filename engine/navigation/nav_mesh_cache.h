#pragma once
// Baked navigation tiles kept by a key: a hash of the geometry and settings
// they were baked from, so any change to the scene's floor or obstacles
// gives a new key and a fresh bake. Looked up in memory (this run), then in
// the content's navigation folder (meshes that ship with the game), then in
// the data folder's cache, where fresh bakes are written.
//
// A file is "<key as 16 hex digits>.navmesh": a small header (magic,
// version, key, size, checksum of the tile) and the Detour tile. One that is
// truncated, corrupt or of another key is ignored and baked over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

struct NavBuildSettings;

using NavTile = std::vector<unsigned char>;

std::uint64_t NavBakeKey(const NavGeometry& geometry, const NavBuildSettings& settings);

class NavMeshCache {
public:
    enum class Source { None, Memory, Content, DataFolder };

    // Either folder may be empty: it is then not read (or written).
    NavMeshCache(std::filesystem::path contentDir, std::filesystem::path dataDir);

    static std::string FileName(std::uint64_t key);

    // The tile for the key and where it came from; none when nowhere has it.
    std::optional<NavTile> Find(std::uint64_t key, Source* from = nullptr) const;
    // Keeps the tile in memory and, when there is a data folder, in its cache
    // (written to a temporary file and renamed). False when the file could not be written.
    bool Store(std::uint64_t key, const NavTile& tile) const;

    // Forgets the tiles kept in memory, as a new process starts without them.
    static void ForgetThisRun();

    std::filesystem::path contentFolder() const;
    std::filesystem::path dataFolder() const;

private:
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
};

}  // namespace engine
