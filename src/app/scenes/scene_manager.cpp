/*
 * Turns the place a change comes from into a scene name and hands it to the engine's world. Title,
 * start scene and story scenes have fixed targets, while a change from the stage or a prestige
 * first lets the story flow step in. `tempBackSceneName` carries the way back across that detour,
 * and the next change overwrites it.
 */
#include "app/scenes/scene_manager.h"

#include <utility>

#include "app/covers/loading_cover_canvas.h"
#include "engine/core/registry.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
#include "foundation/net/request_fields.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"
#include "platform/device.h"
#include "platform/url_opener.h"
#include "story/flow/story_flow.h"

SceneManager& SceneManager::Instance() {
    return Shared<SceneManager>();
}

const std::string& SceneManager::CurrentSceneName() {
    return World::Instance().SceneName();
}

void SceneManager::LoadScene(std::string sceneName) {
    World::Instance().LoadScene(std::move(sceneName));
}

void SceneManager::ExecSecneChange(FROM_TYPE fromType, std::string backSceneName) {
    tempBackSceneName = std::move(backSceneName);
    switch (fromType) {
    case FROM_TYPE::TITLE: return LoadScene("title");
    case FROM_TYPE::START_SCENE: return LoadStartScene();
    case FROM_TYPE::STORY_MAKER:
    case FROM_TYPE::STORY_REPLAY: return LoadScene(DEFAULT_SCENE_NAME);
    case FROM_TYPE::STAGE:
    case FROM_TYPE::PRESTAGE: break;
    }

    // True means that a story takes over the change, so a load here would compete with it. The
    // name stored above stays in place for the story's end.
    if (StoryFlow::Instance().PlayDueStory(fromType)) return;
    // Taken and cleared in one step, so that a used name does not linger. An empty name leads to
    // "stage", any other to itself.
    const std::string target = std::exchange(tempBackSceneName, {});
    LoadScene(target.empty() ? DEFAULT_SCENE_NAME : target);
}

void SceneManager::OpenHelp() {
    constexpr int androidOsType = 2;
    const platform::Device& device = platform::Device::Instance();
    const RequestFields asker{{"user_id", GlobalSaveDataManager::GetUserId()},
                              {"terminal_model_name", device.Model()},
                              {"os_type", androidOsType},
                              {"os_version", device.OperatingSystem()},
                              {"app_version", Settings::Instance().appVersion}};
    platform::UrlOpener::Instance().Open(WithQuery(Define::SUPPORT_URL(), asker));
}

LoadingCoverCanvas& SceneManager::InstantiateLoadingCover() {
    return Spawn<LoadingCoverCanvas>();
}
