/*
 * Keeps named text files in one data folder, with changes staged first and applied later as a
 * group. Write puts the text in a temporary and Remove only notes the removal; PrepareCommit
 * completes the temporaries and fills record_, and FinishCommit does the renames and removals.
 * Until then Read and Exists answer from the staged state. Files that cannot be read, and writes
 * in a run that saves nothing, go to memory_ instead.
 */
#include "engine/storage/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/bad_copy.h"
#include "engine/storage/fault_injection.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_status.h"

namespace engine {

namespace {

// Equal stamps are taken to mean the same file with the same content. A rename brings in another
// inode, so a replaced file shows even at the same size and time.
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

// With neither member set the file is missing or not a regular file, and callers treat both as
// absent.
struct ReadOutcome {
    // Set when the file was read whole.
    std::optional<DataFiles::Stamp> stamp;
    // Set when a file is there but cannot be read.
    std::error_code error;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

// Reads a regular file whole into text, reusing its storage. A FIFO or a
// device would block or never end: only a regular file is read, and the
// check is made on the opened file, so nothing can be swapped in between.
ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::string& text)
{
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; the fstat
    // check then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, errno == ENOENT || errno == ENOTDIR ? std::error_code() : LastError()};
    struct stat info {};
    ReadOutcome outcome;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.clear();
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0) text.append(chunk, static_cast<size_t>(got));
        if (got == 0) outcome.stamp = StampOf(info);
        else outcome.error = LastError();
    }
    ::close(fd);
    return outcome;
}

// The file name at the end of a path.
std::string_view FileNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

void Report(std::string_view what, std::string_view name, const std::error_code& ec)
{
    std::cerr << "data files: cannot " << what << " '" << name << "': " << ec.message() << '\n';
}

std::optional<std::string> ReadMemory(const std::map<std::string, std::string, std::less<>>& memory, std::string_view name)
{
    const auto it = memory.find(name);
    return it == memory.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void WriteMemory(std::map<std::string, std::string, std::less<>>& memory, std::string_view name, std::string_view text)
{
    if (const auto it = memory.find(name); it != memory.end())
        it->second.assign(text);
    else
        memory.emplace(std::string(name), std::string(text));
}

bool RemoveMemory(std::map<std::string, std::string, std::less<>>& memory, std::string_view name)
{
    const auto it = memory.find(name);
    if (it == memory.end()) return false;
    memory.erase(it);
    return true;
}

std::optional<std::string> KeepAsBadInMemory(std::map<std::string, std::string, std::less<>>& memory,
                                             std::string_view name)
{
    // Map keys are const, so the entry is taken out to be renamed, and its text is not copied.
    // With "a.json.bad" already there, "a.json" becomes "a.json.bad.2".
    auto node = memory.extract(std::string(name));
    if (node.empty()) return std::nullopt;
    node.key() = FreeBadCopyName(std::string(name), [&](const std::string& n) { return memory.contains(n); });
    std::string badName = node.key();
    memory.insert(std::move(node));
    return badName;
}

}  // namespace

DataFiles::DataFiles(Engine& engine) : Service(engine), folder_(engine.options().dataDir), prefs_(engine.Get<Prefs>())
{
    prefs_.AttachFiles(this);
}

// Without this, Prefs would be left with a pointer to a destroyed object.
DataFiles::~DataFiles() { prefs_.AttachFiles(nullptr); }

// Refusing a leading dot rules out "." and "..", and also the names of temporaries, which start
// with one. The explicit length 3 makes the set include the NUL character.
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

double DataFiles::Now() const { return engine().time().time; }

// Opens the preferences first: their start finishes what a kill cut short
// before any save is read.
bool DataFiles::Saving() { return prefs_.savesToDisk(); }

// Entries are made on first use, and null means a refused name. staged_ holds pointers to them, so
// an entry must keep its address while it is staged.
DataFiles::Entry* DataFiles::Known(std::string_view name)
{
    if (const auto it = known_.find(name); it != known_.end()) return &*it;
    auto path = PathOf(name);
    if (!path) return nullptr;
    KnownFile file;
    file.path = std::move(*path);
    // Room for any temporary's name: "." name "." pid "-" number ".tmp".
    file.temporary.reserve(file.path.native().size() + 48);
    return &*known_.emplace(std::string(name), std::move(file)).first;
}

std::optional<std::string> DataFiles::Read(std::string_view name)
{
    if (inMemory()) return PathOf(name) ? ReadMemory(memory_, name) : std::nullopt;
    Entry* entry = Known(name);
    if (!entry) return std::nullopt;
    KnownFile& file = entry->second;
    Saving();
    if (file.inMemory) return ReadMemory(memory_, name);
    if (file.holdsNewText()) return file.text;
    if (file.state == State::Removed) return std::nullopt;
    const ReadOutcome read = ReadRegularFile(file.path, file.text);
    if (read.error) {
        std::cerr << "data files: cannot read '" << name << "' (" << read.error.message()
                  << "); the file is left as it is, and its part of the game starts fresh and is not saved this run\n";
        // Later writes then go to memory_, so they cannot replace a file whose content is unknown.
        KeepInMemory(*entry);
        engine().Get<SaveStatus>().Post(SaveNotice::FileUnreadable, name);
        return std::nullopt;
    }
    file.stamp = read.stamp;
    if (!read.stamp) return std::nullopt;
    return file.text;
}

void DataFiles::KeepInMemory(Entry& entry)
{
    if (entry.second.state != State::Settled) Unstage(entry);
    entry.second.inMemory = true;
}

// The switch sticks: once a write has gone to memory_, later reads must look there too, whatever
// Saving answers by then.
bool DataFiles::WritesInMemory(KnownFile& file)
{
    if (!file.inMemory && !Saving()) file.inMemory = true;
    return file.inMemory;
}

bool DataFiles::Write(std::string_view name, std::string_view text)
{
    if (inMemory()) {
        if (!PathOf(name)) return false;
        WriteMemory(memory_, name, text);
        return true;
    }
    Entry* entry = Known(name);
    if (!entry) return false;
    KnownFile& file = entry->second;
    if (WritesInMemory(file)) {
        WriteMemory(memory_, name, text);
        return true;
    }
    switch (file.state) {
    case State::Settled:
        // The text the file already holds: rewriting it would only cost disk syncs.
        if (HoldsAlready(file, text)) return true;
        break;
    case State::Unwritten:
    case State::Written:
        if (file.text == text) return true;
        break;
    case State::Removed: break;
    }
    if (const std::error_code ec = CheckReplaceable(file.path)) {
        Report("write", name, ec);
        if (file.state != State::Settled) Unstage(*entry);
        return false;
    }
    file.text.assign(text);
    // Stage must come before WriteTemporaryOf, which stores a new path in file.temporary: the old
    // path is needed to unlink the superseded temporary.
    Stage(*entry, State::Unwritten);
    // A failure is tried again at the end of the frame, which tells of it.
    WriteTemporaryOf(file);
    return true;
}

// Call this only in the Settled state: when the stamps differ it reads the disk into file.text,
// which would wipe out staged text. A stamp that is set means file.text is what the file held at
// that stamp.
bool DataFiles::HoldsAlready(KnownFile& file, std::string_view text)
{
    const auto now = StampOf(file.path);
    if (!now) return false;
    // Unchanged since this store last saw it: what it holds is known.
    if (now == file.stamp) return file.text == text;
    file.stamp = ReadRegularFile(file.path, file.text).stamp;
    return file.stamp && file.text == text;
}

std::error_code DataFiles::WriteTemporaryOf(KnownFile& file)
{
    if (fault_injection::DiskFull(Now())) return std::make_error_code(std::errc::no_space_on_device);
    std::error_code ec = WriteTemporary(file.path, file.text, file.temporary);
    // A missing data folder is made here and the write tried once more. After a failure the state
    // stays Unwritten, which is what PrepareCommit looks for.
    if (ec == std::errc::no_such_file_or_directory) {
        std::filesystem::create_directories(folder_, ec);
        if (!ec) ec = WriteTemporary(file.path, file.text, file.temporary);
    }
    if (ec) return ec;
    file.state = State::Written;
    fault_injection::AfterDiskWrite(Now());
    return {};
}

void DataFiles::Stage(Entry& entry, State state)
{
    KnownFile& file = entry.second;
    // A temporary written earlier in the frame is superseded.
    if (file.state == State::Written) ::unlink(file.temporary.c_str());
    // Only a Settled entry is added, so none is in staged_ twice. Write followed by Remove goes
    // Settled, Unwritten, Written, Removed: one entry, its temporary unlinked on the way.
    if (file.state == State::Settled) staged_.push_back(&entry);
    file.state = state;
}

// Drops the staged change and leaves the file on disk alone. file.text may hold the dropped text,
// so the stamp goes too; otherwise HoldsAlready could take that text for the file's.
void DataFiles::Unstage(Entry& entry)
{
    KnownFile& file = entry.second;
    if (file.state == State::Written) ::unlink(file.temporary.c_str());
    file.state = State::Settled;
    file.stamp.reset();
    std::erase(staged_, &entry);
}

// An error leaves staged_ as it is, so the call can be repeated; entries already Written are not
// written again.
std::error_code DataFiles::PrepareCommit()
{
    for (Entry* entry : staged_)
        if (entry->second.state == State::Unwritten)
            if (const std::error_code ec = WriteTemporaryOf(entry->second)) return ec;
    // The new temporaries, and the renames of the record this commit
    // replaces, outlive a power cut from here on.
    if (const std::error_code ec = SyncFolder(folder_)) return ec;
    fault_injection::AfterDiskWrite(Now());
    record_.clear();
    for (const Entry* entry : staged_) {
        const KnownFile& file = entry->second;
        // An empty second part stands for a removal: writing "a.json" and removing "b.json" gives
        // {"a.json", ".a.json.812-77.tmp"} and {"b.json", ""}.
        record_.push_back({entry->first, file.state == State::Removed ? std::string_view() : FileNameOf(file.temporary)});
    }
    return {};
}

// Needs a PrepareCommit that succeeded: FinishOne treats any state but Written as a removal, so an
// entry still Unwritten would have its file deleted. An entry that fails is reported and does not
// stop the others.
void DataFiles::FinishCommit()
{
    for (Entry* entry : staged_) FinishOne(*entry);
    staged_.clear();
}

void DataFiles::FinishOne(Entry& entry)
{
    KnownFile& file = entry.second;
    std::error_code ec;
    if (file.state == State::Written) {
        ec = RenameOver(file.temporary, file.path);
        if (ec) ::unlink(file.temporary.c_str());
    } else {
        // A file that is already gone is no error here, so a save written and removed before its
        // first commit ends quietly.
        std::filesystem::remove(file.path, ec);
    }
    if (ec) Report(file.state == State::Written ? "write" : "remove", entry.first, ec);
    // Taken after the rename, so the next Write of the same text finds a matching stamp. This line
    // and the one above need the old state, so Settled is set after them.
    file.stamp = !ec && file.state == State::Written ? StampOf(file.path) : std::nullopt;
    file.state = State::Settled;
    fault_injection::AfterDiskWrite(Now());
}

void DataFiles::Forget(std::string_view name)
{
    if (const auto it = known_.find(name); it != known_.end()) it->second.stamp.reset();
}

bool DataFiles::Exists(std::string_view name)
{
    if (inMemory()) return PathOf(name) && memory_.contains(name);
    Entry* entry = Known(name);
    if (!entry) return false;
    KnownFile& file = entry->second;
    Saving();
    if (file.inMemory) return memory_.contains(name);
    if (file.holdsNewText()) return true;
    if (file.state == State::Removed) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(file.path, ec);
}

bool DataFiles::Remove(std::string_view name)
{
    if (inMemory()) return PathOf(name) && RemoveMemory(memory_, name);
    Entry* entry = Known(name);
    if (!entry) return false;
    // Asked before WritesInMemory can move the file to memory_, where it would look missing. In a
    // run that saves nothing the file stays on disk, yet the answer is true and later reads find
    // nothing.
    const bool existed = Exists(name);
    KnownFile& file = entry->second;
    if (WritesInMemory(file)) {
        RemoveMemory(memory_, name);
        return existed;
    }
    if (!existed) return false;
    Stage(*entry, State::Removed);
    return true;
}

std::optional<std::string> DataFiles::KeepAsBad(std::string_view name)
{
    if (inMemory()) return PathOf(name) ? KeepAsBadInMemory(memory_, name) : std::nullopt;
    Entry* entry = Known(name);
    if (!entry) return std::nullopt;
    KnownFile& file = entry->second;
    if (file.inMemory) return KeepAsBadInMemory(memory_, name);
    // A run that saves nothing leaves the file as it is and reads it as missing.
    if (!Saving()) {
        KeepInMemory(*entry);
        return std::nullopt;
    }
    // A staged write is given up: the copy kept is the file on disk, renamed at once and not with
    // the next commit.
    if (file.state != State::Settled) Unstage(*entry);
    Forget(name);
    std::error_code ec;
    const auto bad = KeepBadCopy(file.path, ec);
    if (!bad) {
        Report("keep as bad", name, ec);
        return std::nullopt;
    }
    fault_injection::AfterDiskWrite(Now());
    return bad->filename().string();
}

}  // namespace engine
