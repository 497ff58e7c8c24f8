#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/save_value.h"

/// The save on disk: one file per key in the folder "es2/". A file is always whole, as it is written aside and renamed.
/// A key that is not a plain file name is escaped, so that none leads out of the folder.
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

    std::filesystem::path PathOf(std::string_view key) const;
    std::vector<std::string> Keys() const;
    Reading Read(std::string_view key) const;
    bool Write(std::string_view key, const SaveValue& value);
    bool Delete(std::string_view key);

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
    /// Counts one change of the disk; false when it is to fail.
    bool MayWrite();

    std::filesystem::path folder;
    std::filesystem::path temporaryFile;
    std::set<std::string> unsyncedNames;
    std::optional<int> writesBeforeFailure;
    int writeCount = 0;
};
