/*
 * Puts new text in place of a file by writing a temporary beside it, flushing and closing that,
 * and renaming it over the target. The first failure stops the chain and comes back as a
 * std::error_code, and a temporary that cannot be finished is unlinked. The temporary's name has a
 * fixed pattern, written by Format and parsed by IsTemporaryOf and IsTemporary, so the three must
 * change together.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace engine {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kNameAttempts = 100;

class FileWriteCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file write"; }
    std::string message(int code) const override
    {
        if (code == static_cast<int>(FileWriteError::NotARegularFile))
            return "it exists and is not a regular file; refusing to replace it";
        return "unknown file write error";
    }
};

// Must run before any other call that can change errno. In a return statement the value is made
// before local destructors run, so the close in ~FileDescriptor cannot spoil it.
std::error_code LastError() { return {errno, std::generic_category()}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Reports a failing close, which the destructor would drop. fd_ becomes -1 first, so the
    // destructor does not close the same number again, when it may belong to another file.
    std::error_code Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code() : LastError();
    }

private:
    int fd_;
};

// A write may take only part of the text: with 10 bytes and a result of 4, the loop goes on with
// the last 6. EINTR just repeats the call.
std::error_code WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        text.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Paths are built in fixed buffers from the target's text: a save written
// every few frames then costs no heap allocation.
using PathBuffer = char[PATH_MAX];

// The target's folder with its final slash ("" for a bare name), and its file name.
std::string_view FolderPrefix(const std::filesystem::path& target)
{
    const std::string_view text = target.native();
    const size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : text.substr(0, slash + 1);
}

std::string_view FileName(const std::filesystem::path& target)
{
    return std::string_view(target.native()).substr(FolderPrefix(target).size());
}

// Folder "saves/", file "a.json", process 812 and number 77 give "saves/.a.json.812-77.tmp".
// snprintf returns the length it needed, so a result of sizeof out or more means the name was cut
// off, and the answer is false.
bool Format(PathBuffer& out, std::string_view folder, std::string_view file, unsigned long long number)
{
    const int length = std::snprintf(out, sizeof out, "%.*s.%.*s.%d-%llu%.*s", static_cast<int>(folder.size()),
                                     folder.data(), static_cast<int>(file.size()), file.data(),
                                     static_cast<int>(::getpid()), number, static_cast<int>(kTemporarySuffix.size()),
                                     kTemporarySuffix.data());
    return length > 0 && static_cast<size_t>(length) < sizeof out;
}

// O_EXCL with O_CREAT fails on any existing entry, a link included, so a
// name planted in advance is never written through.
FileDescriptor CreateTemporary(const std::filesystem::path& target, PathBuffer& created)
{
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!Format(created, FolderPrefix(target), FileName(target), random())) {
            errno = ENAMETOOLONG;
            return FileDescriptor(-1);
        }
        const int fd = ::open(created, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name leads to another try; any other failure goes back at once, with errno
        // still set for the caller's LastError.
        if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
    }
    errno = EEXIST;
    return FileDescriptor(-1);
}

std::error_code WriteDurably(FileDescriptor& file, std::string_view text)
{
    if (const auto ec = WriteAll(file.get(), text)) return ec;
    if (::fsync(file.get()) != 0) return LastError();
    return file.Close();
}

// "<pid>-<number>" between the target's name and the suffix.
bool IsTemporaryMiddle(std::string_view middle)
{
    const size_t dash = middle.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // "812-77" passes; "812-", "-77" and "8-1-2" do not, as both sides of the first dash must be
    // digits only.
    return dash != std::string_view::npos && digits(middle.substr(0, dash)) && digits(middle.substr(dash + 1));
}

}  // namespace

std::error_code make_error_code(FileWriteError e)
{
    // An error_code keeps a pointer to its category, and categories compare by address, so there
    // must be a single lasting one.
    static const FileWriteCategory category;
    return {static_cast<int>(e), category};
}

std::error_code CheckReplaceable(const std::filesystem::path& target)
{
    struct stat info {};
    // lstat looks at a link itself; stat would follow it and report the regular file behind it.
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
    return S_ISREG(info.st_mode) ? std::error_code() : make_error_code(FileWriteError::NotARegularFile);
}

std::error_code WriteTemporary(const std::filesystem::path& target, std::string_view text, std::string& temporary)
{
    PathBuffer created;
    FileDescriptor file = CreateTemporary(target, created);
    if (file.get() < 0) return LastError();
    if (const std::error_code ec = WriteDurably(file, text)) {
        ::unlink(created);
        return ec;
    }
    // Set only on success; after a failure the caller's string is unchanged.
    temporary.assign(created);
    return {};
}

std::error_code RenameOver(const std::string& temporary, const std::filesystem::path& target)
{
    // Checked just before the rename, which would replace whatever is there.
    if (const auto ec = CheckReplaceable(target)) return ec;
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code ReplaceFileAtomically(const std::filesystem::path& target, std::string_view text)
{
    if (const auto ec = CheckReplaceable(target)) return ec;
    std::string temporary;
    if (const auto ec = WriteTemporary(target, text, temporary)) return ec;
    const std::error_code ec = RenameOver(temporary, target);
    // A failed RenameOver leaves the temporary behind, so it is removed here.
    if (ec) ::unlink(temporary.c_str());
    return ec;
}

std::error_code SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return LastError();
    return ::fsync(dir.get()) == 0 ? std::error_code() : LastError();
}

bool IsTemporaryOf(const std::filesystem::path& target, const std::filesystem::path& entry)
{
    const std::string name = entry.filename().string();
    const std::string prefix = "." + target.filename().string() + ".";
    // The length test keeps prefix and suffix from sharing a dot: for target "a", ".a.tmp" starts
    // with ".a." and ends with ".tmp", but its 6 characters are fewer than the 8 needed. It also
    // keeps the subtraction below from wrapping.
    if (name.size() <= prefix.size() + kTemporarySuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kTemporarySuffix))
        return false;
    // Only "<pid>-<number>" between them: ".a.json.bad.1-2.tmp" belongs to a.json.bad, not a.json.
    return IsTemporaryMiddle(
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size()));
}

bool IsTemporary(const std::filesystem::path& entry)
{
    const std::string name = entry.filename().string();
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) return false;
    const std::string_view rest = std::string_view(name).substr(0, name.size() - kTemporarySuffix.size());
    // The last dot splits off the middle, so the target's name may contain dots. In
    // ".a.812-77.tmp" it is at 2; at 1 the target's name would be empty. For a bare ".tmp" rest is
    // empty, npos + 1 wraps to 0 and the empty middle is refused.
    const size_t dot = rest.rfind('.');
    return dot > 1 && IsTemporaryMiddle(rest.substr(dot + 1));
}

}  // namespace engine
