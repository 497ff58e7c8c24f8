/*
 * Builds the result screen of a draw and runs its reveal. Show keeps the results, lays out
 * spotlight, grid and buttons, and starts a coroutine that walks results and icons by the same
 * index: each icon is opened and, unless the animation is skipped, its pull is celebrated in the
 * spotlight. Until the loop is done the buttons stay hidden and a cover takes the taps. Closing
 * goes through a dialog, a summary after a real draw or a question for a preview, and ends in
 * ExecClose.
 */
#include "economy/gacha/gacha_result_canvas.h"

#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/effects/ui_effect.h"
#include "economy/gacha/gacha_look.h"
#include "economy/gacha/gacha_result_views.h"
#include "foundation/layers.h"
#include "foundation/net/define.h"
#include "online/share/share_manager.h"

namespace {

constexpr int columns = 4;
constexpr Vec2 cellWithServants{140, 170};
constexpr Vec2 cellOfArtifacts{150, 150};
constexpr float spotlightMaxHeight = 640;
constexpr int rare = 4;
constexpr int rarest = 5;

int RarityOf(const GachaResultData& result) {
    return result.Item().Rarity();
}

} // namespace

GachaResultCanvas::GachaResultCanvas() : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}) {
    Add(ui::Cover(ui::Image("Sprite/bg_stage/bg3").Tint(theme.white.WithAlpha(0.22f))).Tint(theme.backdrop));
    Create<ParticleEffect>("fireflies").scale = Vec2(canvasUnitsPerWorldUnit);
}

// Called once for a canvas: a second call would append its icons behind the first ones, and the
// reveal would then open the old icons for the new results.
void GachaResultCanvas::Show(const GachaMaster& gacha, GachaResults results, std::function<void()> onClose,
                             bool skipAnimation) {
    resultList = std::move(results);
    closeCallback = std::move(onClose);

    spotlight = Make<GachaSpotlight>();
    spotlight->Grow().MaxHeight(spotlightMaxHeight);
    buttonContainer = Buttons(gacha.IsCredit());
    buttonContainer->visible = false;
    base = Add(ui::Column(spotlight, Icons(), buttonContainer).JustifyItems(Justify::Center).Fill());
    base->Padding(theme.gapLarge);
    // Added after the base, so that it lies over the grid and the buttons.
    tapCover = Add(ui::Cover().Tint(theme.white));
    ExecAnimaiton(skipAnimation);
}

Widget& GachaResultCanvas::Icons() {
    // One servant is enough to give the whole grid the taller cells. Four columns make it 560 wide
    // then, and 600 for artifacts alone.
    const bool hasServant = std::ranges::any_of(resultList, &GachaItem::IsServant, &GachaResultData::Item);
    const Vec2 cell = hasServant ? cellWithServants : cellOfArtifacts;
    Grid& grid =
        ui::Grid(columns).Gap(0, GachaResultIcon::markRise).Centered().Width(cell.x * columns).AlignX(Align::Center);
    for (const GachaResultData& result : resultList) {
        GachaResultIcon& icon = Make<GachaResultIcon>(result);
        // A gutter between the names, so that two neighbours do not read as one.
        icon.Named("pull_" + std::to_string(selectButtonList.size())).Height(cell.y).Padding(theme.gapSmall, 0);
        // Kept in the order of resultList, as the reveal uses one index for both.
        selectButtonList.emplace_back(grid.Add(icon));
    }
    return grid;
}

Widget& GachaResultCanvas::Buttons(bool isPreview) {
    // A preview's close asks first, as leaving it gives up the draw.
    Button& close = ui::Button(Text("UI_BUTTON_CLOSE"), theme.primary).Named(isPreview ? "credit_cancel" : "close");
    Box& row = ui::Row().Equal().Padding(theme.gapHuge, 0);
    if (isPreview) return row.With(close.OnClick([this] { ConfirmLeavingPreview(); }));

    Button& share = ui::Button(Text("UI_GACHA_RESULT_SHARE")).SetIcon("Sprite/ui/share").Named("share");
    return row.With(share.OnClick([this] { Share(); }), close.OnClick([this] { ShowResultDialog(); }));
}

// With skip, the flash of strength 0 only turns the white cover clear; it stays active and goes on
// taking the taps.
Routine GachaResultCanvas::ExecAnimaiton(bool skip) {
    // The attack scene ends in white.
    Flash(skip ? 0 : 1);
    base->scale = Vec2(0);
    Tween(base).ScaleTo(1, 0.5s).Ease(Ease::OutBack);
    co_await (skip ? 0.5s : 1.3s);

    for (std::size_t i = 0; i < resultList.size(); ++i) {
        GachaResultIcon& icon = *selectButtonList[i];
        const GachaResultData& result = resultList[i];
        if (!skip && result.isLvGuarantee) {
            co_await icon.PlayGuarantee();
        } else if (!skip) {
            // Rarities count from 1 and the lights from 0, so rarity 5 takes light 4.
            PlayUiEffect(*icon.portrait, "gacha_change").color = gacha_look::Light(RarityOf(result) - 1);
        }
        // The effects sit on the portrait, not on the seal that this destroys, so they play on
        // over the open icon.
        icon.Reveal();
        if (skip) continue;
        Celebrate(result);
        co_await 0.8s;
    }
    // After a skip nothing has been in the spotlight yet, and after several pulls it holds the
    // last one. A single celebrated pull is there already.
    if (skip || resultList.size() > 1) {
        // Among equals the first wins: rarities 3, 5, 4, 5 leave the second pull on show. An empty
        // draw leaves the spotlight bare.
        const auto best = std::ranges::max_element(resultList, {}, RarityOf);
        if (best != resultList.end()) spotlight->Show(*best);
    }

    buttonContainer->visible = true;
    buttonContainer->scale = {0, 1};
    Tween(buttonContainer).ScaleTo(1, 0.4s).Ease(Ease::OutBack);
    tapCover->SetActive(false);
    GameMoney::SetIsSendGodBallChangedToObserver(true);
}

// The steps add up: rarity 3 gets the coin sound alone, 4 a better sound and a burst, 5 also a
// flash, a rainbow, confetti and a shake.
void GachaResultCanvas::Celebrate(const GachaResultData& result) {
    const int rarity = RarityOf(result);
    spotlight->Show(result);
    AudioManager::Instance().PlaySe(rarity >= rarest ? "se_great" : rarity >= rare ? "se_good" : "se_coinget_1");
    if (rarity < rare) return;

    spotlight->PlayEffect("reward_burst", 1.6f);
    if (rarity < rarest) return;
    Flash(0.8f);
    spotlight->PlayEffect("gacha_rainbow");
    PlayUiEffect(*this, "confetti");
    Tween(base).Shake(Vec2(theme.gap), 0.4s);
}

void GachaResultCanvas::Flash(float strength) {
    tapCover->color = theme.white.WithAlpha(strength);
    Tween(tapCover).ColorTo(theme.white.WithAlpha(0), 0.4s);
}

void GachaResultCanvas::Share() {
    ShareManager::ShareFullCapture(Text("SHARE_TEXT_GACHA"), Define::SHARE_URL());
    AnalyticsManager::SendShareSnsEvent("gacha");
}

std::string GachaResultCanvas::SummaryText(const GachaResults& results) {
    std::string servants;
    std::string artifacts;
    int godBalls = 0;
    for (const GachaResultData& result : results) {
        if (result.isChangeDuplicateReward) {
            // Duplicates are not named, only summed: two that paid 10 and 20 give one line for 30.
            godBalls += result.duplicateRewardNum;
        } else {
            (result.Item().IsServant() ? servants : artifacts) += result.Item().Name() + "\n";
        }
    }

    std::string text;
    const auto addSection = [&text](std::string_view headingKey, const std::string& lines) {
        // Each line ends in a break already, so this one leaves an empty line between two
        // sections.
        if (!text.empty()) text += "\n";
        text += "<color=red>" + Text("UI_INSIDE_BRACKETS", Text(headingKey)) + "</color>\n" + lines;
    };
    if (!servants.empty()) addSection("DEFINE_SERVANT", servants);
    if (!artifacts.empty()) addSection("DEFINE_ARTIFACT", artifacts);
    if (godBalls > 0) addSection("DEFINE_GOD_BALL", Text("UI_UP_NUM_PIECE", godBalls) + "\n");
    return text + "\n" + Text("UI_GACHA_RESULT_DIALOG");
}

void GachaResultCanvas::ShowResultDialog() {
    MenuDialog::SimpleShow(SummaryText(resultList), MenuDialog::SIZE::LARGE, Guard([this] { ExecClose(); }));
}

void GachaResultCanvas::ConfirmLeavingPreview() {
    MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE)
        .SetDataOkCancelDialog({}, Text("UI_CREDIT_GACHA_CANCEL_CONFIRM"))
        .Show(Guard([this](int pressed) {
            // Any other answer leaves the preview open.
            if (pressed == MenuDialog::ok) ExecClose();
        }));
}

void GachaResultCanvas::ExecClose() {
    Destroy();
    if (closeCallback) closeCallback();
}
