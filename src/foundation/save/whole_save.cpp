/*
 * Copies the whole save out of the folder or replaces it there, keeping the store and its
 * dependents in step.
 */
#include "foundation/save/whole_save.h"

#include "foundation/save/save_bound.h"
#include "foundation/save/save_store.h"

std::optional<SaveEntries> ReadWholeSave() {
    SaveStore& store = SaveStore::Instance();
    // Needed first, as the loop reads the files and not the store's memory.
    store.Flush();
    SaveEntries entries;
    for (const std::string& key : store.Folder().Keys()) {
        SaveFolder::Reading reading = store.Folder().Read(key);
        if (reading.status == SaveFolder::Status::Unreadable) return std::nullopt;
        if (reading.status == SaveFolder::Status::Found) entries.emplace(key, std::move(reading.value));
    }
    return entries;
}

bool ReplaceWholeSave(const SaveEntries& entries) {
    if (!SaveStore::Instance().ReplaceAll(entries)) return false;
    // Only after success, so that dependents load again from the new entries.
    SaveDependents::Instance().DropAll();
    return true;
}
