/*
 * Fills a popup with a stage range, kill counts and earnings, then leaves through a fade. SetData
 * and SetRewardData write into the labels and grids that the constructor made, Show keeps the
 * callback and brings the panel in, and the OK button runs Close. Neither setter clears its grid,
 * so each belongs to one call per dialog.
 */
#include "battle/stage/auto_progress_result_dialog.h"

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/rewards/resource_container.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

AutoProgressResultDialog::AutoProgressResultDialog() : Canvas({layers::popup_ui}) {
    Add(ui::Cover(
        panel = ui::Panel(mainText = ui::Label().Centered(), ui::Inset(kills = ui::Grid(2)),
                          resultText = ui::Label().Centered(), rewards = ui::Grid(5).Centered(),
                          ui::Button(Text("UI_BUTTON_OK"), theme.primary).Named("ok").OnClick([this] { Close(); }))
                    .Width(theme.dialogWidth)));
}

void AutoProgressResultDialog::SetData(int startStage, int endStage, int normalKillNum, int bossKillNum,
                                       int metalKillNum, int goldKillNum, std::string resultTextString) {
    mainText->SetText(Text("UI_DIALOG_AUTO_PRIGRESS_MAIN_TEXT", startStage, endStage));
    // Each pass adds a name and its count, one row of the two-column grid. Kinds without a kill
    // are listed too.
    for (const auto& [kindKey, count] : {std::pair("UI_ENEMY_KIND_NORMAL", normalKillNum),
                                         {"UI_ENEMY_KIND_BOSS", bossKillNum},
                                         {"UI_ENEMY_KIND_METAL", metalKillNum},
                                         {"UI_ENEMY_KIND_GOLD", goldKillNum}}) {
        kills->With(ui::Label(Text(kindKey)), ui::Label(Text("UI_COUNT_ENEMY", count), theme.number));
    }
    resultText->SetText(std::move(resultTextString));
}

void AutoProgressResultDialog::SetRewardData(const BigInt& earnMoney, int earnRelic,
                                             const std::map<int, int>& materialEarnDict) {
    // Money and relics of 0 get no entry. The materials are not filtered, so the map should hold
    // only what was really earned.
    if (earnMoney > 0) rewards->Create<ResourceContainer>().SetGameMoneyGetData(GameMoney::TYPE::MONEY, earnMoney);
    if (earnRelic > 0) rewards->Create<ResourceContainer>().SetGameMoneyGetData(GameMoney::TYPE::RELIC, earnRelic);
    for (const auto& [id, count] : materialEarnDict) rewards->Create<ResourceContainer>().SetMaterialGetData(id, count);
}

void AutoProgressResultDialog::Show(std::function<void()> callback) {
    closeCallback = std::move(callback);
    // Starts from nothing, so that the tween has something to grow; OutBack overshoots full size a
    // little before it settles.
    panel->scale = Vec2(0);
    Tween(panel).ScaleTo(1, 0.25s).Ease(Ease::OutBack);
    AudioManager::Instance().StopBgm();
    AudioManager::Instance().PlaySe("lvup");
}

void AutoProgressResultDialog::Close() {
    AdManager::Instance().ShowInterstitial();
    // The callback is copied into the fade's lambda, so it does not depend on this dialog still
    // being there when the screen is black.
    Spawn<FadeCoverCanvas>(0.5s).ExecFadeOut([callback = closeCallback] {
        if (callback) callback();
    });
}
