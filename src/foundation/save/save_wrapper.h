#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "foundation/save/save_bound.h"
#include "foundation/save/saved_record.h"

/// The game's only way to keep values between runs: typed values under text keys. Reads come from memory after the
/// first. Writes reach their file at once, unless `delayed`: then a burst of them costs one write, 3 seconds after the
/// first, or at a suspend or quit.
///
/// A missing key reads as the default. An entry that is damaged, or of another kind than was asked for, is deleted,
/// reported to analytics and then reads as the default too.
class SaveWrapper final {
public:
    enum class DataBrokenReason { ES2Load, ClassDesrialize, CastBigInteger, FileNotFound };

    SaveWrapper() = delete;

    static bool HasKey(std::string_view key);

    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
    static void ToggleBool(std::string_view key) { SetBool(key, !GetBool(key)); }

    /// A damaged servant or artifact level becomes 1, so that its owner is not lost.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value, bool delayed = false);
    /// These stop at the limits of an int.
    static void AttachInt(std::string_view key, int amount);
    static void DetachInt(std::string_view key, int amount);
    static void IncrementInt(std::string_view key) { AttachInt(key, 1); }
    static void DecrementInt(std::string_view key) { DetachInt(key, 1); }

    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static BigInt GetBigInteger(std::string_view key);
    static void SetBigInteger(std::string_view key, const BigInt& value);

    /// Dates are local. A missing one is first stored: as now, or as the zero date that stands for never.
    static DateTime GetDate(std::string_view key, bool fillWithNow = false);
    static void SetDate(std::string_view key, DateTime value);
    static void SetDateNow(std::string_view key);
    static void ResetDate(std::string_view key) { SetDate(key, DateTime()); }
    /// Negative when the date lies ahead.
    static double GetPassedSec(std::string_view key, bool fillWithNow = false);

    /// The lists are copies: set one again to keep a change.
    static std::vector<std::string> GetStringList(std::string_view key);
    static void SetStringList(std::string_view key, std::vector<std::string> value);
    static std::vector<int> GetIntList(std::string_view key);
    static void SetIntList(std::string_view key, std::vector<int> value);

    /// Nothing when the entry is missing or unreadable; it is left as it is.
    static std::optional<std::string> GetBytes(std::string_view key);
    static void SetBytes(std::string_view key, std::string bytes);

    /// Null when there is none. Every call hands out the same object, so all holders see one another's changes. Fields
    /// are saved by name: one that is added later starts at its initialiser.
    template <class T>
    static std::shared_ptr<T> GetClass(std::string_view key) {
        return std::static_pointer_cast<T>(
            GetRecord(key, typeid(T), [] { return SavedRecord(std::make_shared<T>()); }));
    }
    /// The record must not be null. A delayed write stores the state that it has by then.
    template <class T>
    static void SetClass(std::string_view key, const std::shared_ptr<T>& record, bool delayed = false) {
        SetRecord(key, SavedRecord(record), delayed);
    }
    /// Saves a copy.
    template <Record T>
    static void SetClass(std::string_view key, const T& record, bool delayed = false) {
        SetClass(key, std::make_shared<T>(record), delayed);
    }

    /// Also cancels the key's delayed write.
    static void DeleteKey(std::string_view key);
    static void DeleteIntKey(std::string_view key);
    /// Wipes the save and drops its dependents (`SaveBound`). Copying and replacing it is in whole_save.h.
    static void DeleteAll();

    /// Makes the delayed writes now and waits for the disk. It happens by itself at a suspend and a quit.
    static void Flush();

    static void SendBrokenDataLog(std::string_view key, DataBrokenReason reason);

private:
    static std::shared_ptr<void> GetRecord(std::string_view key, const std::type_info& type, SavedRecord (*make)());
    static void SetRecord(std::string_view key, SavedRecord record, bool delayed);
};
