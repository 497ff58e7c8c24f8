#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/singleton_component.h"

class ProgressCanvas;

/// Copies the whole save to the server and back, under a progress cover. A backup is fetched with the user id and the
/// password it was made with, and only once. Transfers outlive the scene, so `Guard` the callbacks.
class EasySaveHelper final : public SingletonComponent<EasySaveHelper, Lifetime::Run> {
public:
    /// The text "UI_ERROR_DEVICE_CHANGE_BODY" followed by a failure's number explains it.
    enum class RESULT {
        SUCCESS,
        NOTFOUND,
        CONNECTION,
        NOUPLOADEDDATA,
        UNKNOWN,
        PROHIBITED,
        SAVEDATA,
        MULTIDATA,
        MERGE
    };
    using Callback = std::function<void(RESULT)>;

    /// Eight characters that are hard to mistake for one another.
    static std::string GeneratePassword();

    Routine UploadSaveData(std::string password, Callback callback);
    /// Such a backup cannot be fetched until the operator issues a code for it.
    Routine UploadSaveDataNoPassword(Callback callback) { return UploadSaveData("", std::move(callback)); }
    /// Uploads a packed `SaveContainer`, then hides the cover.
    Routine UploadData(std::string container, std::string password, Handle<ProgressCanvas> cover, Callback callback);

    /// Replaces the whole save with the backup, and deletes that from the server. Any failure leaves the save as it
    /// was.
    Routine DownloadSaveData(std::string userId, std::string password, Callback callback);
    Routine DeleteSaveData(std::string userId, std::string password, Callback callback);

    /// Copies the files of one folder into another.
    static bool DebugMoveSaveData(const std::filesystem::path& from, const std::filesystem::path& to);
};
