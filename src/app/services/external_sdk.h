#pragma once

#include <functional>

namespace framework::ExternalSdk {

/// Sign-in to game services, and the five achievements for the default dungeon's best stage.
class PlayGames final {
public:
    static constexpr bool Enabled = true;
    /// The achievements lie this many stages apart.
    static constexpr int achievementStageInterval = 50;

    PlayGames() = delete;

    static void Init();
    static bool Authenticated();

    /// Signs in silently; if that fails, it may go on to ask the player.
    static void Connect(bool retryOnFailed);
    /// Asks the player. When already signed in, it does nothing and never calls back. The answer may come after the
    /// scene has changed, so `Guard` the callback.
    static void SignIn(std::function<void(bool)> callback = {});

    static void UpdateAchivement();
    static void ShowAchievementsUI();
};

} // namespace framework::ExternalSdk
