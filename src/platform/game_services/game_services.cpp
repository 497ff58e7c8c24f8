/*
 * Keeps the player's sign-in state and achievement progress. A silent sign-in follows the
 * remembered sign-out, while SignIn asks on a page. Progress and the achievements page need a
 * signed-in player.
 */
#include "platform/game_services/game_services.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "platform/game_services/pages.h"
#include "platform/host.h"

namespace platform {
namespace {

/// Exists while the player is signed out.
std::optional<std::filesystem::path> SignedOutFile() {
    const std::filesystem::path& folder = Host::Instance().folder;
    // Without a folder there is no file, and a sign-out is remembered only in memory.
    return folder.empty() ? std::nullopt : std::optional(folder / "signed_out");
}

} // namespace

void GameServices::OnCreate() {
    const auto file = SignedOutFile();
    signedOutByPlayer = file && FileExists(*file);
}

void GameServices::SignInSilently(Answer answer) {
    AfterRealTime(0s, [this, answer] {
        signedIn = available && !signedOutByPlayer;
        answer(signedIn);
    });
}

void GameServices::SignIn(Answer answer) {
    // The silent way answers false here, and no page opens.
    if (!available) return SignInSilently(std::move(answer));
    Spawn<SignInPage>([this, answer](bool agreed) {
        signedIn = agreed;
        // Declining leaves the remembered choice as it was.
        if (agreed) RememberSignedOut(false);
        answer(agreed);
    });
}

void GameServices::SignOut() {
    signedIn = false;
    RememberSignedOut(true);
}

void GameServices::RememberSignedOut(bool value) {
    signedOutByPlayer = value;
    // The file's existence is the whole record, so it is written empty.
    if (const auto file = SignedOutFile()) value ? WriteFile(*file, "") : RemovePath(*file);
}

void GameServices::ReportProgress(const std::string& id, int percent) {
    const auto achievement = std::ranges::find(achievements, id, &Achievement::id);
    // Progress never falls: 40 reported after 60 leaves 60. An unknown id is ignored.
    if (signedIn && achievement != achievements.end()) achievement->progress = std::max(achievement->progress, percent);
}

void GameServices::ShowAchievements() {
    if (signedIn && !World::Instance().Find<AchievementsPage>()) Spawn<AchievementsPage>(*this);
}

} // namespace platform
