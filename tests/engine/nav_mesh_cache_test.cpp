/*
 * Builds the same small room in one short-lived engine after another and checks, through
 * lastSource, whether its navigation mesh was baked or came from memory, the data folder or the
 * content folder. The in-memory copy outlives an Engine, so ForgetThisRun is what makes the next
 * engine behave like a new start of the program. FirstRun bakes the room and records its key.
 * Tests then change the file, the geometry or the folders before building again, and compare paths
 * to see that the mesh is equivalent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_cache.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scenes/scenes.h"
#include "temp_dir.h"

namespace engine {
namespace {

using Source = NavMeshCache::Source;

// A floor with a wall across it; the wall's x offset changes the geometry.
void BuildRoom(Engine& engine, float wallX = 0.0f)
{
    // The floor is 0.2 thick and centred at -0.1, so its top is at y = 0. The wall is 12 long on a
    // floor of 20, which leaves 4 m free at each end to walk around it.
    Object* floor = engine.CreateObject("Floor");
    floor->transform().SetPosition({0, -0.1f, 0});
    auto* f = floor->AddComponent<BoxCollider>();
    f->size = {20, 0.2f, 20};
    f->navigation = NavigationRole::Walkable;
    Object* wall = engine.CreateObject("Wall");
    wall->transform().SetPosition({wallX, 1, 0});
    auto* w = wall->AddComponent<BoxCollider>();
    w->size = {0.6f, 2, 12};
    w->navigation = NavigationRole::Obstacle;
}

// By default the content folder names one that should not exist, so a mesh can come only from
// memory, the data folder or a bake.
EngineOptions InFolders(const std::filesystem::path& data, const std::filesystem::path& content = "no-content")
{
    EngineOptions o;
    o.dataDir = data;
    o.contentDir = content;
    return o;
}

std::vector<glm::vec3> Across(const Navigation& navigation)
{
    std::vector<glm::vec3> corners;
    navigation.mesh().FindPath({-8, 0, 0}, {8, 0, 0}, corners);
    return corners;
}

class NavMeshCacheTest : public ::testing::Test {
protected:
    // The memory copy is shared by the whole process, so it is dropped before and after each test
    // to keep results from crossing over.
    void SetUp() override { NavMeshCache::ForgetThisRun(); }
    void TearDown() override { NavMeshCache::ForgetThisRun(); }

    // Bakes the room in a first run and returns its path across the wall.
    std::vector<glm::vec3> FirstRun(float wallX = 0.0f)
    {
        Engine engine(InFolders(data.path()));
        BuildRoom(engine, wallX);
        Navigation& navigation = engine.Get<Navigation>();
        EXPECT_TRUE(navigation.BuildFromScene());
        // Source::None means no cache supplied the mesh, so it was baked here.
        EXPECT_EQ(navigation.lastSource(), Source::None) << "baked";
        key = navigation.lastKey();
        return Across(navigation);
    }
    // Meaningful only after FirstRun, which sets the key that names the file.
    std::filesystem::path CacheFile() const { return data.path() / "navigation" / NavMeshCache::FileName(key); }

    testing_support::TempDir data;
    std::uint64_t key = 0;
};

TEST_F(NavMeshCacheTest, ALaterStartLoadsTheBakeFromTheDataFolder)
{
    const std::vector<glm::vec3> baked = FirstRun();
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    // Without this the memory copy would answer first and the file would not be read.
    NavMeshCache::ForgetThisRun();

    Engine engine(InFolders(data.path()));
    BuildRoom(engine);
    Navigation& navigation = engine.Get<Navigation>();
    ASSERT_TRUE(navigation.BuildFromScene());
    EXPECT_EQ(navigation.lastSource(), Source::DataFolder);
    // Corners are compared exactly, so the loaded mesh must give the same path to the last bit.
    EXPECT_EQ(Across(navigation), baked);
}

TEST_F(NavMeshCacheTest, TheSameRunLoadsItFromMemory)
{
    FirstRun();
    // With the file gone, memory is the only place left that can supply the mesh.
    std::filesystem::remove(CacheFile());
    Engine engine(InFolders(data.path()));
    BuildRoom(engine);
    ASSERT_TRUE(engine.Get<Navigation>().BuildFromScene());
    EXPECT_EQ(engine.Get<Navigation>().lastSource(), Source::Memory);
}

TEST_F(NavMeshCacheTest, ChangedGeometryIsBakedAfresh)
{
    const std::vector<glm::vec3> before = FirstRun();
    const std::uint64_t firstKey = key;
    // Memory still holds the first room here, so a key that ignored the wall's position would
    // return the old mesh and fail the source check inside FirstRun.
    const std::vector<glm::vec3> after = FirstRun(3.0f);
    EXPECT_NE(key, firstKey);
    EXPECT_NE(after, before);
}

// A damaged cache file is ignored: the mesh is baked again and the file rewritten.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
    // Lets the test framework print the case name where it would otherwise dump the raw bytes of
    // the struct.
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class DamagedCacheFile : public NavMeshCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCacheFile, IsBakedOverAndRewritten)
{
    const std::vector<glm::vec3> baked = FirstRun();
    NavMeshCache::ForgetThisRun();
    GetParam().apply(CacheFile());

    Engine engine(InFolders(data.path()));
    BuildRoom(engine);
    Navigation& navigation = engine.Get<Navigation>();
    ASSERT_TRUE(navigation.BuildFromScene());
    EXPECT_EQ(navigation.lastSource(), Source::None);
    EXPECT_EQ(Across(navigation), baked);
    // The new bake has just refilled memory, so it is dropped again. Find then has only the data
    // folder to read from and succeeds only if the file was written anew.
    NavMeshCache::ForgetThisRun();
    EXPECT_TRUE(NavMeshCache({}, data.path()).Find(key).has_value()) << "rewritten whole";
}

void Truncate(const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }
void FlipAByte(const std::filesystem::path& file)
{
    // Opening for input as well as output keeps the contents; output alone would truncate the
    // file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Ten bytes from the end, the write changes neither the length nor the beginning of the file,
    // so checking those alone would not notice it.
    f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) - 10));
    f.put('\x5a');
}
void Empty(const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc); }
void NotAMesh(const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "{\"json\": true}"; }

INSTANTIATE_TEST_SUITE_P(Files, DamagedCacheFile,
                         ::testing::Values(Damage{"Truncated", Truncate}, Damage{"OneByteChanged", FlipAByte},
                                           Damage{"Empty", Empty}, Damage{"NotAMesh", NotAMesh}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(NavMeshCacheTest, AFileOfAnotherKeyIsNotUsed)
{
    FirstRun();
    // The path is taken now because the next FirstRun overwrites the key it is built from.
    const std::filesystem::path first = CacheFile();
    FirstRun(3.0f);
    NavMeshCache::ForgetThisRun();
    // The second room's file put where the first's should be.
    std::filesystem::copy_file(CacheFile(), first, std::filesystem::copy_options::overwrite_existing);
    // The file is whole and has the expected name but holds another room, so the loader has to
    // compare the key stored with the data, not just the name.
    Engine engine(InFolders(data.path()));
    BuildRoom(engine);
    ASSERT_TRUE(engine.Get<Navigation>().BuildFromScene());
    EXPECT_EQ(engine.Get<Navigation>().lastSource(), Source::None);
}

TEST_F(NavMeshCacheTest, AnUnwritableDataFolderStillBakes)
{
    const std::filesystem::path file = data.path() / "not-a-folder";
    // A regular file stands where the folder should be, so no subfolder can be created below it
    // and saving must fail without failing the build.
    std::ofstream(file) << "x";
    Engine engine(InFolders(file));
    BuildRoom(engine);
    EXPECT_TRUE(engine.Get<Navigation>().BuildFromScene());
    EXPECT_TRUE(engine.Get<Navigation>().mesh().IsBuilt());
}

// The hub's mesh ships with the content, so a first start on a fresh data
// folder loads it. When this fails the game scene's floor or obstacles
// changed: start the game once (a headless run is enough) and move the new
// file from the data folder's navigation/ to content/navigation/, in place
// of the old one.
TEST_F(NavMeshCacheTest, TheGameSceneMeshShipsWithTheContent)
{
    Engine engine(InFolders(data.path(), CONCOURSE_CONTENT_DIR));
    // Loading the scene has to build the mesh itself, since nothing here calls BuildFromScene.
    // Memory was dropped in SetUp and the data folder is new, so only the content folder can
    // supply a cached mesh.
    engine.Get<Scenes>().Load(1);
    Navigation& navigation = engine.Get<Navigation>();
    EXPECT_EQ(navigation.lastSource(), Source::Content)
        << "content/navigation/ has no " << NavMeshCache::FileName(navigation.lastKey());
    EXPECT_TRUE(navigation.mesh().IsBuilt());
}

}  // namespace
}  // namespace engine
