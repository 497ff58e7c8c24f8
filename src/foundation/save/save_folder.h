#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/save/save_value.h"

/// The save on disk: one file per key in the folder "es2/". A file is always whole, as it is written aside and renamed.
/// A key that is not a plain file name is escaped, so that none leads out of the folder.
///
/// Writes and deletions go to the disk from a thread of the folder's own, one at a time in the order they were asked
/// for: a busy disk can hold a file's creation or renaming for several milliseconds, which the game's frame should not
/// wait out. A crash can therefore lose the last few, never more than a tail of them in order, and each entry stays
/// its old or its new value. Whatever looks at the disk through the folder first waits for those asked for before.
class SaveFolder final {
public:
    static constexpr std::string_view FOLDER_PATH = "es2";

    /// Only `Damaged` says that the bytes are bad; `Unreadable` may pass.
    enum class Status { Found, Missing, Damaged, Unreadable };

    struct Reading {
        Status status = Status::Missing;
        SaveValue value;
    };

    explicit SaveFolder(const std::filesystem::path& dataFolder);
    /// Waits for the writes asked for.
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path PathOf(std::string_view key) const;
    std::vector<std::string> Keys() const;
    Reading Read(std::string_view key) const;
    /// False when the change is refused at once; one that the disk then turns down leaves the old value.
    bool Write(std::string_view key, const SaveValue& value);
    bool Delete(std::string_view key);
    /// Returns once the writes and deletions asked for so far are on the disk, or have failed.
    void WaitForWrites() const;

    /// Swaps the whole save for these entries in one step; on failure the old save is untouched.
    bool ReplaceAll(const SaveEntries& entries);

    /// Waits until all that was written is on the disk.
    void Sync();

    /// For tests of a full disk: after this many more writes, deletions or replacements, every one fails until this
    /// is called with nothing. Off by default.
    void FailWritesAfter(std::optional<int> count) { writesBeforeFailure = count; }
    /// How many have been asked for, failed or not.
    int WriteCount() const { return writeCount; }

private:
    /// A file's new bytes, or none to delete it.
    struct Change {
        std::string name;
        std::optional<std::string> bytes;
    };

    /// Counts one change of the disk; false when it is to fail.
    bool MayWrite();
    void Hand(Change change);
    void WriteChanges(const std::stop_token& stop);

    std::filesystem::path folder;
    std::filesystem::path temporaryFile;
    std::set<std::string> unsyncedNames;
    std::optional<int> writesBeforeFailure;
    int writeCount = 0;

    mutable std::mutex changesMutex;
    mutable std::condition_variable_any changed;
    /// The one being written stays at the front until it is done.
    std::deque<Change> changes;
    /// Last, so that it starts once the rest is ready and stops before any of it goes.
    std::jthread writer{[this](const std::stop_token& stop) { WriteChanges(stop); }};
};
