#pragma once
// Loading and saving the game's JSON save files through DataFiles.
//
// A record type provides from_json / to_json found by argument-dependent
// lookup, next to the type, and reads its members with ReadMember:
//
//     void from_json(const nlohmann::json& j, Wallet& w)
//     {
//         engine::ReadMember(j, "coins", w.coins);
//         engine::ReadMember(j, "history", w.history);
//     }
//
// Rules:
//   - a missing member keeps the field's default; unknown members are ignored;
//   - a member of the wrong type (text for a number, a fraction or an
//     out-of-range number for an int, a number past a float's range for a
//     float, a number for a bool, a record that is not a JSON object) throws
//     nlohmann::json::type_error; elements inside containers follow
//     nlohmann's own, looser conversions;
//   - the parser refuses NaN and Infinity, and numbers too large for a
//     double, so a loaded tree only holds finite numbers;
//   - StoreMember is ReadMember's twin for a record saved again and again
//     (a count that moves every few frames): it sets a member of a tree kept
//     between saves, reusing the node there, so a save of a record of the
//     same shape allocates nothing. A record type used inside a stored list
//     provides StoreValue(ordered_json&, const Record&) next to its from_json;
//   - LoadJson turns malformed text, non-finite numbers and any such error
//     into LoadStatus::Failed: `out` is left default-constructed, the file is
//     kept beside as <name>.bad (or .bad.2, ...), one line goes to stderr, and the game
//     starts that state fresh.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/data_files.h"

namespace engine {

enum class LoadStatus { Missing, Loaded, Failed };

namespace json_file_detail {

// True when every number in the tree is finite.
bool AllFinite(const nlohmann::json& j);
bool AllFinite(const nlohmann::ordered_json& j);
void ReportFailure(DataFiles& files, std::string_view name, std::string_view reason);

void ReportNotSaved(std::string_view name);
[[noreturn]] void ThrowWrongType(const nlohmann::json& j, const std::string& problem);

inline void ThrowWrongMember(const nlohmann::json& j, const char* name, const char* expected)
{
    ThrowWrongType(j, std::string("'") + name + "' must be " + expected);
}

template <class T>
void CheckType(const nlohmann::json& value, const char* name)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) ThrowWrongMember(value, name, "a boolean");
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) ThrowWrongMember(value, name, "an integer");
        const bool fits = value.is_number_unsigned()
                              ? value.get<unsigned long long>() <= static_cast<unsigned long long>(
                                                                       std::numeric_limits<T>::max())
                              : std::in_range<T>(value.get<long long>());
        if (!fits) ThrowWrongMember(value, name, "an integer in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) ThrowWrongMember(value, name, "a number");
        // Converting a double past the type's range is undefined.
        if (std::fabs(value.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
            ThrowWrongMember(value, name, "a number in range");
    }
}

}  // namespace json_file_detail

// Reads j[name] into field when present. Throws nlohmann::json::type_error
// when j is not an object or the member has the wrong type.
template <class T>
void ReadMember(const nlohmann::json& j, const char* name, T& field)
{
    if (!j.is_object()) json_file_detail::ThrowWrongType(j, std::string("a record holding '") + name + "' must be an object");
    const auto it = j.find(name);
    if (it == j.end()) return;
    json_file_detail::CheckType<T>(*it, name);
    it->get_to(field);
}

void StoreValue(nlohmann::ordered_json& node, bool value);
void StoreValue(nlohmann::ordered_json& node, long long value);
inline void StoreValue(nlohmann::ordered_json& node, int value) { StoreValue(node, static_cast<long long>(value)); }
void StoreValue(nlohmann::ordered_json& node, const std::string& value);

template <class T>
void StoreValue(nlohmann::ordered_json& node, const std::vector<T>& values)
{
    if (!node.is_array()) node = nlohmann::ordered_json::array();
    auto& elements = node.get_ref<nlohmann::ordered_json::array_t&>();
    elements.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) StoreValue(elements[i], values[i]);
}

// Sets j[name], adding it after the members there when it is new.
template <class T>
void StoreMember(nlohmann::ordered_json& j, const char* name, const T& value)
{
    if (!j.is_object()) j = nlohmann::ordered_json::object();
    const auto it = j.find(name);
    StoreValue(it != j.end() ? *it : j[name], value);
}

template <class T>
LoadStatus LoadJson(DataFiles& files, std::string_view name, T& out)
{
    out = T{};
    const auto text = files.Read(name);
    if (!text) return LoadStatus::Missing;
    try {
        T loaded = nlohmann::json::parse(*text).template get<T>();
        out = std::move(loaded);
        return LoadStatus::Loaded;
    } catch (const nlohmann::json::exception& e) {
        json_file_detail::ReportFailure(files, name, e.what());
        return LoadStatus::Failed;
    }
}

// Writes value as indented JSON. A value holding a non-finite number is not
// written (JSON has no spelling for it) and false is returned.
template <class T>
bool SaveJson(DataFiles& files, std::string_view name, const T& value)
{
    const nlohmann::json j = value;
    if (!json_file_detail::AllFinite(j)) {
        json_file_detail::ReportNotSaved(name);
        return false;
    }
    return files.Write(name, j.dump(2) + "\n");
}

// The same for a tree that keeps its members in the order they were added,
// for files whose layout lists them in a fixed order.
inline bool SaveJsonInOrder(DataFiles& files, std::string_view name, const nlohmann::ordered_json& j)
{
    if (!json_file_detail::AllFinite(j)) {
        json_file_detail::ReportNotSaved(name);
        return false;
    }
    return files.Write(name, j.dump(4) + "\n");
}

}  // namespace engine
