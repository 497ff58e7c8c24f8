#pragma once

/// What happens once as the application starts.
class AppDelegate final {
public:
    AppDelegate() = delete;

    /// Sets up what lives for the whole run. It waits for no outside service: one that fails stays without effect.
    static void OnInitializeAfterSceneLoad();
};
