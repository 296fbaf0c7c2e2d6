// The content as a player reads it: every picture it names is a sprite with
// a glyph, and no text it shows is an asset key ("icon.shop", "sign.hall").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

using nlohmann::json;

const std::filesystem::path kContent = CONCOURSE_CONTENT_DIR;

json Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return json::parse(in);
}

// Calls `visit` with every object member named `key` in every content file.
template <class Visit>
void EachMember(const std::string& key, Visit visit)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = std::filesystem::relative(entry.path(), kContent).string();
        std::function<void(const json&)> walk = [&](const json& j) {
            if (j.is_object()) {
                if (auto it = j.find(key); it != j.end() && it->is_string()) visit(file, it->get<std::string>());
                for (const auto& [k, v] : j.items()) walk(v);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v);
            }
        };
        walk(Read(entry.path()));
    }
}

bool LooksLikeKey(const std::string& text) { return std::regex_match(text, std::regex("[a-z][A-Za-z]*(\\.[A-Za-z]+)+")); }

TEST(ContentLook, EveryNamedPictureIsASpriteWithAGlyph)
{
    std::set<std::string> sprites;
    for (const json& s : Read(kContent / "data/sprites.json")) {
        EXPECT_FALSE(s.value("glyph", "").empty()) << s["name"];
        sprites.insert(s["name"].get<std::string>());
    }
    int named = 0;
    for (const char* key : {"sprite", "icon"})
        EachMember(key, [&](const std::string& file, const std::string& name) {
            ++named;
            EXPECT_TRUE(sprites.count(name)) << file << " names " << name;
        });
    EXPECT_GT(named, 10);
}

TEST(ContentLook, NoShownTextIsAnAssetKey)
{
    int texts = 0;
    EachMember("text", [&](const std::string& file, const std::string& text) {
        ++texts;
        EXPECT_FALSE(LooksLikeKey(text)) << file << " shows " << text;
    });
    EXPECT_GT(texts, 10);
}

}  // namespace
