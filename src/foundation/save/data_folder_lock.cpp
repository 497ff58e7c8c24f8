/*
 * Claims the folder with a non-blocking `flock` on a file named "lock" in it, held through one
 * open descriptor from constructor to destructor.
 */
#include "foundation/save/data_folder_lock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "foundation/save/save_folder.h"

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto isWritable = [](const std::filesystem::path& path) {
        return MakeFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
    };
    // The save's own folder too, as a write that fails later is not reported.
    if (isWritable(folder) && isWritable(folder / SaveFolder::FOLDER_PATH)) {
        // Close-on-exec matters because a child process that inherited the descriptor would keep
        // the lock after this one ends.
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) throw std::runtime_error("The data folder " + folder.string() + " cannot be written.");
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor);
        throw std::runtime_error("Another game is already using the data folder " + folder.string() + ".");
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}
