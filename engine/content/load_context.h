#pragma once
// What a content load carries while it reads fields: where it is (for error
// messages) and the references it resolves once every object exists.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Transform;

struct ContentError {
    std::string file;
    std::string object;
    std::string field;
    std::string message;
    std::string Describe() const;
};

struct LoadContext {
    std::string file;
    std::string object;
    std::string field;
    // References are written as paths relative to the root of the file being
    // loaded: the scene (first name is a root object) or a template's root.
    std::vector<Transform*> sceneRoots;
    Transform* templateRoot = nullptr;
    std::vector<std::function<void()>> fixups;
    std::vector<ContentError> errors;
    // Checks that run once the whole build exists, nested templates included,
    // so they may look objects up by scene path. Set by the object builder;
    // a check reports into the list it is given.
    std::vector<std::function<void(std::vector<ContentError>&)>>* lateChecks = nullptr;

    void Error(std::string message) { errors.push_back({file, object, field, std::move(message)}); }
    Transform* ResolvePath(const std::string& path) const;
};

}  // namespace engine
