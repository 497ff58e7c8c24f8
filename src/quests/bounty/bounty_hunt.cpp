/*
 * Keeps the list of wanted enemies and settles the battles against them, working on saved data and
 * master tables through static methods. UpdateCurrentBountyDataList renews the list and draws each
 * new entry with GetNewUserBountyData, while GetUserMasterDataFromUserData joins a saved entry
 * with its rows for display and battle. After a battle, the enemy has to be fetched before
 * SetBountyBattleEndState clears its id, and that copy then goes to RecordWin or RecordLoss. Wins
 * add to the score and the defeat count, and the defeat count decides whether PayTeamScoreRewards
 * pays at all.
 */
#include "quests/bounty/bounty_hunt.h"

#include <algorithm>
#include <cmath>

#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/battle_mode.h"
#include "battle/stage/boss_master.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/chance/loot_box.h"
#include "foundation/master/const_master.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/time/date_util.h"
#include "quests/score_reward/score_reward_table_master.h"
#include "quests/stamina/stamina.h"

namespace {

constexpr int stagesPerBoss = 10;
constexpr int defaultLifeIntervalMin = 30;

int Constant(std::string_view key, int fallback) {
    return ConstMasterManager::Instance().GetInt(key, fallback);
}

// The list must hold at least one row, since the pick is dereferenced at once. The result refers
// to the row itself and not to the list, so callers may pass a temporary one.
template <class Row>
const Row& DrawByWeight(const std::vector<const Row*>& rows) {
    return *Utility::PickByWeight(rows);
}

int DrawRank(const BountyMaster& event, int playerRank) {
    Random& random = Random::Instance();
    const int offset = random.Range(0, BountyTunables::Read().RANK_RANDOM_OFFSET + 1);
    // A coin toss decides between above and below. At player rank 4, an offset of 7 gives 11 or
    // -3, and the latter is raised to 0; the top is held to the highest rank of the event's group.
    return std::clamp(random.Range(0, 2) == 0 ? playerRank + offset : playerRank - offset, 0,
                      BountyRankMasterManager::Instance().GetMaxRank(event.rank_group_id));
}

int DrawBossStage() {
    const auto isNeverWanted = [](int stage) {
        return (stage > 2000 && stage <= 3000) || (stage > 3950 && stage <= 4000);
    };
    // Bosses stand on every tenth stage, and only those within the player's best stage are drawn:
    // a best of 57 gives 5, so the stage is one of 10 to 50.
    const int bossesMet = GlobalSaveDataManager::GetDefaultDungeonMaxStage() / stagesPerBoss;
    for (;;) {
        const int stage = stagesPerBoss * Random::Instance().Range(1, bossesMet + 1);
        // Stages 2010 to 3000 and 3960 to 4000 are drawn again. Those up to 2000 are never turned
        // down, so a redraw can succeed however far the player has come.
        if (!isNeverWanted(stage)) return stage;
    }
}

std::string DrawTextKey(std::string_view type, int groupId) {
    const auto texts = BountyTextGroupMasterManager::Instance().GetListFromTypeAndGroupId(type, groupId);
    return Random::Instance().Pick(texts)->text_key;
}

std::vector<ResourceData> DrawRewards(int groupId, const BountyEnemyMaster& kind, int playerRank) {
    std::vector<ResourceData> rewards;
    const auto drawFrom = [&](const std::vector<std::string>& categories) {
        const auto candidates =
            BountyRewardGroupMasterManager::Instance().GetListFromCategoryAndRank(groupId, categories, playerRank);
        // Having no candidates for this rank is allowed and simply adds no reward, as does a drawn
        // row with an empty type. The whole list may therefore end up empty.
        if (candidates.empty()) return;
        const BountyRewardGroupMaster& row = *Random::Instance().Pick(candidates);
        if (row.resource_type.empty()) return;
        // A second draw of the same resource joins the first, so 3 and then 2 of it become one
        // reward of 5.
        if (!rewards.empty() && rewards[0].resource_type == row.resource_type &&
            rewards[0].resource_type_arg == row.resource_type_arg) {
            rewards[0].count += row.count;
        } else {
            rewards.push_back({row.resource_type, row.resource_type_arg, row.count});
        }
    };
    drawFrom(kind.main_reward_category_list);
    // The chance is in percent: 30 passes for draws of 0 to 29, and 0 never passes.
    if (Random::Instance().Range(0, 100) < kind.sub_reward_per) drawFrom(kind.sub_reward_category_list);
    return rewards;
}

DateTime NextExpiry(DateTime before) {
    // Held to at least one minute, because the lifetime is divided by below.
    const Seconds lifetime = 1min * std::max(BountyTunables::Read().BOUNTY_LIMIT_MIN, 1);
    // Whole lifetimes that have already gone by are skipped, so the result lies in the future but
    // keeps the rhythm of the old date. With 30 minutes, a date of 12:00 and a time of 13:10, two
    // have passed and the new expiry is 13:30. A date still to come counts as none passed.
    const double lifetimesPassed = std::max(std::floor((Clock::Instance().Now() - before) / lifetime), 0.0);
    return before + lifetime * (lifetimesPassed + 1);
}

} // namespace

const BossMaster& BountyUserMasterData::Boss() const {
    return BossMasterManager::Instance().Get(DungeonMasterManager::Instance().GetDefaultData().boss_group_id,
                                             userData.enemy_asset_type_arg);
}

std::vector<EffectData> BountyUserMasterData::Effects() const {
    return EffectMasterManager::Instance().GetEffectDataList(enemyMaster->effect_id, 1);
}

float BountyUserMasterData::HpShare(const BigInt& hp) const {
    constexpr int steps = 1000;
    // Multiplies before dividing, since whole-number division would otherwise give 0 for anything
    // below full HP. 1 of 3 HP gives 333 steps, or 0.333; less than a thousandth shows as 0.
    return static_cast<float>(BigInt(hp * steps / maxHp).ToInt()) / steps;
}

std::vector<ResourceTableMaster> BountyUserMasterData::Rewards() const {
    std::vector<ResourceTableMaster> rows;
    for (const ResourceData& reward : userData.reward_list)
        rows.emplace_back(reward.AsRow()).resource_type = text::ToUpper(reward.resource_type);
    return rows;
}

BountyTunables BountyTunables::Read() {
    BountyTunables tunables;
    // The table writes straight into the fields, so one it does not fill keeps its default.
    // Nothing is cached here: each call of Read asks the table again.
    ConstMasterManager::Instance().ReadInts(
        {{"BOUNTY_QUEST_MAX_LIFE", &tunables.MAX_LIFE},
         {"BOUNTY_QUEST_LIFE_RECOVER_CRYSTAL_COST_BASE", &tunables.LIFE_RECOVER_CRYSTAL_COST_BASE},
         {"BOUNTY_QUEST_BOUNTY_LIMIT_MIN", &tunables.BOUNTY_LIMIT_MIN},
         {"BOUNTY_QUEST_MAX_ACTIVE_BOUNTY_DATA_NUM", &tunables.MAX_ACTIVE_BOUNTY_DATA_NUM},
         {"BOUNTY_QUEST_DEFAULT_BATTLE_SEC", &tunables.DEFAULT_BATTLE_SEC},
         {"BOUNTY_QUEST_RANK_RANDOM_OFFSET", &tunables.RANK_RANDOM_OFFSET},
         {"AVAILABLE_BOUNTY_STAGE", &tunables.availableBountyProgress}});
    return tunables;
}

bool BountyHunt::IsBountyAvailable() {
    return GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= BountyTunables::Read().availableBountyProgress;
}

Stamina BountyHunt::GetStamina() {
    return {LIFE_TYPE, BountyTunables::Read().MAX_LIFE, GetLfeRecoverInterval()};
}

int BountyHunt::GetLfeRecoverInterval() {
    const int minutes = Constant("BOUNTY_LIFE_INTERVAL_MINUTES", 0);
    // A missing constant arrives as 0 and, like a negative one, falls back to 30 minutes.
    return minutes > 0 ? minutes : defaultLifeIntervalMin;
}

void BountyHunt::UseLife(int useNum) {
    GetStamina().Use(useNum);
}

double BountyHunt::GetLifeRecoverRemainSec() {
    return GetStamina().SecondsToFull();
}

int BountyHunt::GetLifeRecoverCost() {
    // With a base of 1 and three purchases already made, the next costs 8.
    return DoubledPrice(BountyTunables::Read().LIFE_RECOVER_CRYSTAL_COST_BASE, GetLifeRecoverCount());
}

double BountyHunt::GetRemainSec(DateTime timeLimitDateTime) {
    return (timeLimitDateTime - Clock::Instance().Now()).count();
}

void BountyHunt::UpdateCurrentBountyDataList(int bountyId) {
    UpdateCurrentBountyDataList(BountyMasterManager::Instance().Get(bountyId));
}

void BountyHunt::UpdateCurrentBountyDataList(const BountyMaster& event) {
    // A closed event empties the whole list, including any entries of other events.
    if (!event.IsOpen()) return ClearBountySaveDataList();

    const DateTime now = Clock::Instance().Now();
    for (const UserBountyData& entry : GetBountySaveDataList()) {
        if (entry.bounty_id != event.bounty_id) {
            // Not replaced one for one; the topping up below fills the gap.
            RemoveUserDataFromSaveData(entry);
        } else if (entry.end_date < now) {
            RemoveUserDataFromSaveData(entry);
            // Counts from the old expiry and not from now, so a replacement may have less than a
            // full lifetime left. If the old one ended at 12:00 and it is 12:40, a 30-minute
            // lifetime ends at 13:00.
            AddNewData(GetNewUserBountyData(event, entry.end_date));
        }
    }
    const int wanted = BountyTunables::Read().MAX_ACTIVE_BOUNTY_DATA_NUM;
    // Counts what is left after the removals: with 3 wanted and 1 listed, 2 are added, each with a
    // full lifetime from now. A list that is already longer is not cut.
    for (auto listed = std::ssize(GetBountySaveDataList()); listed < wanted; ++listed)
        AddNewData(GetNewUserBountyData(event, now));
}

std::vector<BountyUserMasterData> BountyHunt::GetUserMasterDataList() {
    std::vector<BountyUserMasterData> enemies;
    for (const UserBountyData& entry : GetBountySaveDataList()) enemies.push_back(GetUserMasterDataFromUserData(entry));
    return enemies;
}

BountyUserMasterData BountyHunt::GetUserMasterDataFromUserData(const UserBountyData& userData) {
    BountyUserMasterData enemy;
    // Has to be filled first, because Event and Boss look up their rows through it.
    enemy.userData = userData;
    const BountyMaster& event = enemy.Event();
    enemy.enemyMaster = &BountyEnemyMasterManager::Instance().Get(event.enemy_group_id, userData.enemy_id);
    enemy.rankMaster = &BountyRankMasterManager::Instance().Get(event.rank_group_id, userData.rank);
    enemy.maxHp = std::max<BigInt>(enemy.rankMaster->hp, 1);
    // Stays at 1 even if the saved damage reaches the maximum, so a listed enemy can always be
    // fought. Keeping the maximum at 1 or more also lets HpShare divide by it.
    enemy.currentHp = std::max<BigInt>(enemy.maxHp - userData.damage, 1);
    enemy.score = SaturateToInt(enemy.enemyMaster->point_coef * static_cast<float>(enemy.rankMaster->base_point));

    // The name of the servant or boss is only an argument to the text that was drawn for this
    // entry. The level added below is the rank plus one, so rank 0 reads as level 1.
    const std::string look = userData.IsServant() ? StringMasterManager::GetServantName(userData.enemy_asset_type_arg)
                                                  : Text(enemy.Boss().boss_name_key);
    const std::string name = Text(userData.name_key, look);
    // A long name must not wrap in the middle of its level.
    const std::string level =
        text::Replace(Text("UI_INSIDE_BRACKETS", Text("UI_STATUS_LV_NUM", userData.rank + 1)), " ", "\u00A0");
    // Japanese brackets bring their own space.
    enemy.name = name + (StringMasterManager::IsLangJa() ? "" : " ") + level;
    enemy.name_for_battle_display = name + "\n" + level;
    return enemy;
}

UserBountyData BountyHunt::GetNewUserBountyData(const BountyMaster& event, DateTime beforeDataEndDate) {
    // The kind of enemy and the rewards follow the player's own rank, while the enemy's rank is
    // drawn around it.
    const int playerRank = GetCurrentRank();
    const BountyEnemyMaster& kind = DrawByWeight(BountyEnemyMasterManager::Instance().GetListFromRankAndPassedHour(
        event.enemy_group_id, playerRank, GetPassedHourFromEventStart(event)));
    const BountyEnemyAssetGroupMaster& look =
        DrawByWeight(BountyEnemyAssetGroupMasterManager::Instance().GetListFromGroupId(kind.enemy_asset_group_id));

    UserBountyData entry;
    entry.bounty_id = event.bounty_id;
    entry.rank = DrawRank(event, playerRank);
    entry.enemy_id = kind.enemy_id;
    entry.enemy_asset_type = look.enemy_type;
    // For a boss the argument is a stage from the player's own progress, and the one in the look's
    // row goes unused.
    entry.enemy_asset_type_arg = entry.IsServant() ? look.enemy_type_arg : DrawBossStage();
    entry.name_key = DrawTextKey("name", kind.text_group_id);
    entry.crime_key = DrawTextKey("crime", kind.text_group_id);
    entry.reward_list = DrawRewards(event.reward_group_id, kind, playerRank);
    entry.end_date = NextExpiry(beforeDataEndDate);
    return entry;
}

int BountyHunt::GetPassedHourFromEventStart(const BountyMaster& event) {
    // The start date is placed in the current year, so a yearly event counts its hours afresh.
    return SaturateToInt((Clock::Instance().Now() - DateUtil::GetCurrentYearDateTime(event.date_from)) / 1h);
}

std::optional<BountyUserMasterData> BountyHunt::GetCurrentBattleUserMasterData() {
    if (!IsDuringBountyBattle()) return {};
    for (const UserBountyData& entry : GetBountySaveDataList()) {
        // The caller gets a copy, which stays usable after RecordWin has taken the entry off the
        // list.
        if (entry.id == GetCurrentBattleUserDataId()) return GetUserMasterDataFromUserData(entry);
    }
    return {};
}

std::optional<BattleMode> BountyHunt::CurrentBattleMode() {
    const std::optional<BountyUserMasterData> enemy = GetCurrentBattleUserMasterData();
    if (!enemy) return {};
    // Only one of servantId and bossStage is set below, depending on the enemy's look; the other
    // keeps its default.
    BattleMode::Rival rival{.name = enemy->name_for_battle_display,
                            .maxHp = enemy->maxHp,
                            .currentHp = enemy->currentHp,
                            .bgm = enemy->enemyMaster->bgm};
    (enemy->userData.IsServant() ? rival.servantId : rival.bossStage) = enemy->userData.enemy_asset_type_arg;
    return BattleMode{BattleMode::Kind::Bounty, GetBattleSec(), std::move(rival)};
}

int BountyHunt::GetBattleSec() {
    return BountyTunables::Read().DEFAULT_BATTLE_SEC + StatusManager::Instance().GetStatus().bountyTimeAddSec;
}

void BountyHunt::SetBountyBattleEndState() {
    // From here on GetCurrentBattleUserMasterData no longer finds the enemy, so it must be fetched
    // before.
    ClearCurrentBattleUserDataId();
    DungeonManager::ExecMoveToDefaultDungeon();
    SetIsForceShowMenu(true);
}

void BountyHunt::RecordWin(const BountyUserMasterData& enemy, float defeatSec) {
    const BountyMaster& event = enemy.Event();
    RemoveUserDataFromSaveData(enemy.userData);
    ResourceTableMasterManager::Instance().ExecGetResourceFromResourceTableMasterListList(enemy.Rewards(), false);

    // The seconds stay at 0 until RecordLoss adds to them, so ranks are gained only from an enemy
    // that has not beaten the player before.
    const bool isFirstTry = enemy.userData.battle_sec == 0;
    const int earned =
        enemy.userData.rank + BountyRankUpMasterManager::Instance().GetUpRank(event.rank_up_group_id, defeatSec);
    // Ranks are added to the enemy's rank and not the player's. For a player at 5, an enemy of
    // rank 8 with 2 ranks up gives 10, while one of rank 2 gives 4 and changes nothing.
    if (isFirstTry && earned > GetCurrentRank())
        SetCurrentRank(std::min(earned, BountyRankMasterManager::Instance().GetMaxRank(event.rank_group_id)));

    AddCurrentScore(event.bounty_id, enemy.score);
    IncrementEnemyDefeatCount(event.bounty_id);
    // Comes last so that the enemy who fills the freed place is drawn for the new rank.
    UpdateCurrentBountyDataList(event);
}

BigInt BountyHunt::RecordLoss(const BountyUserMasterData& enemy, const BigInt& remainHp, int battleSec) {
    // A battle that a restart cut short reports full HP.
    const BigInt left = std::min(remainHp, enemy.currentHp);
    UserBountyData wounded = enemy.userData;
    // The damage saved is the total over all tries. With 100 HP at most, 60 before the battle and
    // 25 after it, 75 is saved and 35 returned; a report of 100 saves 40 and returns 0.
    wounded.damage = enemy.maxHp - left;
    wounded.battle_sec += static_cast<float>(battleSec);
    UpdateUserData(wounded);
    return enemy.currentHp - left;
}

std::vector<const ScoreRewardTableMaster*> BountyHunt::PayTeamScoreRewards(const BountyMaster& event, int teamScore,
                                                                           bool clearAfterReceived) {
    const int id = event.bounty_id;
    if (event.team_score_reward_table_id == 0 || GetEnemyDefeatCount(id) < event.team_score_reward_get_under_defeat_num)
        return {};

    std::vector<const ScoreRewardTableMaster*> paid;
    for (const ScoreRewardTableMaster* row :
         ScoreRewardTableMasterManager::Instance().GetList(event.team_score_reward_table_id)) {
        // Skips what was paid before and what is not reached yet: with 100 paid and a team score
        // of 350, rows of 100, 300 and 500 pay only 300. The mark rises with each payment, so the
        // rows must come in rising order or a lower one after a higher is passed over.
        if (row->score <= GetTeamScoreRewardGetScore(id) || row->score > teamScore) continue;
        ResourceTableMasterManager::Instance().ExecGetResource(row->reward_resource_table_id, false);
        SetTeamScoreRewardGetScore(id, row->score);
        paid.push_back(row);
    }
    // A call that still pays something keeps the records, and only a later one that finds nothing
    // due clears them. Both go together, because clearing the mark alone would let the remaining
    // defeats earn the same rewards again.
    if (paid.empty() && clearAfterReceived) {
        ClearEnemyDefeatCount(id);
        ClearTeamScoreRewardGetScore(id);
    }
    return paid;
}
