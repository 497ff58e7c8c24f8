#include "foundation/save/data_folder_lock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/files.h"

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    if (MakeFolder(folder) && access(folder.c_str(), W_OK | X_OK) == 0) {
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) throw std::runtime_error("The data folder " + folder.string() + " cannot be written.");
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error("Another game is already using the data folder " + folder.string() + ".");
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}
