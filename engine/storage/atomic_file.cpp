#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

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
    std::error_code Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code() : LastError();
    }

private:
    int fd_;
};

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

std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return LastError();
    if (const auto ec = WriteAll(file.get(), text)) return ec;
    if (::fsync(file.get()) != 0) return LastError();
    return file.Close();
}

// Makes the rename itself survive a power cut.
std::error_code SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return LastError();
    return ::fsync(dir.get()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code ReplaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                      std::string_view text)
{
    if (const auto ec = WriteDurably(temporary, text)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return ec;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return ec;
    }
    return SyncFolder(target.parent_path());
}

}  // namespace engine
