// Keeps a data folder for one running game: two would overwrite each other's saves. It ends with the process too.
#pragma once

#include <stdexcept>

#include "engine/storage/Files.h"

namespace zv {

// Another copy of the game holds the folder.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Makes the folder, and removes the writes that a killed run left unfinished. Throws when the folder is in use.
    explicit DataFolderLock(const Path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int handle = -1;
};

}  // namespace zv
