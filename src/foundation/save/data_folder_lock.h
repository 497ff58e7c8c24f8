#pragma once

#include <filesystem>

/// Claims a data folder for one game, as two would overwrite each other's save. The claim ends with this object, or
/// with the process however that ends.
class DataFolderLock final {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error`, with a message for the player, when it cannot
    /// be written or another game has it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};
