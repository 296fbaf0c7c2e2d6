#pragma once
// An animator's parameter store: floats, bools and triggers set by name or
// by id (StringToHash of the name). Nothing plays clips yet, so the store is
// what logic and tests read. A parameter is made on its first set unless the
// content declares it; a set of the wrong kind is ignored.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorParameterKind { Float, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterKind> {
    static constexpr std::array names{"Float", "Bool", "Trigger"};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    float floatValue = 0.0f;
    bool boolValue = false;

    static void DeclareFields(FieldTable<AnimatorParameter>& f);
};

class Animator : public Component {
public:
    // Stable across runs and builds: FNV-1a of the name.
    static constexpr int StringToHash(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);

    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    // A set trigger stays set until reset (no state machine consumes it).
    bool GetTrigger(std::string_view name) const;
    // How often the trigger was set in this animator's life.
    int triggerCount(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    static void DeclareFields(FieldTable<Animator>& f);

protected:
    void Wake() override;

private:
    struct Value {
        AnimatorParameterKind kind;
        float number = 0.0f;
        bool flag = false;
        int count = 0;
    };
    Value* Slot(int id, AnimatorParameterKind kind);
    const Value* Find(std::string_view name) const;

    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<int, Value> values_;
};

}  // namespace engine
