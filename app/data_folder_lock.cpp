#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Close-on-exec: a link handler the game starts must not keep the folder
    // locked after the game is gone.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int locked = 0;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) outcome_ = Outcome::Held;
    else if (errno == EWOULDBLOCK) outcome_ = Outcome::Busy;
}

DataFolderLock::~DataFolderLock()
{
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
