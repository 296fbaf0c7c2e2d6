/*
 * Checks content paths, caches parsed files, moves values between JSON and object fields, and
 * instantiates templates. Mistakes in field values collect in the LoadContext, so one pass can
 * report several, while a file that cannot be used throws ContentLoadError at once. Instantiate
 * builds the whole sub-tree first and awakens its objects together afterwards.
 */
#include "engine/content/content.h"

#include "engine/content/json_text.h"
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

// Empty parts are left out, so an error with a file and field but no object reads "a.json: speed:
// unknown field".
std::string ContentError::Describe() const
{
    std::string where = file;
    if (!object.empty()) where += ": " + object;
    if (!field.empty()) where += ": " + field;
    return where + ": " + message;
}

// In a template the path is looked up from the template root. In a scene the first segment picks a
// root by name: "A/B/C" looks for "B/C" under a root named A.
Transform* LoadContext::ResolvePath(const std::string& path) const
{
    if (templateRoot) return templateRoot->Find(path);
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (Transform* root : sceneRoots) {
        if (root->object().name() != first) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so a miss here moves on to the next root instead of giving up.
        if (Transform* t = root->Find(std::string_view(path).substr(slash + 1))) return t;
    }
    return nullptr;
}

// The owner must be of the type the descriptors were made for, since it arrives as a bare pointer.
// Fields that j does not mention keep their current values.
void ReadFields(const std::vector<FieldDescriptor>& fields, void* owner, const Json& j, LoadContext& ctx,
                std::initializer_list<std::string_view> reserved)
{
    // Nested records extend the outer name, giving errors such as "stats.speed". The context is
    // shared, so the prefix is put back at the end for the caller.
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

// The base class is initialised before errors_, so the message is joined before the vector is
// moved from.
ContentLoadError::ContentLoadError(std::vector<ContentError> errors)
    : std::runtime_error(JoinErrors(errors)), errors_(std::move(errors))
{
}

Content::Content(Engine& engine) : Service(engine), root_(engine.options().contentDir) {}

std::string Content::PathProblem(const std::string& file) const
{
    if (file.empty()) return "an empty path";
    if (file.find('\0') != std::string::npos) return "a path holding a NUL character";
    const std::filesystem::path path(file);
    if (path.has_root_path()) return "an absolute path (content paths are relative to the content folder)";
    // Compares whole path parts: "a..b.json" passes, while "x/../y.json" is refused even though it
    // would end up inside the folder.
    for (const std::filesystem::path& part : path)
        if (part == "..") return "a path leaving the content folder";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(root_ / path, ec);
    // Plain absence is left to the "file not found" message below; other lookup failures carry the
    // system's own text.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return "cannot be looked up: " + ec.message();
    if (!std::filesystem::exists(status)) return "file not found under " + root_.string();
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    return {};
}

bool Content::Exists(const std::string& file) const { return PathProblem(file).empty(); }

const Json& Content::File(const std::string& file)
{
    if (const auto it = files_.find(file); it != files_.end()) return it->second;
    if (std::string problem = PathProblem(file); !problem.empty()) throw ContentLoadError({{file, {}, {}, problem}});
    JsonText parsed = ReadJsonFile(root_ / file);
    if (!parsed.error.empty()) throw ContentLoadError({{file, {}, {}, parsed.error}});
    // References into an unordered_map survive rehashing, so results handed out earlier stay valid
    // as more files are cached. Failures are not cached, and the next call tries again.
    return files_.emplace(file, std::move(parsed.value)).first->second;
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
    // Built without a parent so that position and rotation are set first; waking comes last, when
    // the root is placed and attached.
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
    // Checking the path at load ties a bad file name to the field that holds it, before anything
    // tries to instantiate it.
    const std::string problem = Engine::Current().Get<Content>().PathProblem(out.file);
    if (!problem.empty()) ctx.Error("template file \"" + out.file + "\": " + problem);
}

}  // namespace engine
