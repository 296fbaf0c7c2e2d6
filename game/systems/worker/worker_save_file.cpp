/*
 * Converts the hire records to and from JSON and keeps them unique in memory. Loading fills a
 * WorkerSaveFile through the from_json overloads, which nlohmann::json finds by argument type;
 * saving builds an ordered document and writes it as one text. Put and AddPurchased both search
 * before they append, which is what keeps duplicates out.
 */
#include "game/systems/worker/worker_save_file.h"

#include <algorithm>
#include <cmath>


namespace game {

namespace {

// Null counts as missing: a half-written tool's output keeps its defaults.
template <class T>
void ReadOptional(const nlohmann::json& j, const char* name, T& field)
{
    // On a value that is not an object, find simply reports nothing found, so without this test a
    // stray number in the list would become a record full of defaults.
    if (!j.is_object()) engine::json_file_detail::ThrowWrongType(j, std::string("a worker record must be an object"));
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    engine::ReadMember(j, name, field);
}

template <class T>
void ReadList(const nlohmann::json& j, const char* name, std::vector<T>& out)
{
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) engine::json_file_detail::ThrowWrongType(*it, std::string("'") + name + "' must be a list");
    // Appends without clearing, so the target should start empty. Null is tolerated for the whole
    // list but not for an element: a null record or name throws.
    for (const nlohmann::json& element : *it) out.push_back(element.get<T>());
}

// A time that cannot be written as JSON is stored as a full hire.
float Finite(float seconds) { return std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

void from_json(const nlohmann::json& j, WorkerSaveData& d)
{
    ReadOptional(j, "WorkerName", d.WorkerName);
    ReadOptional(j, "SceneName", d.SceneName);
    ReadOptional(j, "IsWorking", d.IsWorking);
    ReadOptional(j, "RemainingTime", d.RemainingTime);
    ReadOptional(j, "IsPermanent", d.IsPermanent);
}

void from_json(const nlohmann::json& j, WorkerSaveFile& f)
{
    if (!j.is_object()) engine::json_file_detail::ThrowWrongType(j, "workerData.json must hold an object");
    ReadList(j, "workers", f.workers);
    ReadList(j, "purchasedWorkers", f.purchasedWorkers);
}

// Member names must match those in from_json, or a saved value would silently read back as its
// default. The ordered type keeps members as inserted, where plain json would sort them by name.
nlohmann::ordered_json ToOrderedJson(const WorkerSaveFile& f)
{
    nlohmann::ordered_json workers = nlohmann::ordered_json::array();
    for (const WorkerSaveData& d : f.workers)
        workers.push_back({{"WorkerName", d.WorkerName},
                           {"SceneName", d.SceneName},
                           {"IsWorking", d.IsWorking},
                           {"RemainingTime", Finite(d.RemainingTime)},
                           {"IsPermanent", d.IsPermanent}});
    nlohmann::ordered_json out;
    out["workers"] = std::move(workers);
    out["purchasedWorkers"] = f.purchasedWorkers;
    return out;
}

// The pointer leads into the vector and is valid only until a record is added or removed. Both
// parts must match exactly.
WorkerSaveData* WorkerSaveFile::Find(const std::string& name, const std::string& scene)
{
    const auto it = std::find_if(workers.begin(), workers.end(),
                                 [&](const WorkerSaveData& d) { return d.WorkerName == name && d.SceneName == scene; });
    return it == workers.end() ? nullptr : &*it;
}

// The same worker name in two scenes makes two records; saving one of them again replaces it in
// place, so the list does not grow.
void WorkerSaveFile::Put(const WorkerSaveData& record)
{
    if (WorkerSaveData* found = Find(record.WorkerName, record.SceneName)) *found = record;
    else workers.push_back(record);
}

// The result tells the caller whether anything changed and a save is worthwhile.
bool WorkerSaveFile::AddPurchased(const std::string& name)
{
    if (std::find(purchasedWorkers.begin(), purchasedWorkers.end(), name) != purchasedWorkers.end()) return false;
    purchasedWorkers.push_back(name);
    return true;
}

engine::LoadStatus WorkerSaveFile::Load(engine::DataFiles& files, WorkerSaveFile& out)
{
    return engine::LoadJson(files, kFileName, out);
}

// Strings must be valid UTF-8, since dump throws on anything else.
bool WorkerSaveFile::Save(engine::DataFiles& files) const { return files.Write(kFileName, ToOrderedJson(*this).dump(4) + "\n"); }

}  // namespace game
