#include "engine/storage/data_files.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/bad_copy.h"

namespace engine {

namespace {

// What writes of file cut short by a kill left behind.
void RemoveLeftTemporaries(const std::filesystem::path& file)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        std::error_code ignored;
        if (IsTemporaryOf(file, entry.path())) std::filesystem::remove(entry.path(), ignored);
    }
}

void Report(std::string_view what, std::string_view name, const std::error_code& ec)
{
    std::cerr << "data files: cannot " << what << " '" << name << "': " << ec.message() << '\n';
}

}  // namespace

DataFiles::DataFiles(Engine& engine) : Service(engine), folder_(engine.options().dataDir) {}

bool DataFiles::IsValidName(std::string_view name)
{
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFiles::PathOf(std::string_view name) const
{
    if (IsValidName(name)) return folder_ / std::filesystem::path(name);
    std::cerr << "data files: refusing the file name '" << name << "': it must be a plain name inside the data folder\n";
    return std::nullopt;
}

std::optional<std::string> DataFiles::Read(std::string_view name)
{
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    if (inMemory()) {
        const auto it = memory_.find(name);
        return it == memory_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // A FIFO or a device would block or never end: only a regular file is read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool DataFiles::Write(std::string_view name, std::string_view text)
{
    const auto path = PathOf(name);
    if (!path) return false;
    if (inMemory()) {
        memory_.insert_or_assign(std::string(name), std::string(text));
        return true;
    }
    // The text the file already holds: rewriting it would only cost disk syncs.
    if (Read(name) == text) {
        RemoveLeftTemporaries(*path);
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!ec) ec = ReplaceFileAtomically(*path, text);
    if (ec) {
        Report("write", name, ec);
        return false;
    }
    RemoveLeftTemporaries(*path);
    return true;
}

bool DataFiles::Exists(std::string_view name)
{
    const auto path = PathOf(name);
    if (!path) return false;
    if (inMemory()) return memory_.contains(name);
    std::error_code ec;
    return std::filesystem::is_regular_file(*path, ec);
}

bool DataFiles::Remove(std::string_view name)
{
    const auto path = PathOf(name);
    if (!path) return false;
    if (inMemory()) return memory_.erase(std::string(name)) > 0;
    std::error_code ec;
    const bool removed = std::filesystem::remove(*path, ec);
    if (ec) Report("remove", name, ec);
    return removed;
}

std::optional<std::string> DataFiles::KeepAsBad(std::string_view name)
{
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    if (inMemory()) {
        auto node = memory_.extract(std::string(name));
        if (node.empty()) return std::nullopt;
        node.key() = FreeBadCopyName(std::string(name), [&](const std::string& n) { return memory_.contains(n); });
        std::string badName = node.key();
        memory_.insert(std::move(node));
        return badName;
    }
    std::error_code ec;
    if (const auto bad = KeepBadCopy(*path, ec)) return bad->filename().string();
    Report("keep as bad", name, ec);
    return std::nullopt;
}

}  // namespace engine
