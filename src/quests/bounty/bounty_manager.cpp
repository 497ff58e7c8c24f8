/*
 * Ties the bounty rules to the scene: the labo tile, the menu, the start of a battle and the
 * dialogs after it. Starting saves the enemy's id and reloads into its dungeon, where OnCreate
 * finds the enemy by that id and applies its effects. When the battle ends, the result is recorded
 * first and the dialogs follow in a chain, from the poster to any rewards to the damage record,
 * whose closing reloads the scene. The flag set at the end of the battle then makes OnStart open
 * the menu again.
 */
#include "quests/bounty/bounty_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "app/news/news_manager.h"
#include "app/rewards/reward_menu_dialog.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_manager.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "online/ranking/ranking_dialogs.h"
#include "quests/bounty/bounty_panel.h"
#include "quests/bounty/bounty_team.h"
#include "quests/bounty/wanted_poster.h"
#include "quests/quest/special_battle.h"
#include "quests/stamina/stamina_bar.h"

namespace {

constexpr const char* tileName = "bounty";

std::vector<const BountyMaster*> OpenEvents() {
    return BountyMasterManager::Instance().GetAvailableDateList();
}

std::vector<NewsItem> OpenEventsAsNews() {
    std::vector<NewsItem> items;
    for (const BountyMaster* event : OpenEvents()) {
        items.push_back({event->bounty_id, event->date_from, event->date_to, Text(event->title_key), "",
                         SpriteLoader::LoadBounty(event->image)});
    }
    return items;
}

void ExecBattleEndAnimation() {
    special_battle::FadeAndReload(BountyManager::STAGE_STATE_FLAG_NAME);
}

/// The last thing seen of a battle, won or lost.
void ShowDamageRecord() {
    DamageRankingMenuDialog::CreateInstance().Show(EnemyManager::Instance().GetEnemyDamageRecord(),
                                                   ExecBattleEndAnimation);
}

/// They have been paid already.
void ShowWinRewards(const std::vector<ResourceTableMaster>& rewards) {
    // Without rewards the chain goes straight on, since the reload hangs on the damage record
    // being closed.
    if (rewards.empty()) return ShowDamageRecord();
    RewardMenuDialog::CreateInstance()
        .SetRewardList(rewards)
        .SetTitleText(Text("UI_BOUNTY_ENEMY_WIN_REWARD"))
        .Show(ShowDamageRecord);
}

} // namespace

BountyManager::BountyManager() : PanelManager(STAGE_STATE_FLAG_NAME) {}

void BountyManager::OnCreate() {
    const std::optional<BountyUserMasterData> enemy = GetCurrentBattleUserMasterData();
    if (enemy) {
        StatusManager::Instance().AddEffectList(StatusEffect::FROM_TYPE::BOUNTY, EFFECT_SET_ID_FROM_BOUNTY,
                                                enemy->Effects());
        special_battle::ShowInfoBar(Text(enemy->Event().title_key), {});
    } else if (IsDuringBountyBattle()) {
        // Its enemy has left the list. The stage loop has not read the dungeon yet, so this scene is simply the usual.
        SetBountyBattleEndState();
    }
}

void BountyManager::OnStart() {
    NewsManager::Instance().SetSource(NewsManager::NEWS_CATEGORY::BOUNTY, OpenEventsAsNews);
    // The news leads to the tile from anywhere, and no bounty may be fought within another special battle.
    if (!DungeonManager::Instance().IsCurrentDungeonDefault()) return;

    LaboManager::Instance().Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    GetNode().Attach<StaminaWatch>(GetStamina(), [this] { UpdateButtonMarkState(); });
    if (GetIsForceShowMenu()) {
        // Cleared before the menu opens, so that later scenes do not open it again.
        SetIsForceShowMenu(false);
        ShowMenuPanel();
    } else {
        // ShowMenuPanel makes this check itself, so it is needed here only when the menu stays
        // closed.
        BountyTeam::Instance().CheckRankingReward();
    }
}

void BountyManager::ShowMenuPanel() {
    PanelManager::ShowMenuPanel();
    Panel().SetScrollPos(1);
    BountyTeam::Instance().CheckRankingReward();
    // The first help waits while a ranking reward is being checked, so the two do not compete for
    // the player's attention.
    if (IsOpened() && !BountyTeam::Instance().IsCheckingRankingReward()) Panel().ShowFirstHelp();
}

void BountyManager::UpdateMenuPanel() {
    if (!IsOpened()) return;
    for (const BountyMaster* event : OpenEvents()) {
        const int lastEntered = GetLastEnterBountyId();
        // An event can return each year, so one entered last year counts as new and its old data
        // is reset below.
        const bool isThisYears = GetLastEnterDate(event->bounty_id).Year() == Clock::Instance().Now().Year();
        if (isThisYears && lastEntered == event->bounty_id) continue;
        ResetBountyData(event->bounty_id);
        // With 0 no event was entered before, so there is no earlier ranking to settle and the
        // menu can stay open.
        if (lastEntered == 0) continue;
        BountyTeam::Instance().CheckRankingReward();
        return HideMenuPanel();
    }
    PanelManager::UpdateMenuPanel();
}

void BountyManager::UpdateButtonMarkState() {
    const bool isOn = !OpenEvents().empty();
    LaboManager& labo = LaboManager::Instance();
    // The mark asks for three things at once: an open event, enough progress and full stamina.
    // Without an open event, the count, ribbon and opening stage below are blanked too.
    labo.MarkTile(tileName, LABO_BUTTON_MARK_DISP_FLAG, isOn && IsBountyAvailable() && GetStamina().IsFull());
    LaboTile& tile = labo.Tile(tileName);
    tile.Mark().SetCount(isOn ? GetStamina().Current() : 0);
    tile.SetRibbon(isOn ? Text("UI_BOUNTY_NOW_ON") : "");
    tile.SetOpeningStage(isOn ? BountyTunables::Read().availableBountyProgress : 0);
}

bool BountyManager::HideGachaDialog() {
    return IsOpened() && Panel().HideGacha();
}

void BountyManager::OnBattleStartButtonClick(const BountyUserMasterData& enemy) {
    const int eventId = enemy.userData.bounty_id;
    if (GetStamina().Current() <= 0) {
        // Buying stamina does not start the battle; the player has to press again. The purchase is
        // counted because the next price depends on it.
        return OfferEventStamina(GetStamina(), GetLifeRecoverCost(),
                                 BountyMasterManager::Instance().GetEndDateTimeFromBountyId(eventId), Guard([this] {
                                     IncrementLifeRecoverCount();
                                     UpdateMenuPanel();
                                 }));
    }
    TryBattleStart(enemy, [eventId](bool started) {
        // A life is spent only for a battle that really starts, not when the enemy turns out to
        // have expired.
        if (!started) return;
        UseLife(1);
        SetLastEnterDate(eventId);
        AnalyticsManager::SendStartBountyQuest(eventId);
    });
}

void BountyManager::TryBattleStart(const BountyUserMasterData& enemy, std::function<void(bool)> callback) {
    const auto onExpired = Guard([this, callback] {
        callback(false);
        UpdateMenuPanel();
    });
    // Copies the enemy and the callback, as the player may answer after the caller has returned.
    // If they decline, the callback is not called at all.
    ServantManager::Instance().ConfirmServantDeckStateFromEffectDataList(enemy.Effects(), [=](bool go) {
        if (!go) return;
        // Checked after the answer, since the enemy or the event may run out while the question is
        // open.
        if (enemy.userData.end_date < Clock::Instance().Now() || !enemy.Event().IsOpen())
            return MenuDialog::SimpleShow(Text("UI_BOUNTY_END_ENTER_AVAILABLE_DATE"), MenuDialog::SIZE::NORMAL,
                                          onExpired);
        ExecStartBattle(enemy);
        callback(true);
    });
}

void BountyManager::ExecStartBattle(const BountyUserMasterData& enemy) {
    // Takes the id and dungeon by value, so the step does not depend on the enemy passed in still
    // being there.
    special_battle::FadeAndReload(STAGE_STATE_FLAG_NAME, [id = enemy.userData.id, dungeon = enemy.Event().dungeon_id] {
        SetCurrentBattleUserDataId(id);
        DungeonManager::ExecMoveDungeonForBounty(dungeon);
    });
}

void BountyManager::OnBountyBattleWon(float defeatSec) {
    const std::optional<BountyUserMasterData> enemy = GetCurrentBattleUserMasterData();
    if (!enemy) return;
    // The enemy was fetched above because this clears the battle's id. Recording then comes before
    // the poster, so the dialogs only show what has already been paid.
    SetBountyBattleEndState();
    RecordWin(*enemy, defeatSec);
    BountyEnemyMenuDialog& poster = BountyEnemyMenuDialog::CreateInstance();
    // The poster may open after this method has returned, so it gets its own copy of the enemy,
    // whose entry has already left the list.
    poster.OpenInTurn([&poster, caught = *enemy] {
        poster.ShowDefeatMode(caught, [rewards = caught.Rewards()] { ShowWinRewards(rewards); });
    });
    // Posted after RecordWin, so that this win's points are already in the score.
    if (enemy->Event().IsOpen()) BountyTeam::PostScore(enemy->Event());
}

void BountyManager::OnBountyBattleLose(const BigInt& remainHp, int battleSec) {
    const std::optional<BountyUserMasterData> enemy = GetCurrentBattleUserMasterData();
    if (!enemy) return;
    SetBountyBattleEndState();
    const BigInt damage = RecordLoss(*enemy, remainHp, battleSec);
    BountyEnemyMenuDialog& poster = BountyEnemyMenuDialog::CreateInstance();
    // The copy still holds the HP from before this battle, so the poster gets that HP and the
    // damage taken from it. RecordLoss changed only the saved entry.
    poster.OpenInTurn([&poster, escaped = *enemy, damage] {
        poster.ShowDamageMode(escaped, escaped.currentHp, damage, ShowDamageRecord);
    });
}

void BountyManager::DebugDeleteCurrentData() {
    if (!Define::DEBUG_MODE()) return;
    // Goes through every event in the table, open or not.
    for (const BountyMaster& event : BountyMasterManager::Instance().GetAll()) ResetBountyData(event.bounty_id);
}

void BountyManager::DebugDeleteCurrentEnemyData() {
    if (Define::DEBUG_MODE()) ClearBountySaveDataList();
}

void BountyManager::DebugRecoverLife() {
    GetStamina().DebugRecover();
    UpdateButtonMarkState();
}
