#include "game/scenes.h"

#include "engine/scene/world.h"

void RegisterScenes() {
    World& world = World::Instance();
    world.RegisterScene("lang", [] {}); // TODO(app): the entry scene, and the start, download and title scenes.
    world.RegisterScene("stage", AssembleStageScene);
}
