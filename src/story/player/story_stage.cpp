/*
 * Builds the layers on which a story is acted and changes them as commands come in. The background
 * picture and a node in world units, which holds the actors and the effect, hang under one root,
 * so shaking that root moves them all together. Character commands create, load or unload actors,
 * which are found again through a list of ids, while other tags reach them through GetCharacter.
 */
#include "story/player/story_stage.h"

#include "engine/animation/particle_effect.h"
#include "engine/ui/ui.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/layers.h"
#include "story/player/story_character.h"
#include "story/script/story_assets.h"

namespace {

constexpr float overscan = 1.07f; // so that the usual shake bares no edge

} // namespace

StoryStage::StoryStage() : Canvas({layers::stage_bg}) {
    Add(ui::Cover().Tint(theme.black));
    Add(cameraShakeRoot = ui::Stack(bgImage = ui::Image().Stretched()).Fill());
    bgImage->scale = Vec2(overscan);
    boards = cameraShakeRoot->Create();
    boards->scale = Vec2(canvasUnitsPerWorldUnit);
}

void StoryStage::LoadBackground(const std::string& backgroundToShow) {
    // The exchange stores the new name before comparing, so a request for the background already
    // shown returns without loading a sprite.
    if (std::exchange(backgroundName, backgroundToShow) == backgroundToShow) return;
    const bool isBlack = backgroundName == story_assets::blackBackground;
    bgImage->SetSprite(isBlack ? Sprite() : AssetBundleCache::Instance().LoadStoryBackground(backgroundName));
}

void StoryStage::ShowEffect(std::string_view effectName) {
    if (effectObj) effectObj->Destroy();
    // The old effect has gone by this point, so the name for no effect serves to take one off the
    // stage.
    if (effectName == story_assets::noEffect) return;
    effectObj = boards->Create<ParticleEffect>(effectName);
    effectObj->sorting = Sorting{layers::stage_character_effect};
}

void StoryStage::Shake(const CameraShakeCommand& command) {
    Tween shake(cameraShakeRoot);
    AddShake(shake, {command.X, command.Y}, command.Duration, command.Vibrato);
}

void StoryStage::ApplyCharacterCommand(const CharacterCommand& command) {
    StoryCharacter* actor = FindCharacter(command.Id);
    if (command.IsRemove) {
        if (actor) actor->Unload();
        return;
    }
    if (!actor) actor = characters.emplace_back(command.Id, boards->Create<StoryCharacter>()).second.Get();
    actor->Load(command);
}

StoryCharacter* StoryStage::FindCharacter(int id) const {
    for (const auto& [actorId, actor] : characters) {
        if (actorId == id) return actor.Get();
    }
    return nullptr;
}

StoryCharacter* StoryStage::GetCharacter(int id) const {
    if (StoryCharacter* named = FindCharacter(id)) return named;
    if (StoryCharacter* lead = FindCharacter(1)) return lead;
    return characters.empty() ? nullptr : characters.front().second.Get();
}

void StoryStage::Clear() {
    // Actors and effect are all children of this node, so one call removes them; the list must be
    // emptied along with it, as its entries refer to those actors.
    boards->DestroyChildren();
    characters.clear();
}
