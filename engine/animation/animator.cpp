/*
 * Stores animation parameters in one map keyed by the hash of their names. Wake fills it from the
 * declared parameters; setters reach it through Slot, which adds a missing entry, and getters
 * through Find, which does not. Both sides check the entry's kind, so a mismatched set changes
 * nothing and a mismatched get reads as zero or false.
 */
#include "engine/animation/animator.h"

#include "engine/content/component_registry.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void AnimatorParameter::DeclareFields(FieldTable<AnimatorParameter>& f)
{
    f("name", &AnimatorParameter::name);
    f("kind", &AnimatorParameter::kind);
    f("float", &AnimatorParameter::floatValue);
    f("bool", &AnimatorParameter::boolValue);
}

void Animator::DeclareFields(FieldTable<Animator>& f) { f("parameters", &Animator::parameters_); }

void Animator::Wake()
{
    // A declared parameter overwrites a value set before Wake, and of two with the same name the
    // last wins.
    for (const AnimatorParameter& p : parameters_)
        values_[StringToHash(p.name)] = {p.kind, p.floatValue, p.boolValue, 0};
}

Animator::Value* Animator::Slot(int id, AnimatorParameterKind kind)
{
    // try_emplace leaves an existing entry alone, so Value{kind} matters just for a new id; null
    // tells the caller that the kinds differ.
    auto [it, added] = values_.try_emplace(id, Value{kind});
    return it->second.kind == kind ? &it->second : nullptr;
}

const Animator::Value* Animator::Find(std::string_view name) const
{
    const auto it = values_.find(StringToHash(name));
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(int id, float value)
{
    if (Value* v = Slot(id, AnimatorParameterKind::Float)) v->number = value;
}

void Animator::SetBool(int id, bool value)
{
    if (Value* v = Slot(id, AnimatorParameterKind::Bool)) v->flag = value;
}

void Animator::SetTrigger(int id)
{
    if (Value* v = Slot(id, AnimatorParameterKind::Trigger)) {
        v->flag = true;
        // Counts repeated sets of a trigger already up: two sets without a reset give 2, and
        // ResetTrigger leaves the count alone.
        ++v->count;
    }
}

void Animator::ResetTrigger(std::string_view name)
{
    if (Value* v = Slot(StringToHash(name), AnimatorParameterKind::Trigger)) v->flag = false;
}

float Animator::GetFloat(std::string_view name) const
{
    const Value* v = Find(name);
    return v && v->kind == AnimatorParameterKind::Float ? v->number : 0.0f;
}

bool Animator::GetBool(std::string_view name) const
{
    const Value* v = Find(name);
    return v && v->kind == AnimatorParameterKind::Bool && v->flag;
}

bool Animator::GetTrigger(std::string_view name) const
{
    const Value* v = Find(name);
    return v && v->kind == AnimatorParameterKind::Trigger && v->flag;
}

int Animator::triggerCount(std::string_view name) const
{
    const Value* v = Find(name);
    return v && v->kind == AnimatorParameterKind::Trigger ? v->count : 0;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

}  // namespace engine
