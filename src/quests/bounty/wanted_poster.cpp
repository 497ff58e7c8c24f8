/*
 * Draws a wanted enemy's poster and the dialog that holds one up. The poster is laid out in units
 * of its artwork and multiplied by a zoom, so that a list and the dialog share one layout. Each
 * mode of the dialog sets its body text, calls Show, which creates the poster, and then animates
 * or alters that poster. Code that touches the poster therefore has to come after Show.
 */
#include "quests/bounty/wanted_poster.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "battle/stage/boss_master.h"
#include "engine/animation/figure.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"
#include "quests/bounty/bounty_hunt.h"

namespace {

// The layout of art/bounty/poster.svg, from its centre.
constexpr Vec2 paperSize{160, 200};
// The sizes and places from here to the print size are for a zoom of 1. At the dialog's 1.8 the
// paper of 160 by 200 becomes 288 by 360.
constexpr float likenessSide = 114;
constexpr Vec2 likenessPlace{0, -2};
constexpr Vec2 lineSize{108, 30};
constexpr Vec2 headPlace{0, 74};
constexpr Vec2 scorePlace{0, -76};
constexpr float printSize = 22;

constexpr float dialogZoom = 1.8f;
// The stamp's print and place are used as they are, without the zoom, so they fit the dialog's
// larger poster and would be too big for one in a list.
constexpr float stampPrintSize = 46;
constexpr float stampTilt = 12;
constexpr Vec2 stampPlace{0, -50};

// Uses a flat picture where there is one. An empty sprite means that the boss has to be set up as
// a figure instead.
Widget& Likeness(const BountyUserMasterData& enemy, float side) {
    if (const Sprite picture = WantedPoster::GetEnemySprite(enemy)) return ui::Icon(picture, side);

    Figure& boss = Make<Figure>(AssetBundleCache::Instance().LoadEnemy(enemy.Boss().prefab));
    const Rect bounds = boss.Bounds();
    const Vec2 extent = bounds.max - bounds.min;
    // Scales by the longer side, so the figure fits the square and keeps its proportions: one of
    // 300 by 150 in a side of 114 is scaled by 0.38 to 114 by 57.
    Showcase& stand = ui::Showcase(side / std::max(extent.x, extent.y), Anchor::Center).Size(side, side);
    // Moves the middle of the bounds to the middle of the stand, as a figure's origin need not be
    // its centre. Bounds from (-20, 0) to (80, 200) give a position of (-30, -100).
    stand.Show(boss).position = (bounds.min + bounds.max) * -0.5f;
    return stand;
}

Label& Print(std::string words, Vec2 place, float zoom) {
    return ui::Label(std::move(words), theme.heading)
        .FontSize(printSize * zoom)
        .Ink(theme.inkDark)
        .AlignText(TextAlign::Center, VerticalAlign::Middle)
        .Size(lineSize.x * zoom, lineSize.y * zoom)
        .At(Anchor::Center, place * zoom);
}

} // namespace

// The label of the points is kept in a handle while it is added, so that HideScore can switch it
// off later.
WantedPoster::WantedPoster(const BountyUserMasterData& enemy, float zoom) {
    Size(paperSize.x * zoom, paperSize.y * zoom);
    With(ui::Image("Sprite/bounty/poster").Stretched(),
         Likeness(enemy, likenessSide * zoom).At(Anchor::Center, likenessPlace * zoom),
         Print(Text("UI_BOUNTY_POSTER_HEAD"), headPlace, zoom),
         scoreText = Print(Text("UI_BOUNTY_PTS", enemy.score), scorePlace, zoom));
}

Sprite WantedPoster::GetEnemySprite(const BountyUserMasterData& enemy) {
    return enemy.userData.IsServant()
               ? AssetBundleCache::Instance().LoadCharacterIcon(enemy.userData.enemy_asset_type_arg)
               : SpriteLoader::LoadStageEnemy(enemy.Boss().sprite);
}

void WantedPoster::HideScore() {
    scoreText->SetActive(false);
}

void WantedPoster::Stamp() {
    Label& verdict = ui::Label(Text("UI_BOUNTY_POSTER_STAMP"), theme.heading).FontSize(stampPrintSize).Ink(theme.bad);
    Widget& stamp = Add(ui::Stack(ui::Image("Sprite/bounty/defeat_stamp"), verdict.At(Anchor::Center)))
                        .At(Anchor::Center, stampPlace);
    stamp.rotation = stampTilt;
    // Starts large and invisible, and shrinks to its true size as it fades in.
    stamp.scale = Vec2(2.5f);
    stamp.alpha = 0;
    // The easing speeds up towards the end, which makes it a blow. The sound and the shake are
    // chained behind the shrinking so that they come as the stamp lands.
    Tween(stamp).Wait(0.35s).FadeTo(1, 0.1s).With().ScaleTo(1, 0.2s).Ease(Ease::InQuad).Call([this] {
        AudioManager::Instance().PlaySe("stamp");
        Tween(*this).Shake(Vec2(theme.gapSmall), 0.25s);
    });
}

// The callback is not told which button closed the dialog. Each call makes a new poster and points
// the handle at it.
void BountyEnemyMenuDialog::Show(const BountyUserMasterData& enemy, Closed callback) {
    AddHeader(poster = Make<WantedPoster>(enemy, dialogZoom).AlignX(Align::Center),
              ui::Label(enemy.name, theme.heading).Wrap().Centered().Ink(theme.gold));
    AddButton(Text("UI_BUTTON_OK"));
    MenuDialog::Show([callback = std::move(callback)](int) { callback(); });
}

void BountyEnemyMenuDialog::ShowAppearMode(const BountyUserMasterData& enemy, Closed callback) {
    SetBody(Text("UI_BOUNTY_DIALOG_LIST_ADD"));
    Show(enemy, std::move(callback));
    AudioManager::Instance().PlaySe("page");
    Tween(poster).PunchRotation(6, 0.7s, 3);
}

void BountyEnemyMenuDialog::ShowDefeatMode(const BountyUserMasterData& enemy, Closed callback) {
    SetBody(Text("UI_BOUNTY_DEFEAT_DONE"));
    Show(enemy, std::move(callback));
    poster->Stamp();
}

// Takes the HP from before the battle and works out the rest itself, so do not pass HP that has
// already been reduced.
void BountyEnemyMenuDialog::ShowDamageMode(const BountyUserMasterData& enemy, const BigInt& beforeHp,
                                           const BigInt& damage, Closed callback) {
    SetBody(Text("UI_BOUNTY_LOSE_RESULT_DIALOG", NumStringConverter::NumConvertToDispString(damage)));
    Show(enemy, std::move(callback));
    poster->HideScore();

    // The HP drains away, and leaves this try's damage showing behind it.
    const BigInt afterHp = beforeHp - damage;
    // Both bars start at this share and only the front one moves. If it falls from 0.8 to 0.5, the
    // gold bar shows between the two, while the number on the bar is the remaining HP from the
    // start.
    const float before = enemy.HpShare(beforeHp);
    // The front bar's track is made clear, as it would otherwise cover the gold bar behind it.
    Gauge& currentHpBar = ui::Gauge(theme.bad).SetValue(before).Background(theme.gaugeTrack.Tinted(theme.clear));
    currentHpBar.Add(ui::Label(NumStringConverter::NumConvertToDispString(afterHp), theme.outlined));
    AddHeader(ui::Stack(ui::Gauge(theme.gold).SetValue(before), currentHpBar));
    Tween(currentHpBar).Wait(0.3s).Value(before, enemy.HpShare(afterHp), 0.6s, [&currentHpBar](float share) {
        currentHpBar.SetValue(share);
    });
}
