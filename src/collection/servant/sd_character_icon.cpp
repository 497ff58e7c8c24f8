#include "collection/servant/sd_character_icon.h"

#include "collection/servant/servant_master.h"
#include "engine/animation/figure.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/asset_bundle_cache.h"

namespace {

constexpr Vec2 room{160, 190};
constexpr float zoom = 125;

} // namespace

SdCharacterIcon::SdCharacterIcon() : Box(Axis::Horizontal) {
    Centered();
}

void SdCharacterIcon::AddData(int servantId, bool playAnimationOnInit) {
    const std::string& prefab = ServantMasterManager::Instance().Get(servantId).prefab;
    const auto model = AssetBundleCache::Instance().LoadSdCharacterPrefab(prefab);
    if (!model) return;
    Figure& figure = Add(ui::Showcase(zoom).Size(room.x, room.y)).Show(Make<Figure>(model));
    if (playAnimationOnInit) figure.GetAnimator().SetTrigger("attack");
}
