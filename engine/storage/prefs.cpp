#include "engine/storage/prefs.h"

#include <cmath>
#include <iostream>

#include "engine/core/engine.h"

namespace engine {

Prefs::Prefs(Engine& engine) : Service(engine) {}

Prefs::~Prefs() { Save(); }

PrefMap& Prefs::values()
{
    // Opened on first use so that engines which never touch preferences
    // never create the file.
    if (!database_) {
        auto opened = PrefsDatabase::Open(engine().options().dataDir);
        database_ = std::move(opened.database);
        values_ = std::move(opened.values);
    }
    return values_;
}

template <class T>
T Prefs::Get(std::string_view key, T def)
{
    const PrefMap& all = values();
    const auto it = all.find(key);
    if (it == all.end()) return def;
    const T* value = std::get_if<T>(&it->second.value);
    return value ? *value : def;
}

int Prefs::GetInt(std::string_view key, int def) { return Get(key, def); }

float Prefs::GetFloat(std::string_view key, float def) { return Get(key, def); }

std::string Prefs::GetString(std::string_view key, std::string def) { return Get(key, std::move(def)); }

void Prefs::Load() { values(); }

void Prefs::Set(std::string_view key, PrefValue value)
{
    PrefMap& all = values();
    auto it = all.find(key);
    if (it != all.end() && it->second.value == value) return;
    if (it != all.end()) it->second.value = std::move(value);
    else it = all.emplace(std::string(key), StoredPref{std::move(value)}).first;
    if (it->second.pending) return;
    it->second.pending = true;
    pending_.sets.push_back(&*it);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value)) {
        std::cerr << "prefs: refusing to store a non-finite value for '" << key << "'\n";
        return;
    }
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return values().contains(key); }

void Prefs::DeleteKey(std::string_view key)
{
    PrefMap& all = values();
    const auto it = all.find(key);
    if (it == all.end()) return;
    if (it->second.pending) std::erase(pending_.sets, &*it);
    pending_.erased.emplace_back(it->first);
    all.erase(it);
}

void Prefs::DeleteAll()
{
    values().clear();
    pending_.clearAll = true;
    pending_.erased.clear();
    pending_.sets.clear();
}

void Prefs::Save()
{
    if (!database_ || pending_.empty()) return;
    try {
        database_->Commit(pending_);
        ++commits_;
        for (auto* entry : pending_.sets) entry->second.pending = false;
        pending_.clearAll = false;
        pending_.erased.clear();
        pending_.sets.clear();
        reportedSaveFailure_ = false;
    } catch (const SqliteError& e) {
        // Kept pending: the next frame tries again. One message per outage.
        if (!reportedSaveFailure_) std::cerr << "prefs: could not save preferences (" << e.what() << ")\n";
        reportedSaveFailure_ = true;
    }
}

void Prefs::OnPhase(Phase phase)
{
    if (phase == Phase::EndOfFrame) Save();
}

void Prefs::Shutdown() { Save(); }

}  // namespace engine
