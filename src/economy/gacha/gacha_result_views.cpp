/*
 * Draws a pull in two sizes. The small icon starts as a sealed crystal that takes no taps, may
 * play a guarantee's fanfare, and gets the item's own picture, frame and caption on Reveal, after
 * which a new item can be tapped for its details. The large spotlight can be filled again and
 * again: each Show replaces picture, name and stars and recolours the light behind them, while
 * effects run in a layer of their own between the two.
 */
#include "economy/gacha/gacha_result_views.h"

#include "app/audio/audio_manager.h"
#include "app/effects/ui_effect.h"
#include "app/widgets/marks.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/servant_master.h"
#include "economy/gacha/gacha_look.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/master/string_master.h"

namespace {

constexpr float captionSize = 16;
constexpr float countSize = 16;
constexpr float countIconSide = 22;
/// How far the frame's border reaches into the portrait.
constexpr float frameBorder = 8;
// The count's icon is 22 high and sinks 8 into the frame, so it rises 14, just what the grid's gap
// allows. A larger icon needs a larger markRise.
static_assert(countIconSide - frameBorder <= GachaResultIcon::markRise);
constexpr float raysSide = 900;
constexpr float glowSide = 620;
constexpr float artifactSide = 250;
constexpr int sparklingRarity = 4;

/// The god balls that a duplicate paid, on the left of the frame's top edge, where a new one has its tag. It rests on
/// the frame's border and rises above the icon into the gap between the grid's lines, so that it hides no face however
/// many digits it has.
Widget& GachaDuplicatePanel(const GachaResultData& result) {
    return ui::Pill(ui::Icon(CommonSpriteLoader::Load(result.duplicateRewardType), countIconSide),
                    ui::Label(Text("UI_NUM_COUNT", result.duplicateRewardNum), theme.small).FontSize(countSize))
        .Padding(theme.gapSmall, 0)
        .Pin(Anchor::BottomLeft, Anchor::TopLeft, {-theme.gapLarge, -frameBorder})
        .Named("duplicate");
}

/// A Japanese name would otherwise break in mid-word, instead of after its epithet.
std::string CaptionOf(const GachaItem& item) {
    std::string caption = item.Name();
    // Every space becomes a break, so a name with two spaces takes three lines.
    if (StringMasterManager::IsLangJa()) std::ranges::replace(caption, ' ', '\n');
    return caption;
}

} // namespace

GachaResultIcon::GachaResultIcon(const GachaResultData& result) : result(result) {
    Content().AlignItems(Align::Start);
    text->FontSize(captionSize);
    // The seal covers the portrait and carries the stamp, so destroying it clears away both.
    seal = portrait->Add(ui::Stack(ui::Image("Sprite/gacha/crystal_0")).Background(theme.iconFrame));
    guaranteeStampObj = seal->Add(ui::Tag(Text("UI_GACHA_GUARANTEE_STAMP")).Straddle(Anchor::Center));
    guaranteeStampObj->Active(result.isLvGuarantee).rotation = 12;
    SetInteractable(false);
}

Routine GachaResultIcon::PlayGuarantee() {
    AudioManager::Instance().PlaySe("guarantee");
    Tween(seal).Shake(Vec2(theme.gapSmall), 0.9s).With().ScaleTo(1.2f, 0.9s);
    const Handle<ParticleEffect> gathering = PlayUiEffect(*portrait, "gacha_guarantee_1");
    // The handle empties when the effect is gone. The second effect is not waited for, so the
    // caller can reveal the item while it plays.
    co_await Until([&] { return !gathering; });
    guaranteeStampObj->Destroy();
    PlayUiEffect(*portrait, "gacha_guarantee_2");
}

void GachaResultIcon::Reveal() {
    const GachaItem item = result.Item();
    seal->Destroy();
    SetId(item.id);
    SetBgImage(item.IconBackground());
    SetImage(item.Icon());
    SetFrameImage(item.IconFrame());
    SetRarity(item.Rarity());
    SetText(CaptionOf(item));
    if (item.IsServant()) {
        const Sprite attribute =
            AttributeMasterManager::Instance().GetSprite(AttributeMaster::TYPE::ATTRIBUTE, item.AsServant().attribute);
        portrait->Add(ui::Icon(attribute, theme.iconTiny).At(Anchor::TopRight));
    }
    if (item.Rarity() >= sparklingRarity)
        portrait->Create<ParticleEffect>("sparkle").scale = Vec2(canvasUnitsPerWorldUnit);

    if (result.isChangeDuplicateReward) {
        portrait->Add(GachaDuplicatePanel(result));
    } else {
        portrait->Add(ui::NewTag().Named("new"));
        // The click holds its own copy of the item, as the local one ends with this method. A
        // duplicate keeps the constructor's setting and takes no taps.
        Interactable(true).OnClick([item] { item.ShowDetail(false, {}); });
    }
}

GachaSpotlight::GachaSpotlight() {
    // The order is the depth: rays, glow, effects, then the picture and its text in front.
    With(rays = ui::Icon("Sprite/ui/rays", raysSide), glow = ui::Icon("Sprite/ui/glow", glowSide), backlight = Make(),
         subject = ui::Stack());
    for (Image* light : {rays.Get(), glow.Get()}) {
        light->Straddle(Anchor::Center).Tint(theme.violet.WithAlpha(0.3f)).style.blend = Blend::Additive;
    }
    // A whole turn for each loop, so that the rays do not jump when it starts again.
    Tween(rays).RotateBy(-360, 24s).Ease(Ease::Linear).Loops();
    subject->At(Anchor::Center).Fill();
}

void GachaSpotlight::PlayEffect(std::string_view effectName, float zoom) {
    PlayUiEffect(*backlight, effectName).scale *= zoom;
}

void GachaSpotlight::Show(const GachaResultData& result) {
    const GachaItem item = result.Item();
    const Color light = gacha_look::Light(item.Rarity() - 1);
    // The rays grow stronger with rarity, the glow does not: at rarity 3 the rays have three
    // fifths of their strength at 5.
    const float strength = static_cast<float>(item.Rarity()) / gacha_look::count;
    rays->Tint(light.WithAlpha(0.7f * strength));
    glow->Tint(light.WithAlpha(0.7f));

    Image& picture = item.IsServant() ? ui::Image(AssetBundleCache::Instance().LoadCharacterIllust(item.id))
                                      : ui::Icon(item.Icon(), artifactSide).At(Anchor::Center, {0, theme.gapLarge});
    StarRow& stars = ui::Stars(item.Rarity(), theme.iconSmall);
    // The last pull must go before the next is added, or the two would overlap. Effects hang on
    // the backlight and are left to play out.
    subject->DestroyChildren();
    // The stars pop larger than their row as they land, so they keep clear of the name.
    subject->With(picture, ui::Lines(stars, ui::Label(item.Name(), theme.outlined).FontSize(theme.title.size))
                               .Gap(theme.gapSmall)
                               .Centered()
                               .At(Anchor::Bottom, {0, theme.gapLarge}));

    picture.scale = Vec2(0.4f);
    Tween(picture).ScaleTo(1, 0.35s).Ease(Ease::OutBack);
    // The stars land one after another: the fifth starts at 0.38 s and rests at 0.58 s, within the
    // 0.8 s that the reveal gives each pull.
    Seconds delay = 0.1s;
    for (Node* star : stars.Children()) {
        star->scale = Vec2(0);
        Tween(*star).Wait(delay).ScaleTo(1, 0.2s).Ease(Ease::OutBack);
        delay += 0.07s;
    }
}
