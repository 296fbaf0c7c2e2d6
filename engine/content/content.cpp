#include "engine/content/content.h"

#include <fstream>
#include <sstream>

#include "engine/content/object_builder.h"

namespace engine {

namespace {

std::string JoinErrors(const std::vector<ContentError>& errors)
{
    std::string text;
    for (const ContentError& e : errors) text += (text.empty() ? "" : "\n") + e.Describe();
    return text;
}

}  // namespace

std::string ContentError::Describe() const
{
    std::string where = file;
    if (!object.empty()) where += ": " + object;
    if (!field.empty()) where += ": " + field;
    return where + ": " + message;
}

Transform* LoadContext::ResolvePath(const std::string& path) const
{
    if (templateRoot) return templateRoot->Find(path);
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (Transform* root : sceneRoots) {
        if (root->object().name() != first) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->Find(std::string_view(path).substr(slash + 1))) return t;
    }
    return nullptr;
}

void ReadFields(const std::vector<FieldDescriptor>& fields, void* owner, const Json& j, LoadContext& ctx,
                std::initializer_list<std::string_view> reserved)
{
    const std::string prefix = ctx.field;
    for (const auto& [key, value] : j.items()) {
        bool isReserved = false;
        for (std::string_view r : reserved) isReserved = isReserved || key == r;
        if (isReserved) continue;
        ctx.field = prefix.empty() ? key : prefix + "." + key;
        const FieldDescriptor* field = nullptr;
        for (const FieldDescriptor& f : fields)
            if (f.name == key) field = &f;
        if (!field) {
            ctx.Error("unknown field");
            continue;
        }
        field->read(owner, value, ctx);
    }
    ctx.field = prefix;
}

Json WriteFields(const std::vector<FieldDescriptor>& fields, const void* owner)
{
    Json out = Json::object();
    for (const FieldDescriptor& f : fields) out[f.name] = f.write(owner);
    return out;
}

ContentLoadError::ContentLoadError(std::vector<ContentError> errors)
    : std::runtime_error(JoinErrors(errors)), errors_(std::move(errors))
{
}

Content::Content(Engine& engine) : Service(engine), root_(engine.options().contentDir) {}

bool Content::Exists(const std::string& file) const
{
    if (file.find("..") != std::string::npos) return false;
    return std::filesystem::is_regular_file(root_ / file);
}

const Json& Content::File(const std::string& file)
{
    if (const auto it = files_.find(file); it != files_.end()) return it->second;
    if (!Exists(file)) throw ContentLoadError({{file, {}, {}, "file not found under " + root_.string()}});
    std::ifstream in(root_ / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json parsed = Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) throw ContentLoadError({{file, {}, {}, "not valid JSON"}});
    return files_.emplace(file, std::move(parsed)).first->second;
}

Object* Content::Instantiate(const Template& tmpl, Transform* parent)
{
    ObjectBuilder builder(engine(), *this);
    Object* root = builder.BuildTemplate(tmpl.file, parent);
    engine().Awaken(builder.created());
    return root;
}

Object* Content::Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent)
{
    ObjectBuilder builder(engine(), *this);
    Object* root = builder.BuildTemplate(tmpl.file, nullptr);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    if (parent) root->transform().SetParent(parent, true);
    engine().Awaken(builder.created());
    return root;
}

void FieldCodec<Template>::Read(const Json& j, Template& out, LoadContext& ctx)
{
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) {
        ctx.Error("expected a template file");
        return;
    }
    out.file = j.get<std::string>();
    if (!Engine::Current().Get<Content>().Exists(out.file)) ctx.Error("no template file \"" + out.file + "\"");
}

}  // namespace engine
