#pragma once
// Content files under the content folder: parsed JSON cached by path, data
// assets looked up by name, and templates (object sub-trees) instantiated
// at run time.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <unordered_map>

#include "engine/content/field_codec.h"
#include "engine/core/engine.h"
#include "engine/core/service.h"

namespace engine {

class ContentLoadError : public std::runtime_error {
public:
    explicit ContentLoadError(std::vector<ContentError> errors);
    const std::vector<ContentError>& errors() const { return errors_; }

private:
    std::vector<ContentError> errors_;
};

// A template: a content file holding one object sub-tree.
struct Template {
    std::string file;
    bool valid() const { return !file.empty(); }
};

// Data assets declare the file that lists them and their name member:
//   static constexpr const char* kAssetFile = "data/items.json";
//   const std::string& AssetName() const;
template <class A>
concept DataAsset = requires(const A& a) {
    { A::kAssetFile } -> std::convertible_to<const char*>;
    { a.AssetName() } -> std::convertible_to<std::string>;
};

class Content : public Service {
public:
    explicit Content(Engine& engine);

    const std::filesystem::path& root() const { return root_; }
    // Why `file` names no content file ("" when it does): content paths are
    // relative and stay inside the content folder.
    std::string PathProblem(const std::string& file) const;
    bool Exists(const std::string& file) const;
    // Parsed JSON of a content file; throws ContentLoadError naming the file.
    const Json& File(const std::string& file);

    // Every asset of a kind, in file order; loaded once.
    template <DataAsset A>
    const std::vector<std::unique_ptr<A>>& Assets();
    template <DataAsset A>
    const A* Asset(const std::string& name);

    // Builds a template's objects under `parent` (or at the root), then wakes
    // and enables them when active. Returns the root object.
    Object* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    Object* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

private:
    struct AssetTable {
        std::shared_ptr<void> items;
    };

    std::filesystem::path root_;
    std::unordered_map<std::string, Json> files_;
    std::unordered_map<std::type_index, AssetTable> assets_;
};

template <DataAsset A>
const std::vector<std::unique_ptr<A>>& Content::Assets()
{
    using List = std::vector<std::unique_ptr<A>>;
    auto& table = assets_[typeid(A)];
    if (!table.items) {
        auto list = std::make_shared<List>();
        const Json& j = File(A::kAssetFile);
        LoadContext ctx;
        ctx.file = A::kAssetFile;
        if (!j.is_array()) ctx.Error("expected a list of entries");
        else {
            // Lookups by name take the first entry; a second one would never be seen.
            std::unordered_set<std::string> names;
            for (size_t i = 0; i < j.size(); ++i) {
                ctx.object = "[" + std::to_string(i) + "]";
                auto item = std::make_unique<A>();
                FieldCodec<A>::Read(j[i], *item, ctx);
                if (!names.insert(std::string(item->AssetName())).second)
                    ctx.Error("a second entry named \"" + std::string(item->AssetName()) + "\"");
                list->push_back(std::move(item));
            }
        }
        if (!ctx.errors.empty()) throw ContentLoadError(ctx.errors);
        table.items = list;
    }
    return *std::static_pointer_cast<List>(table.items);
}

template <DataAsset A>
const A* Content::Asset(const std::string& name)
{
    for (const auto& a : Assets<A>())
        if (a->AssetName() == name) return a.get();
    return nullptr;
}

template <>
struct FieldCodec<Template> {
    static void Read(const Json& j, Template& out, LoadContext& ctx);
    static Json Write(const Template& t) { return t.file; }
};

// Asset references by name; a name that is not in the asset file is an error.
template <DataAsset A>
struct FieldCodec<const A*> {
    static void Read(const Json& j, const A*& out, LoadContext& ctx)
    {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected the name of an entry of " + std::string(A::kAssetFile));
            return;
        }
        out = Engine::Current().Get<Content>().Asset<A>(j.get<std::string>());
        if (!out) ctx.Error("no entry \"" + j.get<std::string>() + "\" in " + A::kAssetFile);
    }
    static Json Write(const A* a) { return a ? Json(a->AssetName()) : Json(nullptr); }
};

}  // namespace engine

