/*
 * Builds the achievements from the configured ids and passes sign-in and progress on to the game
 * services. Activation and each report build the list anew from the same settings, so their ids
 * and goals agree. A sign-in by prompt reports progress as soon as it succeeds, and opening the
 * achievements does so beforehand.
 */
#include "app/services/external_sdk.h"

#include <fmt/format.h>

#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"
#include "platform/game_services/game_services.h"

using platform::GameServices;

namespace framework::ExternalSdk {
namespace {

std::vector<platform::Achievement> Achievements() {
    std::vector<platform::Achievement> list;
    for (const std::string& id : Settings::Instance().achievementIds) {
        // Counts from 1 by the entries already made: the first id gets the goal 1 * 50 = 50, the
        // third 3 * 50 = 150. The order of the ids in the settings therefore decides goal, name
        // and icon.
        const int number = static_cast<int>(list.size()) + 1;
        list.push_back({.id = id,
                        .nameKey = fmt::format("STAGE_ACHIEVEMENT_NAME_{}", number),
                        .descriptionKey = "STAGE_ACHIEVEMENT_DESC",
                        .goal = number * PlayGames::achievementStageInterval,
                        .icon = fmt::format("Sprite/resources_atlas/titile_icon_{}", number)});
    }
    return list;
}

} // namespace

void PlayGames::Init() {
    GameServices::Instance().Activate(Achievements());
}

bool PlayGames::Authenticated() {
    return GameServices::Instance().IsSignedIn();
}

void PlayGames::Connect(bool retryOnFailed) {
    if (Authenticated()) return;
    GameServices::Instance().SignInSilently([retryOnFailed](bool signedIn) {
        if (!signedIn && retryOnFailed) SignIn();
    });
}

void PlayGames::SignIn(std::function<void(bool)> callback) {
    if (Authenticated()) return;
    GameServices::Instance().SignIn([callback](bool signedIn) {
        if (signedIn) UpdateAchivement();
        if (callback) callback(signedIn);
    });
}

void PlayGames::UpdateAchivement() {
    const int bestStage = GlobalSaveDataManager::GetDefaultDungeonMaxStage();
    for (const platform::Achievement& achievement : Achievements()) {
        // Progress is all or nothing: a best stage of 120 reports 100 for the goals 50 and 100,
        // and 0 for 150.
        GameServices::Instance().ReportProgress(achievement.id, bestStage >= achievement.goal ? 100 : 0);
    }
}

void PlayGames::ShowAchievementsUI() {
    UpdateAchivement();
    GameServices::Instance().ShowAchievements();
}

} // namespace framework::ExternalSdk
