/*
 * Starts one run of the game in dependency order: the data folder's lock, the resources and fonts,
 * the server, the settings and services, and finally the scene table. Start then loads a scene by
 * name, so it relies on the registrations that the constructor made. The members are destroyed in
 * reverse, so the embedded server is gone before the lock is released.
 */
#include "game/game.h"

#include "app/download/asset_bundle_manager.h"
#include "app/scenes/app_delegate.h"
#include "app/services/platform_host.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "game/back_key_chain.h"
#include "game/scenes.h"
#include "server/embedded_server.h"

Game::Game(LaunchOptions options) : lock(options.settings.dataFolder) {
    // Missing content or a missing font fails here, with its message.
    Resources::Instance();
    Fonts::Instance();

    // A reference, so the addresses filled in below are part of what is copied into the shared
    // settings.
    Settings& settings = options.settings;
    if (settings.serverUrl.empty()) {
        embeddedServer = std::make_unique<server::EmbeddedServer>(server::ServiceOptions{
            .database = settings.dataFolder / "server.db",
            .content = Resources::ContentFolder(),
            .clock = options.clock,
        });
        settings.serverUrl = embeddedServer->Url();
    }
    if (settings.contentUrl.empty()) settings.contentUrl = settings.serverUrl;
    if (settings.webUrl.empty()) settings.webUrl = settings.serverUrl;

    Settings::Instance() = settings;
    // The embedded server was given this same clock, so game and server agree on the time.
    Registry::Current().Provide(options.clock);
    if (options.seed) Random::Instance().Seed(*options.seed);
    InstallPlatformHost();
    RegisterScenes();
    // An old download must never hide an edit of the content.
    if (embeddedServer) AssetBundleManager::ClearCacheIfStuck();
}

Game::~Game() = default;

void Game::Start(std::string firstScene) {
    World::Instance().LoadScene(std::move(firstScene));
    RegisterBackKeyChains();
    AppDelegate::OnInitializeAfterSceneLoad();
}
