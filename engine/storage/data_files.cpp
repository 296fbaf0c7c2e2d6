#include "engine/storage/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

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

std::optional<DataFiles::Stamp> StampOf(const struct stat& info)
{
    return DataFiles::Stamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                            static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                            static_cast<long long>(info.st_mtim.tv_nsec)};
}

std::optional<DataFiles::Stamp> StampOf(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return StampOf(info);
}

// Reads a regular file whole into text, reusing its storage. A FIFO or a
// device would block or never end: only a regular file is read, and the
// check is made on the opened file, so nothing can be swapped in between.
std::optional<DataFiles::Stamp> ReadRegularFile(const std::filesystem::path& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<DataFiles::Stamp> stamp;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.clear();
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0) text.append(chunk, static_cast<size_t>(got));
        if (got == 0) stamp = StampOf(info);
    }
    ::close(fd);
    return stamp;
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
    std::string text;
    if (!ReadRegularFile(*path, text)) return std::nullopt;
    return text;
}

bool DataFiles::Write(std::string_view name, std::string_view text)
{
    if (inMemory()) {
        if (!PathOf(name)) return false;
        if (const auto it = memory_.find(name); it != memory_.end())
            it->second.assign(text);
        else
            memory_.emplace(std::string(name), std::string(text));
        return true;
    }
    KnownFile* file = Known(name);
    if (!file) return false;
    // The text the file already holds: rewriting it would only cost disk syncs.
    if (!HoldsAlready(*file, text) && !WriteToDisk(name, *file, text)) return false;
    if (!file->swept) {
        RemoveLeftTemporaries(file->path);
        file->swept = true;
    }
    return true;
}

DataFiles::KnownFile* DataFiles::Known(std::string_view name)
{
    if (const auto it = known_.find(name); it != known_.end()) return &it->second;
    auto path = PathOf(name);
    if (!path) return nullptr;
    return &known_.emplace(std::string(name), KnownFile{std::move(*path), {}, std::nullopt, false}).first->second;
}

bool DataFiles::HoldsAlready(KnownFile& file, std::string_view text)
{
    const auto now = StampOf(file.path);
    if (!now) return false;
    // Unchanged since this store last saw it: what it holds is known.
    if (now == file.stamp) return file.text == text;
    file.stamp = ReadRegularFile(file.path, file.text);
    return file.stamp && file.text == text;
}

bool DataFiles::WriteToDisk(std::string_view name, KnownFile& file, std::string_view text)
{
    std::error_code ec = ReplaceFileAtomically(file.path, text);
    if (ec == std::errc::no_such_file_or_directory) {
        std::filesystem::create_directories(folder_, ec);
        if (!ec) ec = ReplaceFileAtomically(file.path, text);
    }
    if (ec) {
        Report("write", name, ec);
        file.stamp.reset();
        return false;
    }
    file.text.assign(text);
    file.stamp = StampOf(file.path);
    return true;
}

void DataFiles::Forget(std::string_view name)
{
    if (const auto it = known_.find(name); it != known_.end()) it->second.stamp.reset();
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
    Forget(name);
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
    Forget(name);
    std::error_code ec;
    if (const auto bad = KeepBadCopy(*path, ec)) return bad->filename().string();
    Report("keep as bad", name, ec);
    return std::nullopt;
}

}  // namespace engine
