/*
 * Collects rewards into a grid, with titles in a column apart, and shows them with a sound and a
 * staggered entrance. The adding methods come first, then `Show`, or `ShowInTurn` to wait for a
 * turn: `Celebrate` animates just the rewards present at that moment. `Hide` makes sure that the
 * callback has run before the dialog closes.
 */
#include "app/rewards/reward_menu_dialog.h"

#include <algorithm>
#include <utility>

#include "app/audio/audio_manager.h"
#include "app/effects/sprite_tween.h"
#include "app/rewards/resource_list.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "foundation/device/battery_mode.h"

namespace {

constexpr int rewardsAbreast = 4;
constexpr float raysSide = 170;
constexpr float raysAlpha = 0.9f;
constexpr float glowAlpha = 0.6f;
constexpr Seconds firstPop = 0.1s;
constexpr Seconds popInterval = 0.07s;
constexpr Seconds lastPop = 0.8s;

void Sparkle(Widget& well) {
    Image& rays = ui::Icon("Sprite/ui/rays", raysSide).Tint(theme.gold.WithAlpha(raysAlpha)).At(Anchor::Center);
    rays.Attach<SpriteTween>(0.f, -360.f, 14s);
    rays.Add(ui::Image("Sprite/ui/glow").Tint(theme.gold.WithAlpha(glowAlpha)).Fill());
    // Index 0 puts the rays behind the icon and its frame, which are already in the well.
    well.Add(rays).SetSiblingIndex(0);
    well.Create<ParticleEffect>("sparkle").scale = Vec2(canvasUnitsPerWorldUnit);
}

} // namespace

RewardMenuDialog::RewardMenuDialog() {
    // The title column stays inactive until a title is added, as most bundles need not have one.
    AddContent(rewardObjNode = ui::Grid(rewardsAbreast).Centered().Padding({0, theme.gapLarge, 0, 0}),
               titleContent = ui::Column().Active(false));
}

ResourceContainer& RewardMenuDialog::AddReward() {
    return rewardObjNode->Add(ResourceContainer::CreateInstance(ResourceContainer::SIZE::LARGE));
}

RewardMenuDialog& RewardMenuDialog::SetRewardList(const std::vector<ResourceTableMaster>& rows) {
    for (const ResourceTableMaster& row : rows) {
        // Titles are drawn by a frame widget rather than an icon well, so they stay out of the
        // grid, whose children `Celebrate` casts to `ResourceContainer`.
        if (row.resource_type == "TITLE") {
            titleContent->Active(true).Add(ResourceTitleContainer::CreateInstance().SetTitle(row.resource_type_arg));
        } else {
            AddReward().SetResourceTableData(row);
        }
    }
    return *this;
}

RewardMenuDialog& RewardMenuDialog::SetResourceDataList(const std::vector<ResourceData>& entries) {
    for (const ResourceData& entry : entries) AddReward().SetResourceData(entry);
    return *this;
}

RewardMenuDialog& RewardMenuDialog::AddRewardServant(int servantId) {
    AddReward().SetServantGetData(servantId);
    return *this;
}

RewardMenuDialog& RewardMenuDialog::AddRewardArtifact(int artifactId) {
    AddReward().SetArtifactGetData(artifactId);
    return *this;
}

RewardMenuDialog& RewardMenuDialog::AddRewardMaterial(int materialId, int count) {
    AddReward().SetMaterialGetData(materialId, count);
    return *this;
}

RewardMenuDialog& RewardMenuDialog::AddRewardGameMoney(GameMoney::TYPE currency, const BigInt& amount) {
    AddReward().SetGameMoneyGetData(currency, amount);
    return *this;
}

RewardMenuDialog& RewardMenuDialog::SetTitleText(std::string title) {
    SetTitle(std::move(title));
    return *this;
}

void RewardMenuDialog::Show(std::function<void()> callback) {
    // The defaults are filled in this late so that a title or buttons set earlier, also by a
    // subclass, are kept.
    if (titleText->GetText().empty()) SetTitle(Text("DIALOG_REWARD_TITLE"));
    if (TotalButtonCount() == 0) AddButton(Text("UI_BUTTON_OK"));
    AudioManager::Instance().PlaySe("se_good");
    // The wrapper drops the button index, as it makes no difference here which button closed the
    // dialog.
    MenuDialog::Show([callback = std::move(callback)](int) {
        if (callback) callback();
    });
    // On low battery the entrance is skipped whole. The rewards are then plainly visible, since it
    // is `Celebrate` that hides them first.
    if (!BatteryMode::IsLow()) Celebrate();
}

void RewardMenuDialog::ShowInTurn(std::function<void()> callback) {
    // The lambda is `mutable` because it moves the captured callback out, so it is good for one
    // run. Sound and animation sit in `Show` and therefore wait for the turn as well.
    OpenInTurn([this, callback = std::move(callback)]() mutable { Show(std::move(callback)); });
}

void RewardMenuDialog::Celebrate() {
    ParticleEffect& burst = ParticleEffect::PlayOnce(*this, "reward_burst");
    burst.scale = Vec2(canvasUnitsPerWorldUnit);
    Seconds delay = firstPop;
    for (Node* child : rewardObjNode->Children()) {
        // The cast holds because `AddReward` is the one place that fills this grid.
        auto& reward = static_cast<ResourceContainer&>(*child);
        Sparkle(reward.Well());
        // Each reward starts invisible and its well small; the two tweens share a delay, so fading
        // and growing begin together.
        reward.alpha = 0;
        reward.Well().scale = Vec2(0.2f);
        Tween(reward).Wait(delay).FadeTo(1, 0.1s);
        Tween(reward.Well()).Wait(delay).ScaleTo(1, 0.3s).Ease(Ease::OutBack);
        // Starts come at 0.1 s, 0.17 s, 0.24 s and so on. The eleventh reward reaches the 0.8 s
        // cap, and later ones pop along with it, so a long list does not keep the player waiting.
        delay = std::min(delay + popInterval, lastPop);
    }
}

bool RewardMenuDialog::Hide() {
    // The callback is taken out before it is called, so a second `Hide`, even one from inside the
    // callback, finds null and does not run it again.
    if (const Callback callback = std::exchange(buttonClickCallback, nullptr)) callback(0);
    return MenuDialog::Hide();
}
