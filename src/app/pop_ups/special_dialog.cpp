/*
 * Turns one master row into a dialog. The constructor chooses a stage bonus or a message and adds
 * the buttons; `OnCreate` then holds the boss timer, marks the row as shown and pays the reward,
 * unless it is tied to an action. A press on "yes" closes the dialog and runs the action, while a
 * share button leaves it open and runs the action after a successful share. The timer is let go in
 * `Hide`, so every way of closing has to pass through it.
 */
#include "app/pop_ups/special_dialog.h"

#include "app/audio/audio_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/text_lines.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "collection/item/item_manager.h"
#include "collection/servant/sd_character_icon.h"
#include "economy/crystal_roulette/crystal_roulette.h"
#include "engine/animation/particle_effect.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/device/store_review.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/resources/resource_table_master.h"
#include "online/share/share_manager.h"

namespace {

/// Only a battle has the timer; a dialog shown anywhere else must not build one for it.
void HoldBossTimer(bool isHeld) {
    if (StageManager* stage = StageManager::Existing()) stage->SetForceBossTimerStopState(isHeld);
}

constexpr int lumi = 1;
constexpr int kai = 2;
constexpr int giftOfCriticalBalls = 10;
constexpr float loneButtonWidth = 260;

// Pays by `reward_type`; an empty or unlisted type pays nothing. `reward_type_arg` is an amount
// for the currencies, but for a resource, servant, artifact or item it tells which one to give.
void ExecReward(const SpecialDialogMaster& row) {
    using enum GameMoney::TYPE;
    const ResourceTableMasterManager& resources = ResourceTableMasterManager::Instance();
    const auto grantOne = [&](const char* type) {
        resources.ExecGetResourceFromResourceTableMasterListList({{0, type, row.reward_type_arg, 1}}, false);
    };
    const std::string& type = row.reward_type;
    const int amount = row.reward_type_arg;
    if (type == "resource") resources.ExecGetResource(row.reward_type_arg, false);
    if (type == "crystal") GameMoney::Add(amount, IAP_ITEM);
    if (type == "relic") GameMoney::Add(amount, RELIC);
    if (type == "god_juice") GameMoney::Add(amount, GOD_JUICE);
    // Scales with the stage: an argument of 50 where a coin is worth 20 pays 1000.
    if (type == "coin") GameMoney::Add(StageManager::Instance().GetCurrentStageMoneyPerCoin() * amount, MONEY);
    if (type == "servant") grantOne("SERVANT");
    if (type == "artifact") grantOne("ARTIFACT");
    if (type == "item") ItemManager::AddItemHaveNum(row.reward_type_arg, 1);
}

/// The panel that the action opens, or the empty text.
std::string_view PanelOf(std::string_view action) {
    if (action == "SHOW_PLAYER_STATUS") return "PLAYER";
    constexpr std::string_view prefix = "SHOW_";
    // "SHOW_NEXT" leaves "NEXT", which counts only if the global menu knows a button of that name.
    // An action without the prefix ends as the empty text. The result views `action`, so it must
    // not outlive that string.
    const std::string_view rest = action.starts_with(prefix) ? action.substr(prefix.size()) : "";
    return GlobalMenuManager::GetPanelIndexFromButtonName(rest) ? rest : "";
}

Widget& Picture(std::string_view name) {
    const Sprite picture = SpriteLoader::LoadSpecialDialog(name);
    // Without a sprite the image is switched off.
    return ui::Image(picture).AlignX(Align::Center).Active(static_cast<bool>(picture));
}

Widget& RewardServants(const SpecialDialogMaster& row) {
    SdCharacterIcon& figures = Make<SdCharacterIcon>();
    figures.Add(ui::Icon("Sprite/ui/rays", 2 * theme.iconHuge).Tint(theme.gold).At(Anchor::Center)).SetSiblingIndex(0);
    // Only for a resource is the argument the number of a reward list, so other types add no
    // figures.
    if (row.reward_type != "resource") return figures;
    for (const ResourceTableMaster& reward : ResourceTableMasterManager::Instance().GetList(row.reward_type_arg)) {
        if (reward.resource_type == "SERVANT") figures.AddData(reward.resource_type_arg, true);
    }
    return figures;
}

Widget& Crystals(std::string text, const TextStyle& style, float iconSide) {
    return ui::Row(ui::Icon(CommonSpriteLoader::Load(GameMoney::TYPE::IAP_ITEM), iconSide),
                   ui::Label(std::move(text), style).Ink(theme.gold))
        .Centered();
}

} // namespace

// The base reads `row.id` before `row` is moved into `master`; from there on only `master` may be
// used.
SpecialDialog::SpecialDialog(Template layout, SpecialDialogMaster row, Callback onClose)
    : PopUpDialog("SPECIAL_DIALOG" + row.id, std::move(onClose)), master(std::move(row)) {
    if (master.IsStageBonus()) {
        SetStageBonus();
    } else {
        SetMessage(layout);
    }
    AddButtons();
}

void SpecialDialog::SetStageBonus() {
    // The row's range starts one stage after the one named: a `stage_min` of 51 gives 50 in the
    // title.
    SetTitle(Text("SP_DIALOG_STAGE_BONUS_TITLE", master.stage_min - 1));
    AddContent(Picture("clear_bonus"),
               Crystals(Text("SP_DIALOG_STAGE_BONUS_BONUS_CRYSTAL", master.reward_type_arg), theme.title, theme.icon));
    // After the last bonus there is no next one, and the preview is left out.
    if (const SpecialDialogMaster* next = SpecialDialogMasterManager::Instance().GetNextStageBonus(master)) {
        AddContent(ui::Inset(ui::Message(Text("SP_DIALOG_STAGE_BONUS_BODY", next->stage_min - 1)),
                             Crystals(Text("SP_DIALOG_STAGE_BONUS_BONUS_CRYSTAL_NEXT", next->reward_type_arg),
                                      theme.heading, theme.iconSmall)));
    }
}

void SpecialDialog::SetMessage(Template layout) {
    // Made first and placed below, as the layouts put it in different parents. The handle is kept
    // because `OnCreate` may replace the text.
    bodyText = ui::Label(Text(master.id == "review" ? "SP_DIALOG_REVIEW_TEST1" : master.text_key));
    AddContent(Picture(master.image));
    if (layout == Template::SpecialDialogServant) AddContent(RewardServants(master));
    if (layout == Template::SpecialDialogChara) {
        SdCharacterIcon& speaker = Make<SdCharacterIcon>();
        // Any value but "kai", the empty one included, gives `lumi`.
        speaker.AddData(master.chara_image == "kai" ? kai : lumi);
        AddContent(ui::Row(speaker, bodyText->Background(theme.inset).Grow().FillHeight()));
    } else {
        AddContent(bodyText->Centered());
    }
}

void SpecialDialog::AddButtons() {
    if (master.button_type == "YES_NO") {
        AddYesNoButtons(Text(master.button_title_key_1), Text(master.button_title_key_2));
    } else if (master.button_type == "SOCIAL") {
        // The share buttons do not close the dialog, so this one must be there to do it.
        closeButton->SetActive(true);
        AddFooter(ui::Row(NamedButton("twitter", Text("SP_DIALOG_SHARE_POST"), theme.accent),
                          NamedButton("line", Text("SP_DIALOG_SHARE_CHAT"), theme.accent),
                          NamedButton("facebook", Text("SP_DIALOG_SHARE_FRIENDS"), theme.accent))
                      .Equal());
    } else if (master.button_type == "ROULETTE_RATE") {
        AddFooter(ui::Row(NamedButton("crystal_roulette_provide_rate", Text("UI_ROULETTE_RATE_TITLE"), theme.secondary),
                          NamedButton("yes", Text(master.button_title_key_1), theme.primary))
                      .Equal());
    } else {
        // Any other type gets a lone button. It is named "yes", so it runs the row's action as
        // well as closing.
        Button& ok = NamedButton("yes", Text(master.button_title_key_1), theme.primary);
        AddFooter(ok.MinWidth(loneButtonWidth).AlignX(Align::Center));
    }
}

void SpecialDialog::OnCreate() {
    PopUpDialog::OnCreate();
    HoldBossTimer(true);
    // Marked on opening and before paying, so a row shown once is not due again even if the game
    // ends with the dialog still open.
    SpecialDialogManager::SetFlag(master);

    // A reward tied to an action is left to `ExecActionReward`.
    const bool paysNow = !master.reward_type.empty() && !master.is_action_reward;
    AudioManager::Instance().PlaySe(paysNow ? "se_great" : "page");
    if (paysNow) {
        ExecReward(master);
        ParticleEffect::PlayOnce(Add(ui::Showcase(canvasUnitsPerWorldUnit, Anchor::Center)).Stand(), "confetti");
    }
    // Hidden while the server's text is fetched, so the row's own text is not seen first. A stage
    // bonus has no `bodyText`, hence the check.
    if (master.id == "share_1" && bodyText) {
        bodyText->SetActive(false);
        NetworkHelper(*this).GetText(Define::SERVER_SHARE_DIALOG_TEXT_URL(),
                                     [this](const std::string& text) { bodyText->ShowText(text); });
    }
    // Comes last, so the flag and the reward still take effect when dialogs are skipped.
    if (Define::DEBUG_SKIP_MODE()) Hide();
}

void SpecialDialog::OnButtonClick(std::string_view buttonName) {
    // Closing comes before the action, so the stage is released and `onClose` has run by the time
    // the action opens a panel or another dialog.
    if (buttonName == "close" || buttonName == "no" || buttonName == "yes") Hide();
    if (buttonName == "yes") ExecAction(buttonName);
    if (buttonName == "line" || buttonName == "facebook" || buttonName == "twitter") ExecShare(std::string(buttonName));
    if (buttonName == "crystal_roulette_provide_rate") CrystalRoulette::ShowCrystalRouletteProvideRateDialog();
}

// The name is taken by value, as the routine goes on after the caller's view of it may be gone.
Routine SpecialDialog::ExecShare(std::string buttonName) {
    const std::string text = co_await NetworkHelper(*this).GetText(Define::SERVER_SHARE_TEXT_URL());
    // With no text there is nothing to share, so neither the action nor its reward follows.
    if (text.empty()) co_return;
    const auto onShared = Guard([this, buttonName](bool shared) {
        if (shared) ExecAction(buttonName);
    });
    ShareManager::ShareText(text, Define::SHARE_URL(), ShareManager::TypeOfButton(buttonName), onShared);
}

void SpecialDialog::ExecAction(std::string_view buttonName) {
    const std::string& action = master.action_type;
    SpecialDialogManager& manager = SpecialDialogManager::Instance();
    // The tests are not exclusive: "REVIEW" both opens the store and goes on to the reward below.
    if (action == "REVIEW") framework::Platform::GotoReview();
    if (action == "REVIEW" || action == "SHARE1") ExecActionReward(buttonName);
    if (action == "CHECK") manager.CheckAndDispDialog(SpecialDialogManager::TIMING_TYPE::ACTION_CHECK);
    if (action == "SHOW_NEXT") manager.ForceDispDialog(master.action_arg, master.group_id);
    if (action == "POP_BALL_CRITICAL") PopManager::Instance().PopCriticalBall(giftOfCriticalBalls);
    if (const auto panel = PanelOf(action); !panel.empty()) GlobalMenuManager::Instance().ForceShowMenu(panel);
}

void SpecialDialog::ExecActionReward(std::string_view buttonName) {
    // `emplace` succeeds once per name, so pressing "line" twice pays once, while "line" and then
    // "facebook" pays twice.
    if (master.is_action_reward && paidButtons.emplace(buttonName).second) ExecReward(master);
}

bool SpecialDialog::Hide() {
    // Again, as the debug menu may have cleared the flags while it was open.
    SpecialDialogManager::SetFlag(master);
    // Let go before the base calls back, as it could otherwise undo the hold of a dialog opened
    // from there.
    HoldBossTimer(false);
    return PopUpDialog::Hide();
}
