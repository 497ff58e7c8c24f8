#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/big_int.h"
#include "engine/core/registry.h"
#include "engine/core/seconds.h"
#include "foundation/save/save_folder.h"
#include "foundation/save/saved_record.h"

/// The state behind `SaveWrapper`: what is known of each key, so that its file is read once, and the delayed writes.
class SaveStore final {
public:
    static constexpr Seconds LAZY_SECOND = 3s;

    struct Entry {
        SaveFolder::Status status = SaveFolder::Status::Missing;
        SaveValue value;
        /// What a text was last parsed into, or is yet to be made from.
        std::optional<BigInt> bigInteger;
        std::optional<SavedRecord> record;
    };

    static SaveStore& Instance() { return Shared<SaveStore>(); }

    SaveStore();
    ~SaveStore();

    SaveFolder& Folder() { return folder; }

    /// Reads the key's file unless it is known. The reference lasts until the whole save is replaced.
    Entry& Load(std::string_view key);
    void Store(std::string_view key, Entry entry, bool delayed = false);
    void Delete(std::string_view key);
    bool ReplaceAll(const SaveEntries& entries);

    /// Lets time pass for the delayed writes.
    void Advance(Seconds elapsed);
    /// Makes the delayed writes now and waits for the disk.
    void Flush();

private:
    struct DelayedWrite {
        std::string key;
        Seconds left = LAZY_SECOND;
        /// Cleared by an immediate write, after which the next delayed one starts a timer of its own.
        bool registered = true;
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Entry& Slot(std::string_view key);
    void Write(std::string_view key, Entry& entry);
    void Unregister(std::string_view key);

    SaveFolder folder;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    /// The pending delayed writes, with their timers.
    std::vector<DelayedWrite> lazyActionDict;
};
