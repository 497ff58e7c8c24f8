/*
 * Builds the enemy's body from its stage record and plays its entrances, flinches and death. The
 * body is either a `figure` or a `picture`, and the other handle stays empty. Entrances move
 * `bodyNode`, while the shaker and the final fade act on the outer node, so they do not fight over
 * one transform. A boss goes through `Loom`, `Roar` and `Reveal` in that order; the others just
 * `Enter`.
 */
#include "battle/enemy/enemy_view.h"

#include "battle/enemy/enemy_animation.h"
#include "battle/field/wiggler.h"
#include "battle/stage/stage_data.h"
#include "collection/servant/servant_master.h"
#include "engine/animation/figure.h"
#include "engine/animation/particle_effect.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/layers.h"

namespace {

constexpr Vec2 feet{0, 0.08f};
/// Servants are drawn to stand in a party; as a boss, one must fill the stage.
constexpr float servantScale = 1.8f;
constexpr Color shadow = Color::Rgb(0x0a0414);
constexpr Seconds fadeLength = 0.35s;
/// Under a volley it blinks instead of staying white.
constexpr Seconds flashSpacing = 0.22s;

constexpr std::string_view plainEnemy = "enemy_normal";
constexpr std::string_view servantById = "enemy_bounty_servant";

/// The figure of a record that is dressed as a servant, by id or by that figure's own name; empty for a monster.
std::string ServantPrefab(const StageData& record, int servantId) {
    if (record.enemyPrefab == servantById) return ServantMasterManager::Instance().Get(servantId).prefab;
    return record.enemyPrefab.starts_with("servant_") ? record.enemyPrefab : "";
}

} // namespace

EnemyView::EnemyView(const StageData& record, int servantId) {
    position = feet;
    sorting = Sorting{layers::stage_enemy, standingOrder};
    bodyNode = Create();
    wigglerEnemy = Attach<utility::Wiggler>();

    AssetBundleCache& assets = AssetBundleCache::Instance();
    const std::string servantBodyPrefab = ServantPrefab(record, servantId);
    // A record that asks for a servant by id counts as one even if the prefab found for it is
    // empty.
    isServant = !servantBodyPrefab.empty() || record.enemyPrefab == servantById;
    if (isServant) {
        body = figure = bodyNode->Create<Figure>(assets.LoadSdCharacterPrefab(servantBodyPrefab));
        figure->SetFlipX(true);
        figure->scale = Vec2(servantScale);
    } else if (record.enemyPrefab == plainEnemy && !record.enemySprite.empty()) {
        // A plain enemy without a sprite name falls through to the figure below.
        body = picture = bodyNode->Create<EnemyAnimation>(record.enemySprite);
    } else {
        body = figure = bodyNode->Create<Figure>(assets.LoadEnemy(record.enemyPrefab));
    }
}

void EnemyView::Enter() {
    bodyNode->scale = Vec2(0);
    Tween(bodyNode).Wait(0.12s).ScaleTo(1, 0.3s).Ease(Ease::OutBack).With().PunchPosition({0, 0.45f}, 0.3s, 1);
}

void EnemyView::Loom() {
    isLooming = true;
    // `Reveal` does not undo this colour; `Roar` does, so it must come first.
    body->color = shadow;
    bodyNode->alpha = 0;
    bodyNode->scale = Vec2(0.6f);
    Tween(bodyNode).Wait(0.3s).FadeTo(1, 0.6s).With().ScaleTo(1, 1.4s).Ease(Ease::OutCubic);
}

void EnemyView::Roar() {
    Trigger("attack");
    tint = Tween(body).ColorTo(Color(), 0.35s).Ease(Ease::InQuad);
}

void EnemyView::Reveal() {
    // From now on `CreateNewEnemy` treats this view as an ordinary one and would replace it.
    isLooming = false;
    if (figure) figure->Flash(0.3s);
    Tween(bodyNode).PunchScale(0.12f, 0.35s);
    ParticleEffect::PlayOnce(*this, "boss_arrive");
}

void EnemyView::Flinch(Color blush) {
    wigglerEnemy->Initialize(0.15s, 4, Vec2(0.05f));
    Trigger("damage");
    if (picture) {
        picture->Wince();
    } else if (isServant) {
        // Stops the blush still running, or two tweens would pull the colour at once.
        tint.Stop();
        tint = Tween(body).ColorTo(blush, 0.2s).ColorTo(Color(), 0.2s);
    } else if (Time::Game() >= nextFlash) {
        // After a flash at 1.00 s, blows before 1.22 s still shake the body but do not flash it.
        nextFlash = Time::Game() + flashSpacing;
        figure->Flash();
    }
}

void EnemyView::Collapse() {
    if (!isServant) Trigger("die"); // a servant's death is too short to last
}

void EnemyView::Vanish(std::string_view trigger) {
    Trigger(trigger);
    sorting->order = fallenOrder; // behind the next enemy
    // The view is gone once the fade ends, so holders of its handle must test it before later use.
    Tween(*this).FadeTo(0, fadeLength).Ease(Ease::InQuad).Call([this] { Destroy(); });
}

void EnemyView::Trigger(std::string_view trigger) {
    // Pictures have no animator, so for them each trigger is silently skipped.
    if (figure) figure->GetAnimator().SetTrigger(trigger);
}
