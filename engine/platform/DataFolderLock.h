#pragma once
// One run per data folder: an exclusive lock on the folder itself, held while the object lives.
//
// The lock is the kernel's (`flock` on the folder), so it ends with the process however the process ends: a
// killed run never leaves the folder locked, and there is no lock file to go stale.
#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another process holds the lock of the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    /// Locks `folder` (which must exist) without waiting. Throws DataFolderInUse when another run holds it, and
    /// std::runtime_error when the folder cannot be opened or locked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace engine
