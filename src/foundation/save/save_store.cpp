#include "foundation/save/save_store.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/encoding.h"
#include "engine/core/record_json.h"
#include "engine/scene/singleton_component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/settings.h"

namespace {

using Status = SaveFolder::Status;

const std::filesystem::path& DataFolder() {
    const std::filesystem::path& folder = Settings::Instance().dataFolder;
    if (folder.empty()) throw std::logic_error("The save was used before the data folder was set");
    return folder;
}

/// Runs the delayed writes through every scene, and flushes the save when the game leaves the screen.
class SaveHost final : public SingletonComponent<SaveHost, Lifetime::Run> {
    void OnCreate() override { GetNode().name = "SaveWrapper"; }
    void Update() override { SaveStore::Instance().Advance(Seconds(Time::Delta())); }
    void OnSuspend() override { SaveStore::Instance().Flush(); }
    void OnDestroy() override { SaveStore::Instance().Flush(); }
};

} // namespace

SaveStore::SaveStore() : folder(DataFolder()) {}

SaveStore::~SaveStore() {
    // A write that fails this late leaves the entry its old value, which is better than ending the program here.
    try {
        Flush();
    } catch (...) {
    }
}

SaveStore::Entry& SaveStore::Slot(std::string_view key) {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : entries[std::string(key)];
}

SaveStore::Entry& SaveStore::Load(std::string_view key) {
    const auto found = entries.find(key);
    if (found != entries.end() && found->second.status != Status::Unreadable) return found->second;
    SaveFolder::Reading reading = folder.Read(key);
    return Slot(key) = {reading.status, std::move(reading.value)};
}

void SaveStore::Store(std::string_view key, Entry entry, bool delayed) {
    if (key.empty()) return;
    Entry& slot = Slot(key);
    if (slot.status == Status::Unreadable) {
        // The new value was worked out from a default that stood in for the real one, which it must not replace.
        entries.erase(entries.find(key));
        return;
    }
    slot = std::move(entry);
    slot.status = Status::Found;
    // Tools use the save without a world; for them the destructor flushes.
    if (Registry::Current().Find<World>()) SaveHost::Instance();
    const auto isRegistered = [&](const DelayedWrite& write) { return write.registered && write.key == key; };
    if (!delayed) {
        Write(key, slot);
        Unregister(key);
    } else if (std::ranges::none_of(lazyActionDict, isRegistered)) {
        lazyActionDict.push_back({std::string(key)});
    }
}

void SaveStore::Write(std::string_view key, Entry& entry) {
    if (entry.record) entry.value = EncodeBase64(WriteJson(entry.record->fields).Dump());
    folder.Write(key, entry.value);
}

void SaveStore::Unregister(std::string_view key) {
    for (DelayedWrite& write : lazyActionDict) {
        if (write.key == key) write.registered = false;
    }
}

void SaveStore::Delete(std::string_view key) {
    std::erase_if(lazyActionDict, [&](const DelayedWrite& write) { return write.key == key; });
    folder.Delete(key);
    Slot(key) = {};
}

bool SaveStore::ReplaceAll(const SaveEntries& replacement) {
    if (!folder.ReplaceAll(replacement)) return false;
    lazyActionDict.clear();
    entries.clear();
    return true;
}

void SaveStore::Advance(Seconds elapsed) {
    for (DelayedWrite& write : lazyActionDict) {
        write.left -= elapsed;
        if (write.left <= 0s) Write(write.key, Slot(write.key));
    }
    std::erase_if(lazyActionDict, [](const DelayedWrite& write) { return write.left <= 0s; });
}

void SaveStore::Flush() {
    Advance(LAZY_SECOND);
    folder.Sync();
}
