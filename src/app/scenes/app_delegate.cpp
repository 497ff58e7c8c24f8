/*
 * Starts the services that outlive a single scene, one after another and in a fixed order, and
 * waits for none of them.
 */
#include "app/scenes/app_delegate.h"

#include "app/analytics/adjust_manager.h"
#include "app/audio/audio_manager.h"
#include "app/back_key/back_key_listener.h"
#include "app/panels/drag_threshold.h"
#include "app/services/external_sdk.h"
#include "app/services/firebase_manager.h"
#include "app/title/title_scene_manager.h"
#include "foundation/save/save_wrapper.h"
#include "platform/ads/ad_network.h"

void AppDelegate::OnInitializeAfterSceneLoad() {
    using framework::ExternalSdk::PlayGames;

    AudioManager::Instance(); // buttons click from the first screen on
    AdjustManager::Start();
    BackKeyListener::Instance();
    DragThreshold::Apply();
    framework::FirebaseManager::Instance().Init();
    PlayGames::Init();
    // `INIT_FLAG` is first written when play starts from the title, so only a player who has never
    // got that far is asked to sign in after a silent failure.
    PlayGames::Connect(/*retryOnFailed=*/!SaveWrapper::HasKey(TitleSceneManager::INIT_FLAG));
    platform::AdNetwork::Instance().Initialize();
}
