#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/record.h"
#include "foundation/version/app_version.h"

/// The account's own small record, kept encrypted: when and with which version of the app it was made, and whether the
/// tutorial gacha is still on offer. Every change is saved at once.
struct UserBasicData {
    static constexpr std::string_view Name = "USER_INFO";
    static constexpr int TUTORIAL_GACHA_ID = 1234;
    static constexpr int TUTORIAL_GACHA_UNLOCK_FLOOR = 140;

    static UserBasicData& Instance();
    /// Makes the next `Instance` load the record again. A restore or a wipe does so by itself.
    static void Destroy();
    static int GetTutorialGachaId() { return TUTORIAL_GACHA_ID; }

    /// Called once, when the server has given a new user id.
    void SetCreateData(std::string_view version, std::int64_t unixSeconds);
    void Save() const;
    /// "3.4" for an account from before versions were recorded.
    AppVersion GetCreatedVersion() const;
    void SetEnableTutorialGacha(bool enable);
    bool GetEnableTutorialGacha();

    std::string createdVersion;
    std::int64_t createdDate = 0;
    bool enableTutorialGacha = false;
    RECORD_FIELDS(createdVersion, createdDate, enableTutorialGacha)
};

/// The server's answer to the request for a user id.
struct GeneratedUser {
    int user_id = -1;
    RECORD_FIELDS(user_id)
};
