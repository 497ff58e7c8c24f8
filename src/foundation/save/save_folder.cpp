/*
 * Stores each save entry as a file named after its key. `Write` and `Delete` only queue a change,
 * which `WriteChanges` carries out in order on another thread, while reads, `ReplaceAll` and
 * `Sync` first wait for the queue to empty. Queued changes reach the disk for certain only with
 * `Sync`, which works off `unsyncedNames`. That set has no lock, so the calls that change it must
 * not overlap.
 */
#include "foundation/save/save_folder.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/encoding.h"
#include "engine/core/files.h"

namespace {

/// What a plain name may not hold becomes '%' and two hexadecimal digits.
std::string FileName(std::string_view key) {
    if (IsPlainFileName(key)) return std::string(key);
    std::string name;
    for (const char& character : key) {
        const std::string_view one(&character, 1);
        name += IsPlainFileName(one) ? std::string(one) : "%" + EncodeHex(one);
    }
    return name;
}

std::string KeyOf(std::string_view name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char byte = name[i];
        // In "a%2Fb" the '%' at 1 has two digits behind it: they are read as 47, which is '/', and
        // the index skips to the 'b'.
        if (byte == '%' && i + 2 < name.size()) {
            std::from_chars(name.data() + i + 1, name.data() + i + 3, byte, 16);
            i += 2;
        }
        key += static_cast<char>(byte);
    }
    return key;
}

} // namespace

// The temporary file lies outside the entries' folder, so a leftover one is not listed as a key.
SaveFolder::SaveFolder(const std::filesystem::path& dataFolder)
    : folder(dataFolder / FOLDER_PATH), temporaryFile(dataFolder / "entry.tmp") {}

SaveFolder::~SaveFolder() {
    WaitForWrites();
}

void SaveFolder::Hand(Change change) {
    {
        const std::lock_guard lock(changesMutex);
        changes.push_back(std::move(change));
    }
    // Writer and waiters share this condition, and waking just one could pick a waiter and leave
    // the writer asleep.
    changed.notify_all();
}

void SaveFolder::WaitForWrites() const {
    std::unique_lock lock(changesMutex);
    // A change leaves the queue only after it was carried out, so an empty queue means that none
    // is still in progress. Called on the writer's own thread, this would never return.
    changed.wait(lock, [this] { return changes.empty(); });
}

void SaveFolder::WriteChanges(const std::stop_token& stop) {
    std::unique_lock lock(changesMutex);
    // After a stop request the wait still returns true while changes are left, so the loop ends
    // only with an empty queue.
    while (changed.wait(lock, stop, [this] { return !changes.empty(); })) {
        const Change& change = changes.front();
        // The lock is released during the slow disk work so that `Hand` does not block. The
        // reference stays valid, as adding at the back moves no element.
        lock.unlock();
        // A failure leaves the entry its old value, which the game reads back from its cache until the next start.
        if (change.bytes) {
            ReplaceFile(folder / change.name, *change.bytes, temporaryFile);
        } else {
            RemovePath(folder / change.name);
        }
        lock.lock();
        changes.pop_front();
        if (changes.empty()) changed.notify_all();
    }
}

std::filesystem::path SaveFolder::PathOf(std::string_view key) const {
    return folder / FileName(key);
}

std::vector<std::string> SaveFolder::Keys() const {
    WaitForWrites();
    std::vector<std::string> keys = ListFiles(folder);
    for (std::string& key : keys) key = KeyOf(key);
    return keys;
}

SaveFolder::Reading SaveFolder::Read(std::string_view key) const {
    WaitForWrites();
    const std::filesystem::path path = PathOf(key);
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        std::error_code error;
        // Tells an entry that does not exist from one that is there but cannot be read.
        const bool missing = std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
        return {missing ? Status::Missing : Status::Unreadable};
    }
    std::optional<SaveValue> value = DecodeSaveValue(*bytes);
    if (!value) return {Status::Damaged};
    return {Status::Found, std::move(*value)};
}

bool SaveFolder::MayWrite() {
    ++writeCount;
    // With a limit of 2, two calls pass and all later ones are refused, as the 0 stays. Without a
    // limit nothing is refused.
    if (!writesBeforeFailure) return true;
    if (*writesBeforeFailure == 0) return false;
    --*writesBeforeFailure;
    return true;
}

bool SaveFolder::Write(std::string_view key, const SaveValue& value) {
    if (!MayWrite() || key.empty()) return false;
    // True means queued, not written. A name already in the set is not added again, so an entry
    // written ten times is synced once.
    Hand({*unsyncedNames.insert(FileName(key)).first, EncodeSaveValue(value)});
    return true;
}

bool SaveFolder::Delete(std::string_view key) {
    if (!MayWrite() || key.empty()) return false;
    Hand({*unsyncedNames.insert(FileName(key)).first, std::nullopt});
    return true;
}

bool SaveFolder::ReplaceAll(const SaveEntries& entries) {
    if (!MayWrite()) return false;
    // A change still queued would otherwise land in the new folder after the swap and overwrite a
    // restored entry.
    WaitForWrites();
    const std::filesystem::path aside = folder.native() + ".new";
    const auto writeAside = [&](const SaveEntries::value_type& entry) {
        const std::filesystem::path path = aside / FileName(entry.first);
        return WriteFile(path, EncodeSaveValue(entry.second)) && SyncToDisk(path);
    };
    // Every step needs the one before, and the chain stops at the first failure. The new entries
    // are synced before the swap, so the old folder stays in place until the new one is complete.
    const bool replaced = RemovePath(aside) && MakeFolder(aside) && std::ranges::all_of(entries, writeAside) &&
                          SyncToDisk(aside) && MakeFolder(folder) && SwapPaths(aside, folder);
    // After a swap this path holds the old entries; after a failure, the unfinished new ones.
    RemovePath(aside);
    if (replaced) {
        unsyncedNames.clear();
        SyncToDisk(folder.parent_path());
    }
    return replaced;
}

void SaveFolder::Sync() {
    WaitForWrites();
    if (unsyncedNames.empty()) return;
    // The files come first and the folder last, which makes new names and deletions durable.
    for (const std::string& name : std::exchange(unsyncedNames, {})) SyncToDisk(folder / name);
    SyncToDisk(folder);
}
