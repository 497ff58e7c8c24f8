#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/figure_model.h"
#include "engine/scene/node.h"

/// An animated character, in world units and with its feet at its origin; inside a canvas it takes a scale of about
/// 100. The node's `color` tints it. Its pose is worked out only when it is drawn or asked for.
///
///     if (Figure* body = Figure::Load("Prefab/servant/servant_default"))
///     Add(*body).GetAnimator().SetTrigger("attack");
class Figure final : public Node {
public:
    explicit Figure(std::shared_ptr<const FigureModel> model);

    /// A figure that is not in the scene yet; null when `FigureModel::Load` gives none.
    static Figure* Load(std::string_view path);
    static Figure* Load(AssetSource& source, std::string_view path, AssetSource* rigs = nullptr);

    Animator& GetAnimator() { return animator; }

    bool HasSkin(std::string_view skinName) const;
    /// In a skin that it lacks, only the parts common to all skins show.
    void SetSkin(std::string skinName) { skin = std::move(skinName); }
    const std::string& Skin() const { return skin; }

    /// Mirrors it, markers included, and leaves the node's scale free for tweens.
    void SetFlipX(bool value);
    bool IsFlippedX() const { return flipX; }

    /// Turns it white, from which it recovers over that length of game time.
    void Flash(Seconds length = 0.12s);

    /// The child node on the marker of that name, brought up to the current pose; null when there is none.
    /// Whatever is added to it follows the animation.
    Node* Marker(std::string_view markerName);

    /// What it covers at rest, in its own coordinates.
    Rect Bounds() const;
    float Height() const { return Bounds().max.y; }
    /// What it covers as it is drawn now, in the pose of the moment, in its own coordinates.
    Rect PosedBounds() const;

    void Draw(Painter& painter) override;

private:
    /// Where a target of the rig has carried what hangs on it, from canvas units at rest to the node's coordinates.
    struct Placement {
        Transform transform;
        float alpha = 1;
    };

    void LateUpdate() override;
    Placement Unposed() const;
    std::vector<Placement> CurrentPlacements() const;
    /// Where the part's bone has carried it.
    Placement BoneOf(const FigureModel::Part& part, const std::vector<Placement>& placements) const;
    /// How opaque the part is drawn; 0 where it does not show, as in another skin.
    float ShownAlpha(const FigureModel::Part& part, const std::vector<Placement>& placements) const;
    void PlaceMarkers();

    std::shared_ptr<const FigureModel> model;
    Animator& animator;
    std::vector<Handle<Node>> markers;
    std::string skin;
    bool flipX = false;
    Seconds flashEnd{};
    Seconds flashLength{};
};
