/*
 * Takes the folder's lock in the constructor and gives it up by closing the descriptor in the
 * destructor.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
    // lock on.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("Cannot open the data folder " + folder.string() + ": " + std::strerror(errno));
    int result;
    do result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return;
    // Saved first because close may overwrite errno; the close is needed here since a throwing
    // constructor runs no destructor.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK)
        throw DataFolderInUse("The data folder " + folder.string() +
                              " is in use by another wingline run; give each run its own --data-dir.");
    throw std::runtime_error("Cannot lock the data folder " + folder.string() + ": " + std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
