/*
 * Carries a picture in a straight line to a goal and tells the caller when it lands. The kind
 * chooses a FlightStyle once, in the constructor; StartMove then sets what differs from flight to
 * flight, such as direction, trail and the callback for an early end. LateUpdate keeps the trail
 * and a pickup's layer up to date on the way. Arrive cleans up, gives the object back to the pool
 * and only then calls the caller.
 */
#include "battle/field/move_obj_light.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/global_menu/global_menu_manager.h"
#include "battle/field/field_layout.h"
#include "battle/field/field_picture.h"
#include "battle/field/object_pool.h"
#include "battle/field/pooling_particle.h"
#include "engine/render/sprite_node.h"
#include "engine/tween/tween.h"
#include "foundation/device/battery_mode.h"

namespace {

// An empty lightHit means that the usual hit effect is kept in low-battery mode.
struct FlightStyle {
    std::string_view kindPrefix;
    float speed;
    Ease ease;
    std::string_view trail;
    std::string_view hit;
    std::string_view lightHit;
    bool isPickup = false;
    float pictureRotation = 0;
    Vec2 stretch{1, 1};
};

// Slimmer across and longer along the flight, as the up axis points ahead. The critical ball gets
// 1.14 by 1.32.
constexpr Vec2 ballStretch{0.95f, 1.1f};
// The first matching prefix wins, so "ball_critical" must stand before "ball". The empty prefix
// matches everything and must stay last; "relic_s" and "crystal" end up there.
constexpr FlightStyle styles[] = {
    {"ball_critical", 11, Ease::InSine, "ball_trail_critical", "hit_critical", "hit_light", false, 0,
     ballStretch * 1.2f},
    {"ball", 10, Ease::InSine, "ball_trail", "hit", "hit_light", false, 0, ballStretch},
    {"shot", 8, Ease::Linear, "", "hit_servant", "hit_light", false, 90},
    {"coin", 12, Ease::InQuad, "pickup_trail", "coin_arrive", "", true},
    {"", 11, Ease::InQuad, "pickup_trail", "gem_arrive", "", true},
};

/// A menu of the bar hides the field, and what flies up from it, but not the header.
Sorting PickupSorting() {
    const GlobalMenuManager* menus = GlobalMenuManager::Existing();
    return menus && menus->IsAnyShowing() ? field::underTheMenusSorting : field::counterSorting;
}

// The result is dereferenced without a check, which holds only as long as the table ends with the
// empty prefix.
const FlightStyle& StyleOf(std::string_view kind) {
    return *std::ranges::find_if(styles,
                                 [kind](const FlightStyle& style) { return kind.starts_with(style.kindPrefix); });
}

} // namespace

MoveObjLight::MoveObjLight(std::string_view kind)
    : carriesCoin(kind.starts_with("coin")), picture(Add(MakeFieldPicture(kind))) {
    const FlightStyle& style = StyleOf(kind);
    speed = style.speed;
    easeType = style.ease;
    trailEffect = style.trail;
    hitEffectPrefab = style.hit;
    hitEffectPrefabLight = style.lightHit;
    staysUpright = style.isPickup;
    sorting = style.isPickup ? PickupSorting() : field::flightSorting;
    picture.rotation = style.pictureRotation;
    // Multiplied, not assigned, because the picture already comes with its playfield scale: a
    // ball's 0.84 becomes about 0.8 by 0.92.
    picture.scale *= style.stretch;
}

MoveObjLight& MoveObjLight::Take(std::string_view kind, Vec2 from) {
    return ObjectPool::Instance().GetGameObject<MoveObjLight>(kind, from);
}

void MoveObjLight::StartMove(Vec2 goal, Callback onArrival, std::function<void()> onAbandon) {
    LookAt2D(goal);
    abandoned = std::move(onAbandon);
    if (staysUpright) sorting = PickupSorting();
    // Without a new trail the handle stays empty, as Arrive left it, and LateUpdate has nothing to
    // move.
    if (!BatteryMode::IsLow()) trail = PoolingParticle::Play(trailEffect, position);
    Tween(*this)
        .MoveTo(goal, Seconds(glm::distance(position, goal) / speed))
        .Ease(easeType)
        .OnComplete([this, onArrival = std::move(onArrival)] { Arrive(onArrival); });
}

Routine MoveObjLight::StartMoveByFrame(Vec2 goal, Callback onArrival) {
    LookAt2D(goal);
    const Vec2 start = position;
    const float length = glm::distance(start, goal) / speed;
    // When the goal is the starting point, the length is 0 and the loop is skipped, so nothing is
    // divided by 0.
    for (float passed = 0; passed < length; passed += Time::Delta()) {
        position = glm::mix(start, goal, passed / length);
        co_await NextFrame();
    }
    // The last step of the loop falls short of the goal, so the rest is made up here.
    position = goal;
    Arrive(onArrival);
}

void MoveObjLight::LookAt2D(Vec2 point) {
    const Vec2 direction = point - position;
    // A goal straight to the right gives -90, which turns the up axis that way.
    rotation = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    // The picture is a child of the flight, so turning it back by the same angle keeps a pickup
    // upright.
    if (staysUpright) picture.rotation = -rotation;
}

void MoveObjLight::LateUpdate() {
    if (trail) trail->position = position;
    // A menu may open or close on the way.
    if (staysUpright) sorting = PickupSorting();
}

void MoveObjLight::OnDestroy() {
    // Arrive empties this, so a flight destroyed while idle in the pool does not report an
    // abandoned move.
    if (abandoned) abandoned();
}

void MoveObjLight::Arrive(const Callback& onArrival) {
    // The handle is emptied as the trail is stopped, so that a reused flight does not drag along
    // the trail of its last move.
    if (const Handle<PoolingParticle> lingering = std::exchange(trail, nullptr)) lingering->Stop();
    abandoned = nullptr;
    ObjectPool::Instance().ReleaseGameObject(*this);
    // The battery mode is asked at the landing, not at the start.
    if (onArrival)
        onArrival(BatteryMode::IsLow() && !hitEffectPrefabLight.empty() ? hitEffectPrefabLight : hitEffectPrefab);
}
