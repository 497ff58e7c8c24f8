/*
 * Takes a gacha from the click on its button to the closing notices. A click checks the pool and
 * the cost and asks for confirmation; Play then draws, charges and saves before the reveal is left
 * to run by itself. The stage is held from the start of Play until the result screen calls back,
 * so each path that calls LeaveStage must hand on a callback that reaches ReturnToStage. The
 * credit gacha also stores its results, which can be shown again without another draw. One
 * availability flag, set from the system's disable list, empties the gacha lists when it is off.
 */
#include "economy/gacha/gacha_manager.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/skip_canvas.h"
#include "app/dialogs/menu_dialog.h"
#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/marks.h"
#include "battle/clock/stage_pause.h"
#include "battle/stage/stage_manager.h"
#include "economy/gacha/gacha_menu_container.h"
#include "economy/gacha/gacha_panel.h"
#include "economy/gacha/gacha_result_animation.h"
#include "economy/gacha/gacha_result_canvas.h"
#include "economy/trade/trade_center_manager.h"
#include "engine/core/clock.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/save/user_basic_data.h"
#include "quests/log/log_manager.h"

namespace {

constexpr const char* STAGE_STATE_FLAG_NAME = "GACHA";
constexpr auto menuButton = GlobalMenuManager::MENU_PANEL_INDEX::GACHA;
constexpr std::size_t previewPulls = 10;

// An action may be left empty, as the tutorial panel does with its exit, so it is tested before
// the call.
void Run(const GachaManager::Action& action) {
    if (action) action();
}

/// The result screen lets the god balls be announced again once it has revealed them.
void LeaveStage() {
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::modal);
    GameMoney::SetIsSendGodBallChangedToObserver(false);
    AdManager::Instance().HideBanner();
}

// Releases the hold that LeaveStage took, which needs the same flag name. The exit action runs
// first, while the stage is still held.
void ReturnToStage(const GachaManager::Action& exit) {
    Run(exit);
    StagePause::Release(STAGE_STATE_FLAG_NAME);
    AdManager::Instance().ShowBanner();
}

void ShowClosingNotices(const GachaMaster& gacha) {
    if (gacha.HasLevels() && !gacha.IsCredit()) {
        // The level is read only now, after the draw has moved it on, so the dialog shows the new
        // one.
        MenuDialog::SimpleShow(Text("UI_DIALOG_LVUP_TITLE"),
                               Text("UI_DIALOG_GACHA_LVUP", GachaDraw::GetGachaLv(gacha.gacha_id)));
        AudioManager::Instance().PlaySe("lvup");
    }
    if (gacha.gacha_type == "beginner") SpecialDialogManager::OpenReviewDialog();
}

/// A dated gacha that comes round again starts from its first level.
void ResetLvInNewYear(const GachaMaster& gacha) {
    if (!gacha.HasLevels() || gacha.date_from.empty()) return;
    // Only the years are compared. A draw on 31 December is out of date on 1 January, while one in
    // January still counts in December. Until a new draw moves the date, the level is reset each
    // time the rows are built.
    if (GachaLedger::GetLastExecDate(gacha.gacha_id).Year() != Clock::Instance().Now().Year())
        GachaDraw::ResetGachaLv(gacha.gacha_id);
}

std::vector<NewsItem> GachaNews() {
    std::vector<NewsItem> news;
    for (const GachaMaster* gacha : GachaManager::Instance().GetAvailableGachaList("normal")) {
        // The banner may be made after this loop has ended, so the row's pointer is captured by
        // value.
        news.push_back({.id = gacha->gacha_id,
                        .date_from = gacha->date_from,
                        .date_to = gacha->date_to,
                        .makeBanner = [gacha]() -> Widget& { return Make<GachaMenuContainer>(*gacha); }});
    }
    return news;
}

} // namespace

GachaManager::GachaManager() = default;

void GachaManager::OnCreate() {
    GlobalMenuManager::Instance().RegisterPanel(menuButton, *this);
    NewsManager::Instance().SetSource(NewsManager::NEWS_CATEGORY::GACHA, GachaNews);
    NotificationManager::Regist<::OnSystemDisableDataUpdate>(*this,
                                                             [this](const auto&) { OnSystemDisableDataUpdate(); });
}

void GachaManager::OnSystemDisableDataUpdate() {
    // The flag has to be set before the mark is updated, because the mark reads it directly and
    // again through GetAvailableGachaList.
    isGachaAvailable = !IsSwitchedOff(StageManager::Instance().systemDisableMasterList, "menu", "GACHA");
    UpdateMenuButtonMark();
}

void GachaManager::UpdateMenuButtonMark() {
    if (!isGachaAvailable) return;
    const bool offersPreview = IsCreditGachaAvailable() && !GetAvailableGachaList("credit").empty();
    GlobalMenuManager::Instance().Mark(menuButton).SetOn(offersPreview);
}

GachaList GachaManager::GetAvailableGachaList(std::string_view type) const {
    return isGachaAvailable ? GachaMasterManager::Instance().GetAvailableList(type) : GachaList();
}

void GachaManager::SetMenuPanelGachaList(const GachaList& gachas, ScrollMenuPanel& panel, const Action& exit,
                                         const Action& exec) {
    for (const GachaMaster* gacha : gachas) {
        // The level is reset before the row is made, so that the row never starts out from last
        // year's level.
        ResetLvInNewYear(*gacha);
        panel.Rows().CreateMenuItemAndGet<GachaMenuContainer>(*gacha, exit, exec);
    }
}

void GachaManager::OnTradeCenterEnterButtonClick() {
    TradeCenterManager::Instance().ShowMenuPanel();
}

void GachaManager::ShowTutorialGachaPanel(int gachaId) {
    if (!UserBasicData::Instance().GetEnableTutorialGacha()) return;
    if (!tutorialGachaPanel) {
        tutorialGachaPanel = Spawn<ScrollMenuPanel>(Text("UI_GLOBAL_MENU_GACHA"));
        tutorialGachaPanel->AddHeader(ui::Image(SpriteLoader::LoadSpecialDialog("tuto_gacha")).Padding(theme.gapLarge));
    }

    // The panel is made once and used again, so without this a second call would list the gacha
    // twice.
    tutorialGachaPanel->Rows().DeleteAllMenuItemObjs();
    // Play runs this action after the draw is charged and before the reveal starts. A player who
    // cancels the dialog keeps the tutorial gacha and its panel.
    SetMenuPanelGachaList({&GachaMasterManager::Instance().Get(gachaId)}, *tutorialGachaPanel, {}, [this] {
        UserBasicData::Instance().SetEnableTutorialGacha(false);
        HideTutorialGachaPanel();
    });
    tutorialGachaPanel->Show();
}

bool GachaManager::IsTutorialGachaOpened() const {
    return tutorialGachaPanel && tutorialGachaPanel->IsShowing();
}

void GachaManager::HideTutorialGachaPanel() {
    if (tutorialGachaPanel) tutorialGachaPanel->Hide();
}

void GachaManager::OnGachaButtonClick(const GachaMaster& gacha, const GachaMenuMaster& button, Action exit,
                                      Action exec) {
    // Play charges whatever the draw gives, and an empty pool gives nothing, so such a click has
    // to end here.
    const bool hasPool =
        !GachaContentsMasterManager::Instance().GetListFromGachaContentsId(button.gacha_contents_id).empty();
    if (!hasPool || !IsHaveGachaCost(gacha, button)) return;
    MenuDialog& dialog = MenuDialog::CreateInstance().SetDataOkCancelDialog({}, Text("DIALOG_GACHA_CONFIRM_BODY"));
    // The price that the banner's button showed, so that the player confirms knowing what it takes.
    if (const std::string price = gacha::PriceText(gacha, button); !price.empty()) {
        Sprite icon = gacha::CostIcon(gacha);
        // Read before the icon is moved into the row, as it can't be relied on afterwards.
        const bool hasIcon = static_cast<bool>(icon);
        dialog.AddContent(ui::Row(ui::Icon(std::move(icon), theme.iconSmall).Active(hasIcon),
                                  ui::Label(price, theme.number).Named("price"))
                              .Gap(theme.gapSmall)
                              .Centered());
    }
    // The dialog answers later, so the actions are copied, while the gacha and the button are held
    // by reference and must outlive it. The cost is asked again on OK because the balance may have
    // changed while the dialog was open.
    dialog.Show(Guard([this, &gacha, &button, exit, exec](int number) {
        if (number == MenuDialog::ok && IsHaveGachaCost(gacha, button)) Play(gacha, button, exit, exec);
    }));
}

// All that is saved is saved here, within one frame. The rest is only a show, which the player may quit at any point.
void GachaManager::Play(const GachaMaster& gacha, const GachaMenuMaster& button, const Action& exit,
                        const Action& exec) {
    LeaveStage();
    const GachaResults results = ExecGacha(gacha, button);
    UseGachaCost(gacha, button);
    SetLastExecDate(gacha.gacha_id);
    if (gacha.IsCredit()) {
        SetCreditGachaLastExecDate();
        UpdateMenuButtonMark();
        SaveCreditGachaResult(results);
    }
    Run(exec);

    // The reveal is not waited for, so the logging below doesn't depend on the player seeing it
    // through. It gets its own copy of the results, which leaves these for ExecAfterGachaLogSave
    // to read.
    ExecGachaAnimation(&gacha, results, [&gacha, exit] {
        ReturnToStage(exit);
        ShowClosingNotices(gacha);
    });

    // The preview gets one log entry of its own and stays out of the history, the limit and the
    // pull counts.
    if (gacha.IsCredit()) {
        LogManager::AddLog(LogManager::LOG_TYPE::CREDIT_GACHA_EXEC, 1);
    } else {
        ExecAfterGachaLogSave(gacha, results);
    }
    AnalyticsManager::SendGachaEvent(gacha.gacha_id);
}

// The routine can outlast the call that started it, so it owns its results and continuation; the
// gacha is only pointed to and must stay alive. When no animation is selected, it goes straight to
// the result screen.
Routine GachaManager::ExecGachaAnimation(const GachaMaster* gacha, GachaResults results, Action continuation) {
    if (const GachaAnimationMaster* look = GachaResultAnimation::SelectAnimationMaster(results)) {
        GachaResultAnimation& scene = Spawn<GachaResultAnimation>(*look);
        SkipCanvas& skip = SkipCanvas::InstantiateSkipCanvas();
        // The handlers refer to this local, so the scene and the skip canvas are both destroyed
        // before it goes out of scope. The wait ends at a skip, a click or the end of the attack,
        // whichever comes first.
        bool isSkipped = false;
        skip.OnSkipped = [&isSkipped] { isSkipped = true; };
        scene.OnClick(skip.OnSkipped);

        const Routine attack = scene.PlayAttackAnimation();
        co_await Until([&] { return isSkipped || attack.IsDone(); });
        scene.Destroy();
        skip.Destroy();
    }
    Spawn<GachaResultCanvas>().Show(*gacha, std::move(results), std::move(continuation), false);
}

void GachaManager::OnCreditBackupButtonClick(const GachaMaster& gacha, Action exit, Action exec) {
    if (!gacha.IsCredit()) return;
    GachaResults results = LoadCreditGachaResult();
    // Only a stored preview of exactly ten results is shown. This has to be settled before
    // LeaveStage, since returning after it would leave the stage held with no result screen to
    // release it.
    if (results.size() != previewPulls) return;

    LeaveStage();
    Run(exec);
    Spawn<GachaResultCanvas>().Show(
        gacha, std::move(results), [exit] { ReturnToStage(exit); }, true);
}

// The wallet outlives a scene that ends in the middle of a reveal.
void GachaManager::OnDestroy() {
    GameMoney::SetIsSendGodBallChangedToObserver(true);
}
