#pragma once

#include "app/scenes/scene_manager.h"
#include "engine/scene/node.h"

/// The entry scene. The language comes from the device and the settings, so it only forwards to the start scene.
class LangSceneManager final : public Node {
    void OnStart() override { SceneManager::LoadStartScene(); }
};
