/*
 * Draws the battle's developer menu in immediate style: a row both puts up its button and reports
 * whether it was pressed, so each action sits right beside its title. One draw fills two windows,
 * first the current page and then the status. The choices made so far (page, stage, servant,
 * artifact, data set) live in the object between draws, while names and status are read anew.
 * Loading a data set, jumping to a stage and wiping the save go through save_tools; most other
 * rows call their managers directly.
 */
#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/scenes/scene_manager.h"
#include "battle/enemy/enemy_asset_master.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/prestige/prestage_record.h"
#include "battle/skill/skill_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_master.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/item/item_manager.h"
#include "collection/material/material_manager.h"
#include "collection/material/material_master.h"
#include "collection/mining/material_mining_manager.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_roster.h"
#include "debug/debug_data_master.h"
#include "debug/debug_menu.h"
#include "debug/save_tools.h"
#include "debug/var_dump.h"
#include "economy/crystal_roulette/crystal_roulette.h"
#include "economy/gacha/credit_gacha.h"
#include "economy/gacha/gacha_check.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "economy/pass/monthly_bonus.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "platform/advertising_id.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"

namespace {

/// The status as a record, without its two lists.
struct StatusFields : Status {
    // Names the fields that the dump walks, in the order in which the window shows them. A field
    // of Status that is missing here stays out of the window without any error, so a new one must
    // be added by hand.
    RECORD_FIELDS(playerNormalDamage, playerCriticalDamage, servantDamage, attackSkillDamage, summonSkillDamageNormal,
                  summonSkillDamageCritical, playerNormalDamageMulti, playerCriticalDamageMulti,
                  playerFinalNormalDamageMulti, attackSkillDamageAddPer, summonSkillDamageAddPer, enemyNormalWeight,
                  enemyGoldWeight, enemyMetalWeight, enemyRareWeight, ballNormalPopWeight, ballCriticalPopWeight,
                  ballPopIntervalSec, tapBallPopNum, allEnemyCoinDropAddPer, enemyNormalCoinDropAddPer,
                  bossCoinDropAddPer, enemyGoldCoinDropAddPer, enemyMetalRelicDropAddPer, enemyMaterialDropAddPer,
                  ballHitCoinDropPer, servantDamageHitCoinDropPer, prestageRelicAddPer, prestageDPAddPer,
                  videoBoxCoinAddPer, returnBonusCoinAddPer, isReturnBonusAvailable, dailyOrderRank,
                  skillSelectChoiceNum, allServantSpeedAddPer, isServantShuffle, bossHpMinusPer, bossTimeAddSec,
                  isBossTimerStop, hardQuestHpMinusPer, hardQuestTimeAddSec, hardQuestPieceOfTicketDropAddPer,
                  bountyHpMinusPer, bountyTimeAddSec)
};

std::string StatusValueText(std::string_view, ValueRef value) {
    const bool isDamage = value.GetKind() == ValueRef::Kind::BigInt;
    return isDamage ? NumStringConverter::NumConvertToDispString(value.As<BigInt>()) : value.ToText();
}

void AddGameMoney(GameMoney::TYPE type) {
    const BigInt balance = GameMoney::Get(type);
    // Multiplies the balance by ten: 500 gains 4,500 and becomes 5,000. An empty wallet would stay
    // at 0 that way, so it gets 1,000 to start from.
    GameMoney::Add(balance == 0 ? BigInt(1000) : balance * 9, type);
}

/// The battle's developer menu: three pages of shortcuts on the left, and the live status on the right.
class StageDebugManager final : public DebugMenu {
public:
    StageDebugManager();

private:
    static constexpr int PAGE_MAX = 2;
    static constexpr float width = 280;

    void DrawMenu() override;
    void DrawProgressPage();
    void DrawStageRow();
    void DrawGiftPage();
    void DrawDevicePage();
    void DrawStatus();
    bool Row(const std::string& text) { return Pressed(text, width); }

    int page = 0;
    // The number that players see, one above the saved index; GoToStage takes the one off again.
    // It is read once, when the menu is made, and afterwards only the arrows move it.
    int stage = GlobalSaveDataManager::GetCurrentStage() + 1;
    std::vector<int> servantIdList;
    int servantId = 1;
    std::vector<int> artifactIdList;
    int artifactId = 1;
    std::vector<std::string> debugDataSetNameList = DebugDataMasterManager::Instance().GetSetNameList();
    std::string debugDataSetName;
};

StageDebugManager::StageDebugManager() {
    for (const auto& row : ServantMasterManager::Instance().All()) servantIdList.push_back(row.servant_id);
    for (const auto& row : ArtifactMasterManager::Instance().All()) artifactIdList.push_back(row.artifact_id);
    // front() below needs at least one entry, so an empty list is replaced by a message, which
    // then shows in the chooser in place of a set name.
    if (debugDataSetNameList.empty()) debugDataSetNameList = {"DebugDataSetMasterが不正です"};
    debugDataSetName = debugDataSetNameList.front();
}

void StageDebugManager::DrawMenu() {
    if (Row("Hide Debug Menu")) Destroy();
    // Wraps from 2 back to 0. The page is changed before the checks below, so the new one is drawn
    // in this same pass.
    if (Row("Page Change")) page = page == PAGE_MAX ? 0 : page + 1;
    Line("");
    if (page == 0) DrawProgressPage();
    if (page == 1) DrawGiftPage();
    if (page == 2) DrawDevicePage();
    // Comes last because it opens a window of its own, and the lines that follow a Window call go
    // there.
    DrawStatus();
}

void StageDebugManager::DrawProgressPage() {
    if (Row("Auto Progress Stage")) StageManager::Instance().DebugProgressStage();
    if (Chooser(debugDataSetNameList, debugDataSetName, debugDataSetName + "からロード", width)) {
        save_tools::LoadDataSet(debugDataSetName);
    }
    DrawStageRow();
    if (Row("Go to Story")) {
        // The save is not replaced here, so the story is loaded directly, without an empty scene
        // in between. The banner and the music are ended by hand first.
        AdManager::Instance().HideBanner();
        AudioManager::Instance().StopBgmImmediately();
        SceneManager::LoadScene("story");
    }
    // A reference to the flag itself, so the flip below reaches whatever else reads
    // DEBUG_SKIP_MODE. The title is chosen before the flip and shows the new state from the next
    // draw.
    bool& skips = Define::DEBUG_SKIP_MODE();
    if (Row(skips ? "Skip Mode:True" : "Skip Mode:False")) skips = !skips;
    Line("");
    if (Row("Kill")) EnemyManager::Instance().DebugKill();
    if (Row("Lose Boss")) StageManager::Instance().DebugForceLoseBoss();
    if (Row("Skill Recover")) SkillManager::Instance().RecoverAllSkillChargeSec();
    if (Row("Reset Prestage Date")) PrestageRecord::ForceResetLastPrestageDate();
    if (Row("Expire Monthly Bonus")) MonthlyBonus::DebugExpireMonthlyBonus();
    if (Row("Refresh Daily Mission")) DailyOrderManager::Instance().DebugRefreshCurrentOrder();
    if (Row("Clear Event Mission")) EventManager::Instance().DebugEventClear();
    if (Row("Clear Beginner Mission")) BeginnerMissionManager::Instance().DebugMissionClear();
    if (Row("Clear Achieve Mission")) AchieveManager::Instance().DebugMissionClear();
    if (Row("Reset Login Bonus")) LoginBonusManager::Instance().DebugClearLastLoginBonusGetDate();
    if (Row("Reset All SPDialog Flag")) SpecialDialogManager::DebugResetAllFlag();
    if (Row("End Material Mining")) MaterialMiningManager::DebugForceEndMining();
    if (Row("TimeUp Hard Quest")) StageManager::Instance().DebugForceTimeUpHardQuest();
    if (Row("Reset Credit Gacha Date")) CreditGacha::DebugResetCreditGachaLastExecDate();
    if (Row("Reset Crystal Roulette Date")) CrystalRoulette::DebugResetCrystalRoulettePurchaseDate();
    if (Row("Gacha Check")) GachaCheck::DebugGachaCheck();
    if (Row("Hard Quest Check")) HardQuestManager::DebugCheck();
    if (Row("Enemy Asset Check")) EnemyAssetMasterManager::Instance().DebugAssetCheck();
    if (Row("Show Local Data")) save_tools::ShowLocalData();
    if (Row("(*^^)All Reset(^^*)")) MenuDialog::Confirm("", "データ消す？", save_tools::ResetAll);
}

void StageDebugManager::DrawStageRow() {
    constexpr std::pair<const char*, int> steps[] = {{">", 1}, {">>", 10}, {">>>", 100}};
    // Stops at 0, which GoToStage treats like 1: both are saved as index 0.
    if (Pressed("<")) stage = std::max(stage - 1, 0);
    SameLine();
    // Takes what the four arrow buttons and the four gaps between the five buttons leave of the
    // 280, so that this row is as wide as the others.
    if (Pressed("Go Stage " + std::to_string(stage), width - 4 * (arrowWidth + gap))) save_tools::GoToStage(stage);
    for (const auto& [arrow, step] : steps) {
        SameLine();
        // The arrows only move the number: from 7, one press of each gives 8, 18 and 118. The
        // battle changes only when the middle button is pressed.
        if (Pressed(arrow)) stage += step;
    }
}

void StageDebugManager::DrawGiftPage() {
    using enum GameMoney::TYPE;
    constexpr std::pair<const char*, GameMoney::TYPE> wallets[] = {
        {"Add Money", MONEY},       {"Add Ruby", IAP_ITEM}, {"Add Relic", RELIC},   {"Add God-Juice", GOD_JUICE},
        {"Add God-Ball", GOD_BALL}, {"Add DP", DUNGEON_PT}, {"Add Vip-PT", VIP_PT},
    };
    for (const auto& [title, type] : wallets) {
        if (Row(title)) AddGameMoney(type);
    }
    if (Row("Add Material")) {
        for (const auto& row : MaterialMasterManager::Instance().All())
            MaterialManager::AddMaterial(row.material_id, 1000);
    }
    if (Row("Pop Video Box")) PopManager::Instance().ForcePopVideoBox("random");
    if (Row("Pop Inst Box")) PopManager::Instance().PopInterstitialBox();
    if (Row("Pop Share Box")) PopManager::Instance().ForcePopShareBox();
    Line("");
    // Fetched again on each draw, since the label must follow an id that the chooser may have
    // changed in the draw before.
    const std::string servantName = StringMasterManager::GetServantName(servantId);
    if (Chooser(servantIdList, servantId, fmt::format("Add {} {}", servantId, servantName), width)) {
        ServantRoster::DebugAddServant(servantId);
    }
    if (Row("Add All Servant")) ServantRoster::DebugAddAllServant();
    const std::string artifactName = StringMasterManager::GetArtifactName(artifactId);
    if (Chooser(artifactIdList, artifactId, fmt::format("Add {} {}", artifactId, artifactName), width)) {
        ArtifactRoster::DebugAddArtifact(artifactId);
    }
    if (Row("Add All Artifact")) ArtifactRoster::DebugAddAllArtifact();
    if (Row("Add All Item")) ItemManager::DebugAddItem();
    Line("");
    if (Row("Recover Normal Quest Life")) NormalQuestManager::DebugRecoverLife();
    if (Row("Recover Hard Quest Life")) HardQuestManager::DebugRecoverLife();
    if (Row("Recover Bounty Life")) BountyManager::Instance().DebugRecoverLife();
    if (Row("Clear Currrent Bounty Enemy Data")) BountyManager::DebugDeleteCurrentEnemyData();
    if (Row("Clear All Bounty Data")) BountyManager::DebugDeleteCurrentData();
}

void StageDebugManager::DrawDevicePage() {
    for (int emptyRow = 0; emptyRow < 3; ++emptyRow) Line("");
    // The id comes through a callback, so the dialog opens when the platform answers, which may be
    // after this draw has ended.
    if (Row("get advertisingId"))
        platform::RequestAdvertisingId([](const std::string& id) { MenuDialog::SimpleShow(id); });
}

void StageDebugManager::DrawStatus() {
    // Copies the status into the derived type, which adds no data, only the field list for the
    // dump. All lines below come from this one copy, so they belong to the same moment.
    const StatusFields status{StatusManager::Instance().GetStatus()};
    Window(Anchor::TopRight);
    for (const std::string& line : VarDump::GetDumpStringList(ValueRef::Of(status), StatusValueText)) Line(line);
    // The two lists are not among the record's fields, so they are written out here, one block for
    // each entry; an empty list adds nothing.
    for (const Status::SkillEffect& skill : status.skillEffectList) {
        Line(fmt::format("スキル{}:", skill.skillId));
        Line(fmt::format(" chargeTimeMinusSec: {}", skill.chargeTimeMinusSec));
        Line(fmt::format(" effectTimeAddSec: {}", skill.effectTimeAddSec));
    }
    for (const Status::ServantEffect& servant : status.servantEffectList) {
        Line(fmt::format("下僕{}:", servant.servantId));
        Line(fmt::format(" damageAddPer: {}", servant.damageAddPer));
        Line(fmt::format(" speedAddPer: {}", servant.speedAddPer));
    }
}

} // namespace

void AddStageDebugMenu() {
    // The flag is asked once, at this call: switching it on later brings no menu until this runs
    // again.
    if (Define::DEBUG_MODE()) Spawn<StageDebugManager>();
}
