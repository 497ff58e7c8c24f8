/*
 * Typed access to the entries that `SaveStore` keeps in memory. Getters, except the one for bytes,
 * go through `Read`, which checks the cached entry against the type asked for and discards it on a
 * mismatch; setters hand the store a new entry. Big integers and records are saved as text, with
 * their parsed form beside it in the same entry, so that storing anything else under the key drops
 * both together.
 */
#include "foundation/save/save_wrapper.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/encoding.h"
#include "engine/core/number_text.h"
#include "engine/core/record_json.h"
#include "engine/core/text.h"
#include "foundation/save/save_events.h"
#include "foundation/save/save_store.h"
#include "foundation/save/whole_save.h"

namespace {

using Reason = SaveWrapper::DataBrokenReason;
using Status = SaveFolder::Status;

constexpr std::array BROKE_DATA_RESET_1_INT_KEY_LIST = {"SERVANT_LV_SAVE_KEY_", "ARTIFACT_LV_SAVE_KEY_"};

/// Null for the empty key.
SaveStore::Entry* Load(std::string_view key) {
    if (!key.empty()) return &SaveStore::Instance().Load(key);
    // Callers take the null for a missing key, so a getter still returns its default.
    SendSaveEvent({"empty_save_key"});
    return nullptr;
}

void Discard(std::string_view key, Reason reason) {
    // Deletion leaves the cached entry as Missing, so the next read gives the default without a
    // second report. It also ends the held value, so pointers to it must not be used afterwards.
    SaveWrapper::DeleteKey(key);
    SaveWrapper::SendBrokenDataLog(key, reason);
}

// What `Read` found. The pointers lead into the store's cache, so copy the value out before the
// key is stored or deleted again.
template <class T>
struct Lookup {
    /// Null unless the key holds a value of this kind.
    const T* value = nullptr;
    SaveStore::Entry* entry = nullptr;
    bool wasBroken = false;

    T Or(T fallback) const { return value ? *value : std::move(fallback); }
};

template <class T>
Lookup<T> Read(std::string_view key) {
    SaveStore::Entry* entry = Load(key);
    // Unreadable is kept apart from Damaged: the file may be readable later, so it gives the
    // default but is not deleted.
    if (!entry || entry->status == Status::Missing || entry->status == Status::Unreadable) return {};
    // The kind must match exactly: an int entry read as a float is discarded, not converted.
    if (entry->status == Status::Found && std::holds_alternative<T>(entry->value)) {
        return {&std::get<T>(entry->value), entry};
    }
    Discard(key, Reason::ES2Load);
    return {.wasBroken = true};
}

void Write(std::string_view key, SaveValue value, bool delayed = false) {
    SaveStore::Instance().Store(key, {.value = std::move(value)}, delayed);
}

} // namespace

bool SaveWrapper::HasKey(std::string_view key) {
    const SaveStore::Entry* entry = Load(key);
    // Damaged and unreadable entries count as present too, since nothing is discarded here.
    return entry && entry->status != Status::Missing;
}

bool SaveWrapper::GetBool(std::string_view key) {
    return Read<bool>(key).Or(false);
}

void SaveWrapper::SetBool(std::string_view key, bool value) {
    Write(key, value);
}

int SaveWrapper::GetInt(std::string_view key, int defaultValue) {
    const Lookup<int> found = Read<int>(key);
    const auto isInKey = [&](std::string_view family) { return text::Contains(key, family); };
    // A damaged "SERVANT_LV_SAVE_KEY_7" is stored again as 1 and ignores the caller's default.
    // `Read` has already deleted the entry, so this write starts from a missing one.
    if (found.wasBroken && std::ranges::any_of(BROKE_DATA_RESET_1_INT_KEY_LIST, isInKey)) {
        SetInt(key, 1);
        return 1;
    }
    return found.Or(defaultValue);
}

void SaveWrapper::SetInt(std::string_view key, int value, bool delayed) {
    Write(key, value, delayed);
}

void SaveWrapper::AttachInt(std::string_view key, int amount) {
    // Added up as doubles, which hold any sum of two ints exactly: 2147483647 plus 1 is 2147483648
    // there and is then cut back to 2147483647, where int arithmetic would overflow.
    SetInt(key, SaturateToInt(static_cast<double>(GetInt(key)) + amount));
}

void SaveWrapper::DetachInt(std::string_view key, int amount) {
    SetInt(key, SaturateToInt(static_cast<double>(GetInt(key)) - amount));
}

float SaveWrapper::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key).Or(defaultValue);
}

void SaveWrapper::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

std::string SaveWrapper::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key).Or(std::string(defaultValue));
}

void SaveWrapper::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

BigInt SaveWrapper::GetBigInteger(std::string_view key) {
    const Lookup<std::string> found = Read<std::string>(key);
    if (!found.value) return 0;
    // A reference into the cache entry, so the text is parsed once and later calls return the kept
    // number.
    std::optional<BigInt>& number = found.entry->bigInteger;
    if (!number) number = BigInt::Parse(*found.value);
    if (number) return *number;
    Discard(key, Reason::CastBigInteger);
    return 0;
}

void SaveWrapper::SetBigInteger(std::string_view key, const BigInt& value) {
    // Keeps the number beside its text, so that the next read need not parse it.
    SaveStore::Instance().Store(key, {.value = value.ToString(), .bigInteger = value});
}

DateTime SaveWrapper::GetDate(std::string_view key, bool fillWithNow) {
    if (const DateTime* saved = Read<DateTime>(key).value) return *saved;
    const DateTime filled = fillWithNow ? Clock::Instance().Now() : DateTime();
    // When the entry was merely unreadable, the store refuses this write, so the real date on disk
    // is not replaced by the filler.
    SetDate(key, filled);
    return filled;
}

void SaveWrapper::SetDate(std::string_view key, DateTime value) {
    Write(key, value);
}

void SaveWrapper::SetDateNow(std::string_view key) {
    SetDate(key, Clock::Instance().Now());
}

double SaveWrapper::GetPassedSec(std::string_view key, bool fillWithNow) {
    const DateTime saved = GetDate(key, fillWithNow);
    // A missing date without `fillWithNow` counts from the zero date, which gives a very large
    // number of seconds.
    return (Clock::Instance().Now() - saved).count();
}

std::vector<std::string> SaveWrapper::GetStringList(std::string_view key) {
    return Read<std::vector<std::string>>(key).Or({});
}

void SaveWrapper::SetStringList(std::string_view key, std::vector<std::string> value) {
    Write(key, std::move(value));
}

std::vector<int> SaveWrapper::GetIntList(std::string_view key) {
    return Read<std::vector<int>>(key).Or({});
}

void SaveWrapper::SetIntList(std::string_view key, std::vector<int> value) {
    Write(key, std::move(value));
}

std::optional<std::string> SaveWrapper::GetBytes(std::string_view key) {
    const SaveStore::Entry* entry = Load(key);
    // Checked here instead of through `Read`, which would delete an entry that is damaged or of
    // another kind.
    if (!entry || entry->status != Status::Found || !std::holds_alternative<SaveBytes>(entry->value)) {
        return std::nullopt;
    }
    return std::get<SaveBytes>(entry->value).bytes;
}

void SaveWrapper::SetBytes(std::string_view key, std::string bytes) {
    Write(key, SaveBytes{std::move(bytes)});
}

std::shared_ptr<void> SaveWrapper::GetRecord(std::string_view key, const std::type_info& type, SavedRecord (*make)()) {
    const Lookup<std::string> found = Read<std::string>(key);
    if (found.value) {
        std::optional<SavedRecord>& cached = found.entry->record;
        // The object may be cast back only to the type it was made as, so a request for another
        // type parses the text anew.
        if (cached && *cached->type == type) return cached->object;
        const std::optional<Json> json = Json::Parse(DecodeBase64(*found.value).value_or(""));
        // The record starts with its initialisers and is cached only once its fields have been
        // read, so a failed parse never reaches a caller.
        if (const SavedRecord record = make(); json && ReadJson(*json, record.fields)) {
            return cached.emplace(record).object;
        }
    }
    if (found.value || found.wasBroken) Discard(key, Reason::ClassDesrialize);
    return nullptr;
}

void SaveWrapper::SetRecord(std::string_view key, SavedRecord record, bool delayed) {
    // The empty text only marks the kind, so that `Read` finds a string. The store fills it in
    // from the record's fields when it writes, which is how a delayed write picks up later
    // changes.
    SaveStore::Instance().Store(key, {.value = std::string(), .record = std::move(record)}, delayed);
}

void SaveWrapper::DeleteKey(std::string_view key) {
    SaveStore::Instance().Delete(key);
}

void SaveWrapper::DeleteIntKey(std::string_view key) {
    if (HasKey(key)) DeleteKey(key);
}

void SaveWrapper::DeleteAll() {
    // Goes through the replacement of the whole save, which also clears cached entries and pending
    // delayed writes; deleting key by key would leave the dependents holding old data.
    ReplaceWholeSave({});
}

void SaveWrapper::Flush() {
    SaveStore::Instance().Flush();
}

void SaveWrapper::SendBrokenDataLog(std::string_view key, DataBrokenReason reason) {
    for (const SaveEvent& event : BrokenDataEvents(key, reason)) SendSaveEvent(event);
}
