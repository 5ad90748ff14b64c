#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int kSubfolderLevels = 1;  // The game writes no deeper, and the folder may hold much else.

void RemoveUnfinishedWrites(const Path& folder, int levelsBelow) {
    std::error_code ignored;  // They only take up room.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == kUnfinishedExtension) {
            fs::remove(entry.path(), ignored);
        } else if (levelsBelow > 0 && fs::is_directory(entry.symlink_status(ignored))) {
            RemoveUnfinishedWrites(entry.path(), levelsBelow - 1);
        }
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const Path& folder) {
    fs::create_directories(folder);
    handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), folder.string());

    // Any other failure is a file system without locks, on which the game can still be played.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        throw DataFolderInUse("The game is already running with the data folder " + folder.string() +
                                 "; close it, or choose another with --data-dir");
    }
    RemoveUnfinishedWrites(folder, kSubfolderLevels);
}

DataFolderLock::~DataFolderLock() {
    ::close(handle);
}

}  // namespace zv
