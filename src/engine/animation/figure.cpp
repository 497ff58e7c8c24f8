/*
 * Poses a figure's shared model and draws it. `CurrentPlacements` starts from the model's rest
 * poses, lets the animator change them and chains them from parent to child; drawing, posed bounds
 * and markers all build on its result. It is computed afresh on each call, so these agree with the
 * animator without any cached pose to invalidate. Parts and markers without a bone use `Unposed`,
 * which holds only the flip and the change from canvas to world units.
 */
#include "engine/animation/figure.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace {

Figure* MakeIfLoaded(std::shared_ptr<const FigureModel> model) {
    return model ? &Make<Figure>(std::move(model)) : nullptr;
}

} // namespace

// The parameter hides the member and is copied, not moved, because the later initializers and the
// body still read it. Marker nodes are created in the model's order, since `PlaceMarkers` pairs
// the two lists by index.
Figure::Figure(std::shared_ptr<const FigureModel> model)
    : Node(model->name), model(model), animator(Attach<Animator>(model->rig)), skin(model->firstSkin) {
    for (const FigureModel::Marker& marker : model->markers) markers.emplace_back(Create(marker.name));
    PlaceMarkers();
}

Figure* Figure::Load(std::string_view path) {
    return MakeIfLoaded(FigureModel::Load(path));
}

Figure* Figure::Load(AssetSource& source, std::string_view path, AssetSource* rigs) {
    return MakeIfLoaded(FigureModel::Load(source, path, rigs));
}

bool Figure::HasSkin(std::string_view skinName) const {
    // Parts without a skin list show in any skin, so they say nothing about whether this one
    // exists.
    return std::ranges::any_of(model->parts,
                               [&](const auto& part) { return !part.skins.empty() && part.ShowsIn(skinName); });
}

void Figure::SetFlipX(bool value) {
    flipX = value;
    PlaceMarkers();
}

void Figure::Flash(Seconds length) {
    flashLength = length;
    flashEnd = Time::Game() + length;
}

Node* Figure::Marker(std::string_view markerName) {
    // `LateUpdate` leaves the markers alone while none has children, so they may be out of date
    // here.
    PlaceMarkers();
    return FindChild(markerName);
}

Rect Figure::Bounds() const {
    Rect bounds;
    for (const FigureModel::Part& part : model->parts) {
        if (!part.hidden && part.ShowsIn(skin)) bounds = bounds.Joined(part.sprite.Bounds());
    }
    return Unposed().transform.Bounds(bounds);
}

Rect Figure::PosedBounds() const {
    const std::vector<Placement> placements = CurrentPlacements();
    Rect bounds;
    for (const FigureModel::Part& part : model->parts) {
        if (ShownAlpha(part, placements) > 0)
            bounds = bounds.Joined(BoneOf(part, placements).transform.Bounds(part.sprite.Bounds()));
    }
    return bounds;
}

void Figure::Draw(Painter& painter) {
    const std::vector<Placement> placements = CurrentPlacements();
    SpriteStyle style;
    // Falls from 1 to 0: 0.03 s into a flash of 0.12 s it is 0.75. A length of 0 ends at once and
    // is not divided by.
    if (Time::Game() < flashEnd) style.flash = static_cast<float>((flashEnd - Time::Game()) / flashLength);

    for (const FigureModel::Part& part : model->parts) {
        style.tint.a = ShownAlpha(part, placements);
        if (style.tint.a > 0) painter.DrawSprite(part.sprite, BoneOf(part, placements).transform, style);
    }
}

void Figure::LateUpdate() {
    const auto carriesSomething = [](const Handle<Node>& marker) { return marker && !marker->Children().empty(); };
    if (std::ranges::any_of(markers, carriesSomething)) PlaceMarkers();
}

Figure::Placement Figure::Unposed() const {
    return {Transform::Of({0, 0}, 0, Vec2(flipX ? -1 : 1, 1) / canvasUnitsPerWorldUnit)};
}

Figure::Placement Figure::BoneOf(const FigureModel::Part& part, const std::vector<Placement>& placements) const {
    return part.bone ? placements[*part.bone] : Unposed();
}

float Figure::ShownAlpha(const FigureModel::Part& part, const std::vector<Placement>& placements) const {
    if (!part.ShowsIn(skin)) return 0;
    const float restAlpha = part.hidden ? 0 : 1;
    // A part that is a target of its own takes its alpha from the pose, so an animation can reveal
    // a hidden one. Without a target it stays as it was at rest.
    return BoneOf(part, placements).alpha * (part.target ? placements[*part.target].alpha : restAlpha);
}

std::vector<Figure::Placement> Figure::CurrentPlacements() const {
    std::vector<Pose> poses = model->restPoses;
    animator.Apply(poses);

    const Placement unposed = Unposed();
    std::vector<Placement> placements;
    placements.reserve(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const auto parentBone = model->rig->targets[i].parent;
        // Relies on the rig listing a parent before its children, so that its placement is already
        // there.
        const Placement& outer = parentBone ? placements[*parentBone] : unposed;
        Transform aboutJoint = Transform::Of(model->joints[i] + poses[i].move, poses[i].rotate, poses[i].scale);
        // Makes the joint the fixed point of turning and scaling. With scale 2 about a joint at x
        // = 10, the origin becomes 10 - 20 = -10, so 10 stays at 10 and 15 goes to 20.
        aboutJoint.origin -= aboutJoint.Stretch(model->joints[i]);
        placements.push_back({outer.transform * aboutJoint, outer.alpha * poses[i].alpha});
    }
    return placements;
}

void Figure::PlaceMarkers() {
    const std::vector<Placement> placements = CurrentPlacements();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const FigureModel::Marker& marker = model->markers[i];
        const Placement bone = marker.bone ? placements[*marker.bone] : Unposed();
        // The handle is empty once the marker's node is gone; its slot stays, to keep the indices
        // in step.
        if (markers[i]) markers[i]->position = bone.transform * marker.point;
    }
}
