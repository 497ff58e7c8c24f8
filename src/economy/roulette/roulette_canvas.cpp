/*
 * Runs the roulette overlay from fade-in to close. A derived class fills the slots through
 * SetPrizes, then StartAnimation keeps the callback and starts the routine that does the rest:
 * quick rounds, a slowing creep to the result, the reveal with its blinking light, and the close
 * button. The index into prizes is also the slot on the wheel, which is how a prize id becomes a
 * place to stop. With the setting off, the rounds and the button are skipped and the routine
 * closes the overlay itself.
 */
#include "economy/roulette/roulette_canvas.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/config/config.h"
#include "app/dialogs/menu_dialog.h"
#include "economy/roulette/roulette_wheel.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "foundation/layers.h"

namespace {

constexpr float volume = 0.7f;
constexpr int leastGreatId = 4;
constexpr int blinkCount = 6;
constexpr Seconds blinkLength = 0.07s;
/// One time in so many, the light slips past the prize for another round.
constexpr int teaseOdds = 5;

/// Darker than behind a dialog, as no panel hides the battle's own texts.
constexpr float shadeAlpha = 0.9f;
constexpr float resultHeight = 132;
constexpr float raysScale = 3.2f;

bool Spins() {
    return Config::GetFlag(Config::CONFIG_TYPE::ROULETTE);
}

} // namespace

RouletteCanvas::RouletteCanvas(std::string title)
    : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}) {
    rays = ui::Image("Sprite/ui/rays").Tint(theme.gold.WithAlpha(0.7f)).At(Anchor::Center);
    rays->scale = Vec2(raysScale);
    closeButton =
        ui::Button(Text("UI_BUTTON_CLOSE"), theme.primary).Named("close").Width(theme.dialogWidth / 2).OnClick([this] {
            OnCloseButtonClick();
        });
    // Hidden until the routine has shown the result, so the player can't close the wheel in
    // mid-spin.
    closeButton->visible = false;
    Add(shade = ui::Cover(ui::Column(ui::Label(std::move(title), theme.display).Ink(theme.gold),
                                     ui::Stack(rays, wheel = Make<RouletteWheel>()),
                                     result = ui::Stack().Height(resultHeight), closeButton)
                              .Centered())
                    .Tint(theme.shade.WithAlpha(shadeAlpha)));
}

void RouletteCanvas::OnCreate() {
    shade->alpha = 0;
    Tween(shade).FadeTo(1, 0.15s);
    wheel->scale = Vec2(0.6f);
    Tween(wheel).ScaleTo(1, 0.3s).Ease(Ease::OutBack);
    Tween(rays).RotateBy(-360, 40s).Ease(Ease::Linear).Loops();
}

void RouletteCanvas::SetPrizes(std::vector<RoulettePrize> inTableOrder) {
    // The cut comes after the reversal, so a table of 10 rows fills the 8 slots with rows 10 down
    // to 3 and drops the first two.
    prizes.assign(inTableOrder.rbegin(), inTableOrder.rend());
    if (std::ssize(prizes) > RouletteWheel::slotCount) prizes.resize(RouletteWheel::slotCount);
    for (int i = 0; i < std::ssize(prizes); ++i) wheel->SetFace(i, prizes[i].MakeSlotFace());
}

void RouletteCanvas::StartAnimation(int resultMasterId, std::function<void()> callback) {
    closeCallback = std::move(callback);
    ExecAnimaiton(resultMasterId);
}

void RouletteCanvas::OnCloseButtonClick() {
    // The exchange empties the member, so a second call can't run the callback again. It runs
    // before Destroy, while the overlay still exists.
    if (const std::function<void()> callback = std::exchange(closeCallback, nullptr)) callback();
    Destroy();
}

Routine RouletteCanvas::ExecAnimaiton(int resultMasterId) {
    const std::optional<int> resultSlot = SlotOf(resultMasterId);
    if (Spins()) {
        // Full rounds end on slot 7, so the next run goes on at slot 0 without a jump. With 8
        // slots the four runs wait 0.4 + 0.8 + 0.8 + 1.2 = 3.2 s in all.
        co_await ExecScrollAnimaiton(2, 0.025s);
        co_await ExecScrollAnimaiton(2, 0.05s);
        co_await ExecScrollAnimaiton(1, 0.1s);
        co_await ExecScrollAnimaiton(1, 0.15s);
        // The prize's id doubles as the least number of steps, so higher prizes creep for longer.
        if (resultSlot) co_await CreepTo(*resultSlot, resultMasterId);
    }

    const bool isGreat = resultMasterId >= leastGreatId;
    AudioManager::Instance().PlaySe(isGreat ? "se_great" : "se_good", volume);
    wheel->ShowLight(false);
    if (resultSlot) {
        Reveal(*resultSlot, isGreat);
        // Twelve beats of 0.07 s, dark on even ones and lit on odd ones, so the light ends lit on
        // the prize.
        for (int i = 0; i < 2 * blinkCount; ++i) {
            wheel->ShowLight(i % 2 == 1);
            co_await blinkLength;
        }
    }

    if (!Spins()) co_return OnCloseButtonClick();
    closeButton->visible = true;
    closeButton->scale = {0, 1};
    Tween(closeButton).ScaleTo(1, 0.4s).Ease(Ease::OutBack);
}

Routine RouletteCanvas::ExecScrollAnimaiton(int loops, Seconds interval) {
    for (int count = 0; count < RouletteWheel::slotCount * loops; ++count) {
        Step(count % RouletteWheel::slotCount);
        co_await interval;
    }
}

Routine RouletteCanvas::CreepTo(int resultSlot, int leastSteps) {
    for (int count = 0;; ++count) {
        const int slotIndex = count % RouletteWheel::slotCount;
        Step(slotIndex);
        co_await (0.2s + count * 0.01s);
        // For slot 3 and at least 5 steps, count 3 is too early and 11 is the first chance to
        // stop. A tease costs another 8 steps, each slower than the last. The slot must be one the
        // wheel has, or the loop would not end.
        if (slotIndex == resultSlot && count >= leastSteps && Random::Instance().Range(0, teaseOdds) > 0) co_return;
    }
}

void RouletteCanvas::Step(int slotIndex) {
    AudioManager::Instance().PlaySe("se_coinget_1", volume);
    wheel->Highlight(slotIndex);
}

void RouletteCanvas::Reveal(int resultSlot, bool isGreat) {
    wheel->Highlight(resultSlot);
    wheel->Celebrate(resultSlot);
    Widget& card = result->Add(prizes[resultSlot].MakeResultCard().At(Anchor::Center));
    card.scale = Vec2(0);
    Tween(card).ScaleTo(1, 0.3s).Ease(Ease::OutBack);
    if (isGreat) ParticleEffect::PlayOnce(*this, "confetti").scale = Vec2(canvasUnitsPerWorldUnit);
}

// An id that has no slot gives nullopt; the routine then skips the creep and the reveal but still
// finishes, so the callback isn't lost.
std::optional<int> RouletteCanvas::SlotOf(int masterId) const {
    const auto found = std::ranges::find(prizes, masterId, &RoulettePrize::id);
    return found == prizes.end() ? std::nullopt : std::optional<int>(found - prizes.begin());
}
