#pragma once

#include <string>

class LoadingCoverCanvas;

/// The router between the game's scenes. A change takes place at the end of the frame. `StoryFlow` is its side that
/// deals with stories.
class SceneManager final {
public:
    /// Where a change of scene comes from, which decides where it leads.
    enum class FROM_TYPE { STAGE, PRESTAGE, TITLE, STORY_MAKER, STORY_REPLAY, START_SCENE };

    static constexpr const char* DEFAULT_SCENE_NAME = "stage";

    static SceneManager& Instance();

    static const std::string& CurrentSceneName();
    static void LoadScene(std::string sceneName);
    /// Where the game begins again after maintenance or a failed download.
    static void LoadStartScene() { LoadScene("start_scene"); }

    /// The way back into play. From the battle or a rebirth it first plays a story that is unfinished or due.
    void ExecSecneChange(FROM_TYPE fromType, std::string backSceneName = {});

    /// Opens the support page, telling it who asks and on what device.
    static void OpenHelp();
    /// Blocks taps until the caller destroys it.
    static LoadingCoverCanvas& InstantiateLoadingCover();

    /// The scene to go on to after a story; the battle when empty.
    std::string tempBackSceneName;
};
