/*
 * Plays the scene in which a servant strikes a crystal and the crystal answers.
 * SelectAnimationMaster picks a look that suits the results, and the constructor builds the stage,
 * the crystal and the servant from a look. PlayAttackAnimation then runs the scene: the servant
 * lands its blows through Strike, and as many calls of Answer change the light, the sprite and the
 * cracks step by step until the look's final crystal is reached. Between these the animator plays
 * its own clips, and its "burst" event sets off Burst.
 */
#include "economy/gacha/gacha_result_animation.h"

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "economy/gacha/gacha_look.h"
#include "engine/animation/figure.h"
#include "engine/animation/node_animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "engine/render/sprite_node.h"
#include "engine/tween/tween.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/layers.h"

namespace {

// The stage is in world units.
constexpr Vec2 altarPlace{1.1f, -1.75f};
constexpr Vec2 crystalPlace{1.1f, 0.35f};
constexpr Vec2 attackerPlace{-1.65f, -3.1f};
constexpr Vec2 groundPlace{0, -2.58f};
constexpr float attackerScale = 1.75f;
constexpr int crackStages = 3;

/// When a servant's blow leaves it, and how long that flies.
constexpr Seconds shotDelay = 0.25s;
constexpr Seconds shotFlight = 0.25s;
// The time from the start of a blow to its hit, 0.5s in all. The answers are spaced by it too, so
// they keep the rhythm of the blows.
constexpr Seconds hitDelay = shotDelay + shotFlight;
constexpr Seconds suspense = 0.5s;

// True if at least one pull has the kind and rarity of the row. An unknown kind is ruled out
// before its rarity is asked for, so it fits no row.
bool MatchRarity(const GachaResults& results, const GachaAnimationMaster& row) {
    return std::ranges::any_of(results, [&](const GachaResultData& result) {
        const GachaItem item = result.Item();
        const int type = item.IsServant() ? GachaAnimationMaster::servantType : GachaAnimationMaster::artifactType;
        return item.IsKnownKind() && type == row.type && item.Rarity() == row.rarity;
    });
}

SpriteNode& AddLight(Node& parent, std::string_view path, float width) {
    SpriteNode& light = parent.Create<SpriteNode>(path);
    light.style.blend = Blend::Additive;
    // One factor for both axes keeps the picture's shape: a sprite 2 units wide that should be 5
    // wide is scaled by 2.5.
    light.scale = Vec2(width / light.Size().x);
    return light;
}

} // namespace

GachaResultAnimation::GachaResultAnimation(const GachaAnimationMaster& look)
    : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}), look(look) {
    Add(ui::Cover().Tint(theme.backdrop).IgnoreTaps());
    Node& world = Create();
    world.scale = Vec2(canvasUnitsPerWorldUnit);
    // Shakes move this node, so the stage trembles while the covers, which are added outside it,
    // stay put.
    camera = world.Create();

    Node& stage = camera->Create("stage");
    Node& cavern = stage.Create("cavern");
    cavern.Create<SpriteNode>("Sprite/bg_stage/bg3");
    cavern.Create<SpriteNode>("Sprite/ground_stage/ground3").position = groundPlace;
    cavern.Create<ParticleEffect>("ambient_bg3");
    cavern.Create<SpriteNode>("Sprite/gacha/altar").position = altarPlace;
    BuildCrystal(stage);
    LoadServant(stage);

    Add(ui::Cover().Tint(theme.white).Named("flash").IgnoreTaps());
    Add(ui::Cover().Tint(theme.black).Named("curtain").IgnoreTaps());
    animator = Attach<NodeAnimator>(Rig::Load("gacha_scene"), 1 / canvasUnitsPerWorldUnit);
    animator->onEvent.Connect(*this, [this](const std::string& event) {
        // Any event other than "burst" is taken as the name of a sound effect, so a new event in
        // the rig needs a sound of that name.
        event == "burst" ? Burst() : AudioManager::Instance().PlaySe(event);
    });
}

void GachaResultAnimation::BuildCrystal(Node& stage) {
    Node& holder = stage.Create("crystal");
    holder.position = crystalPlace;

    Node& aura = holder.Create("aura");
    rays = AddLight(aura, "Sprite/ui/rays", 9);
    circle = AddLight(aura, "Sprite/fx/magic_circle", 4.2f);
    glow = AddLight(holder, "Sprite/ui/glow", 5);
    Tween(rays).RotateBy(-360, 14s).Ease(Ease::Linear).Loops();
    Tween(circle).RotateBy(360, 10s).Ease(Ease::Linear).Loops();

    backlight = holder.Create();
    // The endless floating moves an inner node, so whatever moves "gem" itself adds to it instead
    // of fighting over the same position. The cracks hang on the crystal and so follow its
    // punches.
    Node& floating = holder.Create("gem").Create();
    Tween(floating).MoveBy({0, 0.12f}, 1.1s).Ease(Ease::InOutSine).Yoyo();
    crystal = floating.Create<SpriteNode>();
    cracks = crystal->Create<SpriteNode>();
    effects = holder.Create();
    // These two use the lights and the crystal made above, so they must come last.
    PlayCrystalLight(0);
    UpdateCrystalMaterial(0);
}

void GachaResultAnimation::LoadServant(Node& stage) {
    const auto model = AssetBundleCache::Instance().LoadSdCharacterPrefab(look.servant_prefab);
    // This leaves `attacker` unset, and PlayAttackAnimation then ends at once without playing
    // anything.
    if (!model) return;
    Node& holder = stage.Create("attacker");
    holder.position = attackerPlace;
    holder.scale = Vec2(attackerScale);
    attacker = holder.Create<Figure>(model);
}

// Null only when the table is empty. If no row fits the results, the first row serves. Among those
// that fit, only the highest priority stays in the running: priorities 1, 3 and 3 leave the last
// two.
const GachaAnimationMaster* GachaResultAnimation::SelectAnimationMaster(const GachaResults& results) {
    const GachaAnimationMasterManager& table = GachaAnimationMasterManager::Instance();
    if (table.All().empty()) return nullptr;
    auto fitting = table.Where([&](const GachaAnimationMaster& row) { return MatchRarity(results, row); });
    if (fitting.empty()) return &table.First();

    const int priority = std::ranges::max(fitting, {}, &GachaAnimationMaster::priority)->priority;
    fitting = RowsWhere(fitting, [&](const GachaAnimationMaster& row) { return row.priority == priority; });
    int rest = Random::Instance().Range(0, TotalWeight(fitting));
    for (const GachaAnimationMaster* row : fitting) {
        rest -= row->weight;
        if (rest <= 0) return row;
    }
    return fitting.back();
}

// Earlier answers climb by equal shares, rounded down, and the last goes straight to the final
// crystal. With 4 answers and final crystal 3, the shares come to 0, 0.75 and 1.5, so the crystals
// are 0, 0, 1 and 3.
int GachaResultAnimation::CrystalIndex(int answer, int answerCount, int finalCrystal) {
    if (answer == answerCount - 1) return finalCrystal;
    const float share = static_cast<float>(answer) / static_cast<float>(answerCount);
    return static_cast<int>(share * static_cast<float>(finalCrystal));
}

Routine GachaResultAnimation::PlayAttackAnimation() {
    if (!attacker) co_return;
    animator->SetTrigger("Start");
    co_await animator->Finished();
    co_await suspense;

    const int blows = Random::Instance().Range(look.hit_count_min, look.hit_count_max + 1);
    // Strike waits for its shot to land but not for the shaking that follows, so the next blow
    // starts while the crystal still trembles.
    for (int i = 0; i < blows; ++i) co_await Strike();
    attacker->GetAnimator().SetTrigger("smile");
    co_await suspense;

    animator->SetTrigger("Hit");
    ParticleEffect::PlayOnce(*effects, "gacha_gather");
    co_await animator->Finished();
    for (int i = 0; i < blows; ++i) {
        Answer(i, blows);
        co_await hitDelay;
    }

    animator->SetTrigger("Finish");
    co_await animator->Finished();
}

Routine GachaResultAnimation::Strike() {
    attacker->GetAnimator().SetTrigger("attack");
    co_await shotDelay;

    ParticleEffect& shot = ParticleEffect::PlayOnce(*effects, "gacha_shot");
    // Without the marker the shot starts at the origin of `effects`, which is the crystal itself,
    // and the move below covers no distance.
    if (const Node* hand = attacker->Marker("shotStartPos")) shot.SetWorldPosition(hand->WorldPosition());
    co_await Tween(shot).MoveTo({0, 0}, shotFlight).Ease(Ease::InQuad);
    shot.Stop();

    AudioManager::Instance().PlaySe(look.attack_se);
    if (!look.particle.empty()) ParticleEffect::PlayOnce(*effects, look.particle);
    Tween(crystal).PunchRotation(-12, 0.4s);
    Tween(camera).Shake(Vec2(0.08f), 0.2s);
}

void GachaResultAnimation::Answer(int answer, int answerCount) {
    const bool isLast = answer == answerCount - 1;
    const int index = CrystalIndex(answer, answerCount, look.crystal);
    AudioManager::Instance().PlaySe(isLast ? look.crystal_se : "crystal_change");
    PlayCrystalLight(index);
    UpdateCrystalMaterial(index);
    // Whole-number division spreads the stages over the answers and reaches 3 on the last. Three
    // answers show 1, 2, 3; five show 1, 1, 2, 2, 3; a single one goes straight to 3.
    const int crackStage = 1 + (crackStages - 1) * (answer + 1) / answerCount;
    cracks->sprite = SpriteLoader::Load(fmt::format("cracks_{}", crackStage), "gacha");

    ParticleEffect::PlayOnce(*backlight, "gacha_crack").color = gacha_look::Light(index);
    if (index == gacha_look::count - 1) ParticleEffect::PlayOnce(*backlight, "gacha_rainbow");
    Tween(crystal).PunchScale(isLast ? 0.3f : 0.12f, 0.4s);
    Tween(camera).Shake(Vec2(0.04f * static_cast<float>(index + 1)), 0.3s);
}

void GachaResultAnimation::PlayCrystalLight(int index) {
    const Color light = gacha_look::Light(index);
    // Only the rays use this: their alpha climbs to 0.7 at the top crystal, while the glow and the
    // circle keep a fixed alpha and change colour alone.
    const float strength = static_cast<float>(index + 1) / gacha_look::count;
    glow->color = light.WithAlpha(0.55f);
    circle->color = light.WithAlpha(0.6f);
    rays->color = light.WithAlpha(0.7f * strength);
}

void GachaResultAnimation::UpdateCrystalMaterial(int index) {
    // An index outside the range leaves the sprite as it was.
    if (index < 0 || index >= gacha_look::count) return;
    crystal->sprite = SpriteLoader::Load(fmt::format("crystal_{}", index), "gacha");
}

void GachaResultAnimation::Burst() {
    AudioManager::Instance().PlaySe("burst");
    // Takes the colour of the look's final crystal, whichever one is showing when the event
    // arrives.
    ParticleEffect::PlayOnce(*effects, "gacha_shatter").color = gacha_look::Light(look.crystal);
    Tween(camera).Shake(Vec2(0.2f), 0.5s);
}
