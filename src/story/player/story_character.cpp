/*
 * Loads an actor's figure and carries out the commands that pose, order and animate it. Two nested
 * nodes share the work: the outer one takes moves and scaling, the figure inside it takes alpha,
 * skin and animation, while shaking falls to the actor itself. Timed commands keep their tweens in
 * one slot per kind, so restarting a slot ends only its own predecessor. Loading has to come
 * first, because commands that need a figure return early without one.
 */
#include "story/player/story_character.h"

#include <algorithm>

#include "engine/animation/figure.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/layers.h"
#include "story/script/story_assets.h"

namespace {

// Nothing quicker can be seen, and a tween would spend the frame on it.
constexpr float shortestFlicker = 0.005f;
constexpr int highestVibrato = 120;

// The folder decides which loader is asked; whatever is neither a servant nor a stage enemy counts
// as a story character.
std::shared_ptr<const FigureModel> LoadModel(std::string_view file) {
    AssetBundleCache& assets = AssetBundleCache::Instance();
    const std::string_view folder = story_assets::FigureFolder(file);
    if (folder == "servant") return assets.LoadSdCharacterPrefab(file);
    return folder == "enemy_stage" ? assets.LoadEnemy(file) : assets.LoadStoryCharacterPrefab(file);
}

std::string WithoutUnderscores(std::string_view name) {
    return text::Replace(name, "_", "");
}

} // namespace

// A vibrato of 200 is played as 120, while zero or less adds no shake at all.
void AddShake(Tween& tween, Vec2 strength, float seconds, int vibrato) {
    if (seconds > 0 && vibrato > 0) tween.Shake(strength, Seconds(seconds), std::min(vibrato, highestVibrato));
}

// The old figure goes before the new one is looked up, so a failed load leaves the actor empty
// rather than with its former figure.
bool StoryCharacter::LoadFigure(std::string_view figureName) {
    Unload();
    std::shared_ptr<const FigureModel> model = LoadModel(figureName);
    if (!model) return false;
    transform = Create();
    skeleton = transform->Create<Figure>(std::move(model));
    skeleton->scale = Vec2(enlargement);
    return true;
}

void StoryCharacter::Load(const CharacterCommand& command) {
    if (!LoadFigure(command.FileName)) return;
    transform->position = {command.X, command.Y};
    transform->scale = Vec2(command.Scale);
    // At an X of exactly 0 the figure keeps facing right.
    skeleton->SetFlipX(command.X > 0); // figures are drawn facing right
    SetOrder(layers::stage_character_mid, command.Order);
    ChangePose(command.Pose, true);
    ChangeFace(command.Face);
}

void StoryCharacter::Load(std::string_view figureName) {
    if (!LoadFigure(figureName)) return;
    transform->scale = Vec2(canvasUnitsPerWorldUnit);
    Preview();
}

// The tweens are stopped before the nodes they drive are destroyed. The actor's own node survives,
// so any offset left by a shake is cleared by hand.
void StoryCharacter::Unload() {
    for (Tween& tween : tweens) tween.Stop();
    position = {0, 0};
    if (transform) transform->Destroy();
    transform = nullptr;
    skeleton = nullptr;
}

Figure* StoryCharacter::Skeleton() const {
    return skeleton.Get();
}

void StoryCharacter::ChangePose(int poseId, bool isLoop) {
    ChangePose(fmt::format("pose_{}", poseId), isLoop);
}

// Without a figure both attempts return false, so no check is needed here.
void StoryCharacter::ChangePose(std::string_view poseName, bool isLoop) {
    if (!PlayAnimation(poseName, TrackDefault, isLoop))
        PlayAnimation(WithoutUnderscores(poseName), TrackDefault, isLoop);
}

void StoryCharacter::ChangeFace(int faceId) {
    ChangeFace(fmt::format("face_{}", faceId));
}

void StoryCharacter::ChangeFace(std::string_view faceName) {
    if (!skeleton) return;
    skeleton->SetSkin(skeleton->HasSkin(faceName) ? std::string(faceName) : WithoutUnderscores(faceName));
    PlayBlinkAnimation();
}

bool StoryCharacter::PlayAnimation(std::string_view animation, int track, bool isLoop) {
    return skeleton && skeleton->GetAnimator().Play(animation, {.track = track, .loop = isLoop, .fade = false});
}

void StoryCharacter::StopAnimation(int track) {
    if (skeleton) skeleton->GetAnimator().Stop(track);
}

void StoryCharacter::SetOrder(SortingLayer sortingLayer, int sortingOrder) {
    if (skeleton) skeleton->sorting = Sorting{sortingLayer, sortingOrder};
}

// Only the order changes and the layer stays; a figure that has not been given a sorting yet is
// left alone.
void StoryCharacter::ApplyOrderCommand(const OrderCommand& command) {
    if (skeleton && skeleton->sorting) skeleton->sorting->order = command.Order;
}

// Returns the stored tween itself, so that what callers chain onto it lands in the slot and can be
// stopped later.
Tween& StoryCharacter::RestartTween(Slot kind, Node& target) {
    StopTween(kind);
    return tweens[kind] = Tween(target);
}

void StoryCharacter::ApplyMoveCommand(const MoveCommand& command) {
    if (!transform) return;
    // Starting from the present place keeps the other axis: an actor at (2, 1) told to move
    // vertically to 3 goes to (2, 3). A vertical move that replaces a horizontal one under way
    // therefore aims at the x reached so far.
    Vec2 target = transform->position;
    (command.IsVertical ? target.y : target.x) = command.Target;
    Tween& move = RestartTween(TweenMove, *transform).MoveTo(target, Seconds(command.Duration)).Ease(Ease::OutCubic);
    if (command.Duration <= 0) move.Complete();
}

void StoryCharacter::ApplyAlphaCommand(const AlphaCommand& command) {
    if (!skeleton) return;
    Tween& fade = RestartTween(TweenAlpha, *skeleton).FadeTo(command.Alpha, Seconds(command.Duration));
    if (command.Duration <= 0) fade.Complete();
}

void StoryCharacter::ApplyScaleCommand(const ScaleCommand& command) {
    if (!transform) return;
    Tween& resize = RestartTween(TweenScale, *transform).ScaleTo(command.Scale, Seconds(command.Duration));
    if (command.Duration <= 0) resize.Complete();
}

void StoryCharacter::ApplyTintCommand(const TintCommand& command) {
    if (!skeleton) return;
    StopTween(TweenTint);
    if (command.IsStop) {
        skeleton->alpha = command.Alpha;
        return;
    }
    // Unless both duration and speed are above zero, the flicker runs until it is stopped or
    // replaced.
    int legs = Tween::forever;
    float period = command.Speed;
    if (command.Duration > 0 && command.Speed > 0) {
        // Fits a whole number of periods into the duration by adjusting the period. A duration of
        // 3 with a speed of 0.7 gives 4 legs and a period of 0.75, so each fade takes 0.375
        // seconds. A duration shorter than the speed still gets one leg.
        legs = std::max(1, SaturateToInt(command.Duration / command.Speed));
        period = command.Duration / static_cast<float>(legs);
    }
    RestartTween(TweenTint, *skeleton).FadeTo(command.Alpha, Seconds(std::max(period / 2, shortestFlicker))).Yoyo(legs);
}

/// It is the actor's own node that shakes, so that a move can go on meanwhile and still end where it should.
void StoryCharacter::ApplyShakeCommand(const ShakeCommand& command) {
    if (!transform) return;
    // The old shake has to stop before the position is reset, or the new one would start from a
    // leftover offset.
    Tween& shake = RestartTween(TweenShake, *this);
    position = {0, 0};
    AddShake(shake, {command.X, command.Y}, command.Duration, command.Vibrato);
}
