/*
 * Builds the picture behind a fight from sprites and particles. A change of scenery makes a whole
 * new cavern node, which fades in while the old one waits to be destroyed; the enemy's aura is a
 * separate node, swapped at once. The names last applied are remembered, so asking for the same
 * look again changes nothing.
 */
#include "battle/stage/stage_backdrop.h"

#include "battle/enemy/enemy_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_node.h"
#include "engine/tween/tween.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/device/battery_mode.h"
#include "foundation/layers.h"

namespace {

/// Enough that the strongest shake of the camera shows no edge.
constexpr float overscan = 1.09f;
constexpr Seconds crossFade = 0.6s;

bool HasEffect(const std::string& name) {
    return Resources::Instance().Has("Effect/" + name + ".json");
}

/// Decoration, which rests while the battery is being saved.
class Ambience final : public Node {
public:
    explicit Ambience(const std::string& bgSprite) {
        const std::string own = "ambient_" + bgSprite;
        // A background without an ambient effect of its own gets the fireflies.
        Create<ParticleEffect>(HasEffect(own) ? own : "fireflies");
    }

private:
    void Update() override { visible = !BatteryMode::IsLow(); }
};

} // namespace

StageBackdrop::StageBackdrop() {
    sorting = Sorting{layers::stage_bg};
}

void StageBackdrop::SetStageBg(const StageData& record) {
    // Equal names are not enough to skip the work: before the first call there is no cavern yet.
    if (cavern && record.bgSprite == bgSprite && record.groundSprite == groundSprite) return;
    bgSprite = record.bgSprite;
    groundSprite = record.groundSprite;

    const Handle<Node> old = std::exchange(cavern, Create());
    cavern->scale = Vec2(overscan);
    cavern->Create<SpriteNode>(AssetBundleCache::Instance().LoadStageBackground(bgSprite));
    SpriteNode& ground = cavern->Create<SpriteNode>(SpriteLoader::LoadGroundStage(groundSprite));
    // Half the ground's height above the lower edge: for a ground 4 units high on a canvas of 12,
    // y is (4 - 12) / 2 = -4, with the edge at -6.
    ground.position.y = (ground.Size().y - canvasSize.y / canvasUnitsPerWorldUnit) / 2;
    cavern->Create<Ambience>(bgSprite);
    // The first cavern has nothing to fade over and shows at full strength at once.
    if (!old) return;

    cavern->alpha = 0;
    Tween(cavern).FadeTo(1, crossFade);
    old->After(crossFade, [old] { old->Destroy(); });
}

void StageBackdrop::SetEnemyEffect(const std::string& effectName) {
    // The exchange stores the new name while comparing it with the previous one.
    if (effectName == std::exchange(enemyEffectName, effectName)) return;
    if (enemyEffectObj) enemyEffectObj->Destroy();
    if (!HasEffect(effectName)) return;
    enemyEffectObj = Create<ParticleEffect>(effectName);
    enemyEffectObj->position = EnemyManager::skillHitPos;
    enemyEffectObj->sorting = Sorting{layers::stage_bg, 1};
}
