/*
 * Ties C++ members to JSON by type. FieldCodec chooses the conversion at compile time, and
 * FieldTable wraps each member pointer in a FieldDescriptor that works on an untyped owner, so
 * ReadFields and WriteFields need not know the class. Bad values are recorded in the LoadContext
 * instead of thrown, which lets reading go on to the next field. References are only queued while
 * reading and are resolved later through the context's fixups.
 */
#pragma once
// How scene-set fields are read from content and written back out (for
// reports and debug views). A codec exists for numbers, strings, vectors,
// enums with a name table, lists, records with their own field table,
// references to objects, transforms and components by path, assets by name
// and templates by file.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/load_context.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

using Json = nlohmann::json;

// Left undefined, so listing a member whose type has no codec fails to compile. Enable is the slot
// through which the enable_if specialisations below cover whole families of types.
template <class T, class Enable = void>
struct FieldCodec;

// Enumerations list their names once: template<> struct EnumNames<Kind> { static constexpr std::array names{...}; }
template <class E>
struct EnumNames;

// A value without a name gives "?" instead of reading past the table. Negative values become very
// large as size_t and end up there too.
template <class E>
std::string_view EnumName(E value)
{
    const auto& names = EnumNames<E>::names;
    const auto i = static_cast<size_t>(value);
    return i < names.size() ? std::string_view(names[i]) : std::string_view("?");
}

template <class C>
class FieldTable;

// A type-erased field. Both functions cast owner back to the class whose table made them, without
// a check, so passing any other type is undefined behaviour.
struct FieldDescriptor {
    std::string name;
    std::function<void(void* owner, const Json&, LoadContext&)> read;
    std::function<Json(const void* owner)> write;
};

template <class C>
class FieldTable {
public:
    // Members of a base class may be listed too.
    template <class T, class B>
        requires std::is_base_of_v<B, C>
    FieldTable& operator()(const char* name, T B::*member)
    {
        fields.push_back({name,
                          [member](void* owner, const Json& j, LoadContext& ctx) {
                              // The pointer is cast to C first because that is what owner points
                              // to; only then can the compiler find B, which may lie at a
                              // different offset inside C.
                              FieldCodec<T>::Read(j, static_cast<B&>(*static_cast<C*>(owner)).*member, ctx);
                          },
                          [member](const void* owner) {
                              return FieldCodec<T>::Write(static_cast<const B&>(*static_cast<const C*>(owner)).*member);
                          }});
        return *this;
    }
    std::vector<FieldDescriptor> fields;
};

template <class C>
concept HasFieldTable = requires(FieldTable<C>& t) { C::DeclareFields(t); };

// Built on first use and kept for the rest of the run, so callers such as ComponentRegistrar may
// hold on to its address.
template <class C>
const std::vector<FieldDescriptor>& FieldsOf()
{
    static const std::vector<FieldDescriptor> fields = [] {
        FieldTable<C> table;
        // A class without DeclareFields gets an empty table, so any field given for it is reported
        // as unknown.
        if constexpr (HasFieldTable<C>) C::DeclareFields(table);
        return table.fields;
    }();
    return fields;
}

// Reads the members of `j` into `owner` by its field table; unknown members are errors.
void ReadFields(const std::vector<FieldDescriptor>& fields, void* owner, const Json& j, LoadContext& ctx,
                std::initializer_list<std::string_view> reserved = {});
Json WriteFields(const std::vector<FieldDescriptor>& fields, const void* owner);

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext& ctx)
    {
        // Strictly a JSON boolean: 0, 1 and "true" are errors and leave out as it was.
        if (j.is_boolean()) out = j.get<bool>();
        else ctx.Error("expected true or false");
    }
    static Json Write(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx)
    {
        // A float with no fractional part counts as whole: 3.0 is taken as 3, 3.5 is an error.
        if (!j.is_number_integer() && !(j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())) {
            ctx.Error("expected a whole number");
            return;
        }
        const double v = j.get<double>();
        // Tested before the narrowing cast: 300 for an 8-bit unsigned field is reported, where the
        // cast alone would store 300 - 256 = 44.
        if (v < static_cast<double>(std::numeric_limits<T>::min()) || v > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Error("number out of range");
            return;
        }
        out = static_cast<T>(j.get<long long>());
    }
    static Json Write(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx)
    {
        if (!j.is_number() || !std::isfinite(j.get<double>())) {
            ctx.Error("expected a finite number");
            return;
        }
        out = static_cast<T>(j.get<double>());
    }
    static Json Write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx)
    {
        if (j.is_string()) out = j.get<std::string>();
        else ctx.Error("expected text");
    }
    static Json Write(const std::string& v) { return v; }
};

// Shared by the vector codecs. When it fails, out may already hold the entries before the bad one,
// which is why callers read into a local array and copy it only on true.
template <int N>
struct FloatArrayCodec {
    static bool Read(const Json& j, float (&out)[N], LoadContext& ctx)
    {
        if (!j.is_array() || j.size() != N) {
            ctx.Error("expected a list of " + std::to_string(N) + " numbers");
            return false;
        }
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
                ctx.Error("expected a list of " + std::to_string(N) + " finite numbers");
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static void Read(const Json& j, glm::vec2& out, LoadContext& ctx)
    {
        float v[2];
        if (FloatArrayCodec<2>::Read(j, v, ctx)) out = {v[0], v[1]};
    }
    static Json Write(const glm::vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<glm::vec3> {
    static void Read(const Json& j, glm::vec3& out, LoadContext& ctx)
    {
        float v[3];
        if (FloatArrayCodec<3>::Read(j, v, ctx)) out = {v[0], v[1], v[2]};
    }
    static Json Write(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<glm::vec4> {
    static void Read(const Json& j, glm::vec4& out, LoadContext& ctx)
    {
        float v[4];
        if (FloatArrayCodec<4>::Read(j, v, ctx)) out = {v[0], v[1], v[2], v[3]};
    }
    static Json Write(const glm::vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};

// Rotations are written as Euler degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Read(const Json& j, glm::quat& out, LoadContext& ctx)
    {
        glm::vec3 euler{0.0f};
        // The vec3 codec returns nothing, so an unchanged error count is the sign of success.
        // Without this test a bad value would overwrite the rotation with the one for zero angles.
        const size_t before = ctx.errors.size();
        FieldCodec<glm::vec3>::Read(j, euler, ctx);
        if (ctx.errors.size() == before) out = QuatFromEuler(euler);
    }
    // Different Euler triples can describe the same rotation, so the angles written may differ
    // from those that were read.
    static Json Write(const glm::quat& q) { return FieldCodec<glm::vec3>::Write(EulerFromQuat(q)); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext& ctx)
    {
        const auto& names = EnumNames<E>::names;
        if (j.is_string()) {
            const std::string& name = j.get_ref<const std::string&>();
            for (size_t i = 0; i < names.size(); ++i)
                if (name == names[i]) {
                    // The index in the name table becomes the enum value, so this codec suits
                    // enums that count up from 0 without gaps.
                    out = static_cast<E>(i);
                    return;
                }
            ctx.Error("unknown value \"" + name + "\"");
        } else if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<size_t>() < names.size()) {
            // Numbers are taken as well, but only those that have a name: with three names, 0 to
            // 2.
            out = static_cast<E>(j.get<int>());
        } else {
            ctx.Error("expected one of the value names");
        }
    }
    static Json Write(E v) { return std::string(EnumName(v)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx)
    {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return;
        }
        // The list replaces what was there, defaults included. Input that is not a list returns
        // earlier and leaves the old entries.
        out.clear();
        // Needed for more than speed: the Ref codec keeps the address of each element until the
        // fixups run. Growing the vector in the loop would move the elements and leave those
        // addresses dangling.
        out.reserve(j.size());
        const std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            // Adds the index to the name used in errors. For a list of records ReadFields appends
            // its own part, giving "waves[2].count".
            ctx.field = field + "[" + std::to_string(i) + "]";
            out.emplace_back();
            FieldCodec<T>::Read(j[i], out.back(), ctx);
        }
        ctx.field = field;
    }
    static Json Write(const std::vector<T>& v)
    {
        Json out = Json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::Write(item));
        return out;
    }
};

// Plain records with their own field table.
template <class R>
struct FieldCodec<R, std::enable_if_t<HasFieldTable<R> && !std::is_base_of_v<Component, R>>> {
    static void Read(const Json& j, R& out, LoadContext& ctx)
    {
        if (!j.is_object()) {
            ctx.Error("expected an object of fields");
            return;
        }
        // Reads into the existing record, so members missing from j keep their defaults.
        ReadFields(FieldsOf<R>(), &out, j, ctx);
    }
    static Json Write(const R& v) { return WriteFields(FieldsOf<R>(), &v); }
};

// References by path, resolved after every object of the file exists.
template <class T>
T* ResolveTarget(Transform& t)
{
    // Transform and Object come straight from t. Any other T is looked up on the object, and a
    // null result is turned into an error by the Ref codec.
    if constexpr (std::is_same_v<T, Transform>) return &t;
    else if constexpr (std::is_same_v<T, Object>) return &t.object();
    else return t.object().template GetComponent<T>();
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx)
    {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected a path to an object");
            return;
        }
        const std::string path = j.get<std::string>();
        // The fixup writes through this address later, so the owner must neither move nor be
        // destroyed before then.
        Ref<T>* target = &out;
        // The error location is copied now because ctx.object and ctx.field will have moved on
        // when the fixup runs. The context itself is captured by reference and must stay alive, at
        // the same address, until then.
        ctx.fixups.push_back([path, target, &ctx, where = ContentError{ctx.file, ctx.object, ctx.field, {}}] {
            Transform* t = ctx.ResolvePath(path);
            T* resolved = t ? ResolveTarget<T>(*t) : nullptr;
            if (!resolved) {
                ContentError e = where;
                // t tells the two failures apart: the path led nowhere, or it led to an object
                // without the wanted component.
                e.message = t ? "\"" + path + "\" has no component of the expected type"
                              : "no object at \"" + path + "\"";
                ctx.errors.push_back(e);
                return;
            }
            target->Reset(resolved);
        });
    }
    static Json Write(const Ref<T>& v)
    {
        if (!v) return nullptr;
        // Writes the path of the object, so a component reference does not say which component it
        // meant; the field's type supplies that on reading. The dynamic_cast lets T be a
        // polymorphic interface that does not itself derive from Component.
        if constexpr (std::is_same_v<T, Transform>) return v->object().path();
        else if constexpr (std::is_same_v<T, Object>) return v->path();
        else return dynamic_cast<const Component*>(v.get())->object().path();
    }
};

}  // namespace engine
