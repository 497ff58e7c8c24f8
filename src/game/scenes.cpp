/*
 * Fills the world's table of scenes, pairing each name with a function that builds the scene's
 * objects. Registering builds nothing yet; the names are what LoadScene is later given, "lang"
 * being the default first one. Where a scene has debug menus, they are added after its manager.
 */
#include "game/scenes.h"

#include "app/download/download_progress.h"
#include "app/start/lang_scene_manager.h"
#include "app/start/start_scene_manager.h"
#include "app/title/title_scene_manager.h"
#include "debug/debug_menu.h"
#include "debug/test_scene.h"
#include "engine/scene/world.h"
#include "story/maker/story_maker_manager.h"
#include "story/player/story_manager.h"
#include "story/replay/story_replay_manager.h"

void RegisterScenes() {
    World& world = World::Instance();
    world.RegisterScene("lang", [] { Spawn<LangSceneManager>(); });
    world.RegisterScene("start_scene", [] { Spawn<StartSceneManager>(); });
    world.RegisterScene("asset_download", [] { Spawn<DownloadProgress>(); });
    world.RegisterScene("title", [] {
        Spawn<TitleSceneManager>();
        AddTitleDebugMenus();
    });
    world.RegisterScene("stage", [] {
        AssembleStageScene();
        AddStageDebugMenu();
    });
    world.RegisterScene("test", AssembleTestScene);
    world.RegisterScene("story", [] {
        // The result is ignored on purpose: the first call of Instance is what makes the manager.
        StoryManager::Instance();
        AddStoryDebugMenu();
    });
    world.RegisterScene("story_maker", [] {
        StoryMakerManager::Instance();
        AddStoryMakerDebugMenu();
    });
    world.RegisterScene("story_replay", [] { StoryReplayManager::Instance(); });
}
