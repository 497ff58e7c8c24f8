/*
 * Maps tags to pooled objects of the right class and sets up the playfield that holds them.
 * DropFieldObject draws a placement, has the tag's function take the object, then gives it its
 * velocity.
 */
#include "battle/field/field_objects.h"

#include "battle/boxes/ad_box_obj.h"
#include "battle/field/ball.h"
#include "battle/field/field_layout.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/object_pool.h"
#include "battle/field/pickups.h"
#include "battle/field/pooling_particle.h"
#include "engine/core/random.h"

namespace {

/// Thick, so that nothing is squeezed through.
constexpr float wallThickness = 5;

constexpr InitPoolObjData initObjList[] = {{"ball_launch", 12}, {"ball_trail", 16}, {"hit", 12}, {"tap", 3}};

// Each instance has the signature of FieldPrefab, so that the choice of a class can be returned as
// a plain function pointer.
template <class T>
TapObjBase& Take(std::string_view tag, Vec2 position, float rotation) {
    return ObjectPool::Instance().GetGameObject<T>(tag, position, rotation);
}

} // namespace

FieldPrefab GetObjPrefabFromTag(std::string_view tag) {
    if (tag.starts_with("coin_")) return Take<Coin>;
    if (tag.starts_with("relic_")) return Take<Relic>;
    if (tag == crystalTag) return Take<Crystal>;
    if (tag.starts_with("material_")) return Take<MaterialObj>;
    if (tag.starts_with("ad_box_")) return Take<AdBoxObj>;
    // The pool still files such a ball under the tag that was asked for, even if the ball turns
    // itself into a normal one.
    return Take<Ball>;
}

TapObjBase& DropFieldObject(std::string_view tag, Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    const DropPlacement placement = DrawPlacement(dropType, point, Random::Instance());
    TapObjBase& object = GetObjPrefabFromTag(tag)(tag, placement.position, placement.rotation);
    // The pool sets only position and rotation, so the velocity has to follow here.
    object.SetVelocity(placement.velocity);
    return object;
}

void PrepareField(Node& holder) {
    const auto [low, high] = field::basin;
    Physics::Instance().SetGravity(field::gravity);
    // With the basin's numbers the floor spans x from -8.2 to 8.2 and y from -7.75 to -2.75. The
    // side walls start equally low, so they overlap it and leave no gap in the corners.
    holder.Attach<Wall>(Rect{low - wallThickness, {high.x + wallThickness, low.y}});
    holder.Attach<Wall>(Rect{low - wallThickness, {low.x, high.y}});
    holder.Attach<Wall>(Rect{{high.x, low.y - wallThickness}, {high.x + wallThickness, high.y}});

    ObjectPool& pool = ObjectPool::Instance();
    for (const InitPoolObjData& stock : initObjList) pool.CreateGameObjectPool<PoolingParticle>(stock);
    // These are flights, not balls: the pool tells shelves apart by class before kind.
    pool.CreateGameObjectPool<MoveObjLight>({Ball::normalTag, 12});
    pool.CreateGameObjectPool<Coin>({coinTags[0], 8});
}
