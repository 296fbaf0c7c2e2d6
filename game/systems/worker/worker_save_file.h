#pragma once
// workerData.json: the hire of every staff spot, keyed by worker name and
// scene name, and every name ever hired through the panel. It is rewritten
// whole, indented, members in a fixed order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/storage/json_file.h"

namespace game {

struct WorkerSaveData {
    std::string WorkerName;
    std::string SceneName;
    bool IsWorking = false;
    // A temporary hire's time left (0 means a full hire); for a permanent
    // desk worker the time until it sleeps, which a restore ignores.
    float RemainingTime = 0.0f;
    bool IsPermanent = false;
};

struct WorkerSaveFile {
    static constexpr const char* kFileName = "workerData.json";

    std::vector<WorkerSaveData> workers;
    // Written and never read: kept for the file's other readers.
    std::vector<std::string> purchasedWorkers;

    // The first record of (name, scene), or null.
    WorkerSaveData* Find(const std::string& name, const std::string& scene);
    // Overwrites the record of (record.WorkerName, record.SceneName), or appends it.
    void Put(const WorkerSaveData& record);
    // False when the name was listed already.
    bool AddPurchased(const std::string& name);

    // An unreadable file starts fresh and is kept beside as .bad.
    static engine::LoadStatus Load(engine::DataFiles& files, WorkerSaveFile& out);
    bool Save(engine::DataFiles& files) const;
};

// Missing and null members read as their defaults; a wrong type throws.
void from_json(const nlohmann::json& j, WorkerSaveData& d);
void from_json(const nlohmann::json& j, WorkerSaveFile& f);
nlohmann::ordered_json ToOrderedJson(const WorkerSaveFile& f);

}  // namespace game
