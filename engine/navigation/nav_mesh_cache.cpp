/*
 * Saves baked navigation tiles so that the same geometry and settings need not be baked twice.
 * NavBakeKey hashes the input into a key; Find tries a process-wide map, then the two folders, and
 * ReadFile accepts a file only when its header, length and checksum agree. A tile found on disk is
 * copied into the map, and Store fills the map and the data folder. The folders belong to one
 * cache object, but the map is shared by all of them.
 */
#include "engine/navigation/nav_mesh_cache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/navigation/nav_mesh.h"

namespace engine {

namespace {

constexpr std::array<char, 4> kMagic{'C', 'N', 'A', 'V'};
// The key covers geometry and settings only, so raise this when the header layout or the baked
// bytes change for another reason: ReadFile then refuses the older files.
constexpr std::uint32_t kVersion = 1;
constexpr const char* kFolder = "navigation";

// Written and read as raw memory, so field order, widths and the machine's byte order are the file
// format. It takes 4 + 4 + 3 * 8 = 32 bytes.
struct Header {
    std::array<char, 4> magic = kMagic;
    std::uint32_t version = kVersion;
    std::uint64_t key = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

// FNV-1a, 64 bits.
class Hasher {
public:
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const std::vector<T>& values)
    {
        // The count goes in first so that neighbouring lists cannot run together: {1, 2} then {3}
        // feeds other bytes than {1} then {2, 3}.
        const std::uint64_t count = values.size();
        Add(&count, sizeof count);
        if (!values.empty()) Add(values.data(), values.size() * sizeof(T));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t Checksum(const NavTile& tile)
{
    Hasher h;
    h.Add(tile);
    return h.value();
}

// The tiles of this run, by key: a scene activated again, or another engine
// in the same process, loads without touching the disk.
std::map<std::uint64_t, NavTile>& Memory()
{
    static std::map<std::uint64_t, NavTile> tiles;
    return tiles;
}

std::optional<NavTile> ReadFile(const std::filesystem::path& file, std::uint64_t key)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.version != kVersion || header.key != key) return std::nullopt;
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(file, ec);
    // Checked before the tile is allocated, so a damaged size cannot ask for a huge buffer. A
    // 1000-byte tile needs a file of exactly 1032 bytes; extra bytes at the end are refused too.
    if (ec || fileSize != sizeof header + header.size) return std::nullopt;
    NavTile tile(static_cast<size_t>(header.size));
    if (!in.read(reinterpret_cast<char*>(tile.data()), static_cast<std::streamsize>(tile.size()))) return std::nullopt;
    if (Checksum(tile) != header.checksum) return std::nullopt;
    return tile;
}

bool WriteFile(const std::filesystem::path& file, std::uint64_t key, const NavTile& tile)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return false;
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        Header header;
        header.key = key;
        header.size = tile.size();
        header.checksum = Checksum(tile);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        // Buffered bytes may reach the disk only here, so a full disk shows before the rename. The
        // stream is closed first because some platforms cannot remove an open file.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace

std::uint64_t NavBakeKey(const NavGeometry& geometry, const NavBuildSettings& settings)
{
    Hasher h;
    h.Add(geometry.vertices());
    h.Add(geometry.triangles());
    h.Add(geometry.roles());
    // A setting that changes the tile must be in this list, or Find would return a tile baked with
    // its old value.
    const std::array<float, 7> s{settings.cellSize,   settings.cellHeight,      settings.agentRadius, settings.agentHeight,
                                 settings.agentClimb, settings.maxSlopeDegrees, settings.minRegionArea};
    h.Add(s.data(), sizeof s);
    return h.value();
}

NavMeshCache::NavMeshCache(std::filesystem::path contentDir, std::filesystem::path dataDir)
    : contentDir_(std::move(contentDir)), dataDir_(std::move(dataDir))
{
}

std::string NavMeshCache::FileName(std::uint64_t key)
{
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return name;
}

void NavMeshCache::ForgetThisRun() { Memory().clear(); }

std::filesystem::path NavMeshCache::contentFolder() const
{
    // Stays empty without a content folder; joining would give a relative "navigation" path, read
    // from the working directory.
    return contentDir_.empty() ? std::filesystem::path() : contentDir_ / kFolder;
}

std::filesystem::path NavMeshCache::dataFolder() const
{
    return dataDir_.empty() ? std::filesystem::path() : dataDir_ / kFolder;
}

std::optional<NavTile> NavMeshCache::Find(std::uint64_t key, Source* from) const
{
    const auto set = [from](Source s) {
        if (from) *from = s;
    };
    set(Source::None);
    if (const auto found = Memory().find(key); found != Memory().end()) {
        set(Source::Memory);
        return found->second;
    }
    const std::pair<std::filesystem::path, Source> places[] = {{contentFolder(), Source::Content},
                                                               {dataFolder(), Source::DataFolder}};
    for (const auto& [folder, source] : places) {
        if (folder.empty()) continue;
        if (auto tile = ReadFile(folder / FileName(key), key)) {
            Memory()[key] = *tile;
            set(source);
            return tile;
        }
    }
    return std::nullopt;
}

bool NavMeshCache::Store(std::uint64_t key, const NavTile& tile) const
{
    // Memory comes first, so this run finds the tile even when the disk write fails.
    Memory()[key] = tile;
    return dataDir_.empty() || WriteFile(dataFolder() / FileName(key), key, tile);
}

}  // namespace engine
