/*
 * Holds the parts of JSON loading and saving that need no record type: a recursive search for
 * non-finite numbers, the messages for failures, and setters that update a tree node in place.
 */
#include "engine/storage/json_file.h"

#include <cmath>
#include <iostream>

namespace engine::json_file_detail {

template <class J>
bool AllFiniteIn(const J& j)
{
    if (j.is_number_float()) return std::isfinite(j.template get<double>());
    // Integers, text, booleans and null cannot be non-finite, so only arrays and objects are
    // searched further.
    if (!j.is_structured()) return true;
    for (const auto& child : j)
        if (!AllFiniteIn(child)) return false;
    return true;
}

bool AllFinite(const nlohmann::json& j) { return AllFiniteIn(j); }
bool AllFinite(const nlohmann::ordered_json& j) { return AllFiniteIn(j); }

void ReportFailure(DataFiles& files, std::string_view name, std::string_view reason)
{
    // The bad copy is made first because the message gives its name; without a copy that part is
    // left out.
    const auto kept = files.KeepAsBad(name);
    std::cerr << "json: cannot load '" << name << "' (" << reason << "); starting it fresh"
              << (kept ? ", the file is kept as '" + *kept + "'" : std::string()) << '\n';
}

void ReportNotSaved(std::string_view name)
{
    std::cerr << "json: not saving '" << name << "': it holds a non-finite number\n";
}

void ThrowWrongType(const nlohmann::json& j, const std::string& problem)
{
    // LoadJson catches this through its base class, json::exception.
    throw nlohmann::json::type_error::create(302, problem, &j);
}

}  // namespace engine::json_file_detail

namespace engine {

// Each assigns only when the node holds something else, and a text in place,
// so an unchanged or same-sized value allocates nothing.
void StoreValue(nlohmann::ordered_json& node, bool value)
{
    if (!node.is_boolean() || node.get<bool>() != value) node = value;
}

void StoreValue(nlohmann::ordered_json& node, long long value)
{
    // The kind is tested first: a node holding 3.0 is replaced by the integer 3 although the
    // numbers are equal.
    if (!node.is_number_integer() || node.get<long long>() != value) node = value;
}

void StoreValue(nlohmann::ordered_json& node, const std::string& value)
{
    if (node.is_string())
        node.get_ref<std::string&>() = value;
    else
        node = value;
}

}  // namespace engine
