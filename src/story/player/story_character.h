#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "story/script/story_commands.h"

class Figure;

/// An actor on the story's stage, in world units: a figure that holds a pose, blinks and speaks all at once. A timed
/// command replaces the last of its own kind and leaves the others running. While it has no figure, and for whatever
/// the figure lacks, a command does nothing.
class StoryCharacter final : public Node {
public:
    static constexpr std::string_view KeyEye = "eye";
    static constexpr std::string_view KeyMouth = "mouth";
    static constexpr int TrackDefault = 0;
    static constexpr int TrackBlink = 1;
    static constexpr int TrackMouth = 2;
    /// How many times its drawn size a figure is shown at a scale of 1.
    static constexpr float enlargement = 2.4f;

    /// Each replaces the figure. The second is for a preview inside a canvas, and scales it to canvas units.
    void Load(const CharacterCommand& command);
    void Load(std::string_view figureName);
    void Preview() { PlayBlinkAnimation(); }
    void Unload();
    Figure* Skeleton() const;

    /// A name that the figure lacks is tried without its underscores.
    void ChangePose(int poseId, bool isLoop);
    void ChangePose(std::string_view poseName, bool isLoop);
    void ChangeFace(int faceId);
    void ChangeFace(std::string_view faceName);

    /// False when the figure has no such animation.
    bool PlayAnimation(std::string_view animation, int track, bool isLoop);
    void StopAnimation(int track);
    void PlayMouthAnimation() { PlayAnimation(KeyMouth, TrackMouth, false); }
    void StopMouthAnimation() { StopAnimation(TrackMouth); }
    void PlayBlinkAnimation() { PlayAnimation(KeyEye, TrackBlink, true); }

    void SetOrder(SortingLayer sortingLayer, int sortingOrder);
    void Wait(std::function<void()> callback) { After(1s, std::move(callback)); }

    void ApplyFaceCommand(const FaceCommand& command) { ChangeFace(command.Face); }
    void ApplyPoseCommand(const PoseCommand& command) { ChangePose(command.Pose, command.IsLoop); }
    void ApplyOrderCommand(const OrderCommand& command);
    void ApplyMoveCommand(const MoveCommand& command);
    void ApplyAlphaCommand(const AlphaCommand& command);
    void ApplyTintCommand(const TintCommand& command);
    void ApplyScaleCommand(const ScaleCommand& command);
    void ApplyShakeCommand(const ShakeCommand& command);

private:
    enum Slot { TweenMove, TweenAlpha, TweenTint, TweenScale, TweenShake, slotCount };

    bool LoadFigure(std::string_view figureName);
    void StopTween(Slot kind) { tweens[kind].Stop(); }
    /// Stops the slot's tween, and puts a new one on that node in its place.
    Tween& RestartTween(Slot kind, Node& target);

    /// Carries the place and the scale.
    Handle<Node> transform;
    Handle<Figure> skeleton;
    std::array<Tween, slotCount> tweens;
};

/// Shakes a node as a tag asks. It does nothing without both a length and a vibrato.
void AddShake(Tween& tween, Vec2 strength, float seconds, int vibrato);
